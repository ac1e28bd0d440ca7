#pragma once

#include "data/records/mestre/CFDadosAtalho.h"
#include "ui/framework/controles/edicao/CFEdit.h"

// A box in which the user presses a shortcut, and which shows its name. A key that can't be one clears it; the keys
// that move through the dialog, and those pressed with Alt but not Ctrl, keep their meaning.
class CCFEditAtalho : public CCFEdit {
public:
    CCFEditAtalho();

    void SetAtalho(const CCFDadosAtalho* atalho);
    void GetAtalho(CCFDadosAtalho* atalho) const { *atalho = m_atalho; }
    void Limpar();

    bool PreTrataTecla(const MensagemTecla& mensagem) override;

protected:
    void Digita(char /*caractere*/) override {}

private:
    void Escrever();

    CCFDadosAtalho m_atalho;
};
