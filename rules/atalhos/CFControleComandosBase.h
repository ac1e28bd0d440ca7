#pragma once

#include <string>
#include <string_view>

#include "data/access/CFBaseParaRotinas.h"
#include "data/records/CFArray.h"
#include "data/records/mestre/CFDadosAtalho.h"

// The shortcuts of one screen. It knows neither windows nor the keyboard: the screen hands it the keys and captions.
class CCFControleComandosBase : public CCFBaseParaRotinas {
public:
    // A TelaAtalho.
    explicit CCFControleComandosBase(uint32_t tela) : m_tela(tela) {}

    // Runs the command that is bound to the virtual-key code with those ModificadorAtalho bits. False when none is.
    virtual bool TrataTecla(uint32_t tecla, uint8_t modificadores) = 0;
    virtual HRESULT CarregaAtalhos();

    uint32_t GetTela() const { return m_tela; }
    CCFArray<CCFDadosAtalho> GetAtalhos() const { return m_atalhos; }
    void SetAtalhos(const CCFArray<CCFDadosAtalho>& atalhos) { m_atalhos = atalhos; }

    // A button's caption with its shortcut, "Gravar (F12)", when that is to be shown; and without it again.
    static void SetStringAtalho(std::string* legenda, const CCFDadosAtalho* atalho);
    static void RemoveStringAtalho(std::string* legenda);

private:
    uint32_t m_tela;
    CCFArray<CCFDadosAtalho> m_atalhos;
};
