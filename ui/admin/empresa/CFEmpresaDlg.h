#pragma once

#include <QListWidget>
#include <string>

#include "data/access/CFBufferDados.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// The choice of a company among the ERP's, followed by the login for it. It ends with IDOK only once a user of the
// chosen company has logged in; the login goes through this dialog's own connection, opened for that company. The
// company whose connection opened last is remembered for the next start. With one company only, the login opens at
// once.
class CCFEmpresaDlg : public CCFDialogEx {
public:
    CCFEmpresaDlg();

    std::string GetEmpresaEscolhida() const { return m_empresa; }
    CCFDadosUsuario GetUsuarioEscolhido() const { return m_usuario; }

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    void CarregaLista();

    QListWidget m_lista;
    std::string m_empresa;
    CCFDadosUsuario m_usuario;
    CCFBufferDados m_conexao;
};
