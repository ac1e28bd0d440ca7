#pragma once

#include <QLabel>

#include "ui/framework/dialogo/CFDialogEx.h"

class CCFControleEmissaoCupomFiscal;

// Tells a user who may not work in the branch of the till's printer what can be done: refresh the users and their
// branches from the server and check again, or change the operator. It ends with OK only when the user or the new
// operator may then work there.
class CCFUsuarioFilialDlg : public CCFDialogEx {
public:
    CCFUsuarioFilialDlg();

    // Set before the dialog runs; it must outlive the dialog.
    void SetControleEmissao(CCFControleEmissaoCupomFiscal* controle) { m_controle = controle; }

    void OnClickedBtnAtualizarCadastro();
    void OnClickedBtnTrocarUsuario();

protected:
    bool OnInitDialog() override;

private:
    // Shows the refusal, when there is one.
    bool PodeTrabalharNaFilial(uint32_t usuario);
    void MostraErroControle();

    CCFControleEmissaoCupomFiscal* m_controle = nullptr;
    QLabel m_titulo, m_explicacao;
};
