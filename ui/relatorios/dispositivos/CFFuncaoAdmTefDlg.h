#pragma once

#include <QPushButton>
#include <cstdint>

#include "ui/framework/dialogo/CFDialogEx.h"

// The choice of the TEF manager of an administrative transaction. Only PayGo can be chosen: the Tecban button is never
// shown. The caller sets the managers that the fiscal printer may use, shows the dialog, and on IDOK reads the choice.
class CCFFuncaoAdmTefDlg : public CCFDialogEx {
public:
    enum Gerenciador : uint8_t { Nenhum = 0, PayGo = 1, Tecban = 2 };
    // Bits of the managers that may be used.
    enum : uint8_t { AtivoPayGo = 1, AtivoTecban = 2 };

    CCFFuncaoAdmTefDlg();

    void SetGerenciadoresAtivos(uint8_t ativos) { m_gerenciadoresAtivos = ativos; }
    uint8_t GetGerenciadorEscolhido() const { return m_gerenciadorEscolhido; }

protected:
    bool OnInitDialog() override;

private:
    void Escolhe(Gerenciador gerenciador);

    uint8_t m_gerenciadoresAtivos = 0;
    uint8_t m_gerenciadorEscolhido = Nenhum;
    QPushButton m_payGo;
    QPushButton m_tecban;
};
