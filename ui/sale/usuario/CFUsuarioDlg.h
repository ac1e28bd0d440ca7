#pragma once

#include "data/records/empresa/CFDadosUsuario.h"
#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// The login: a nickname and a password, checked by the ERP for the company of the connection that the caller lends
// with SetConexoes before running it. It ends with IDOK only for a user that the company knows, and keeps that user.
// The fiscal menu can't be opened from it.
class CCFUsuarioDlg : public CCFDialogEx {
public:
    CCFUsuarioDlg();

    // The logged-in user, as the ERP keeps it.
    CCFDadosUsuario GetUsuario() const { return m_usuario; }

    void OnOK() override;
    bool PreTrataTecla(const MensagemTecla& mensagem) override;

protected:
    bool OnInitDialog() override;

private:
    CCFEdit m_apelido;
    CCFEdit m_senha;
    CCFDadosUsuario m_usuario;
};
