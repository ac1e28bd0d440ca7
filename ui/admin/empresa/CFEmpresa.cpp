/*
 * Runs the dialogs that lead into a company and copies their answers out before those dialogs are
 * destroyed. GetEmpresa and GetEmpresaEx leave the connection and the login to CCFEmpresaDlg,
 * while GetUsuario opens a connection of its own and runs the login alone.
 */
#include "ui/admin/empresa/CFEmpresa.h"

#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "ui/admin/empresa/CFEmpresaDlg.h"
#include "ui/sale/usuario/CFUsuarioDlg.h"

namespace {

constexpr int32_t kLocalEmpresaDada = -1;

}  // namespace

bool CCFEmpresa::GetEmpresa(std::string* empresa, uint32_t* usuario) {
    // Receives the user record that this caller did not ask for.
    CCFDadosUsuario dados;
    return GetEmpresaEx(empresa, usuario, &dados);
}

bool CCFEmpresa::GetEmpresaEx(std::string* empresa, uint32_t* usuario, CCFDadosUsuario* dados) {
    CCFEmpresaDlg dialogo;
    dialogo.InicializaDlgSemDoModal({}, 0, 0, false);
    // An IDOK without a company name counts as a failure too.
    if (dialogo.DoModal() == IDOK && !dialogo.GetEmpresaEscolhida().empty()) {
        *empresa = dialogo.GetEmpresaEscolhida();
        *dados = dialogo.GetUsuarioEscolhido();
        *usuario = dados->GetPonteiroUsuario();
        return true;
    }
    empresa->clear();
    *usuario = 0;
    return false;
}

bool CCFEmpresa::GetUsuario(std::string_view empresa, uint32_t* usuario, CCFDadosUsuario* dados) {
    CCFDadosInicializa inicializa;
    inicializa.SetEmpresa(empresa);
    // Declared before the login dialog that borrows it, so it is destroyed after that dialog.
    CCFBufferDados conexao;
    if (const HRESULT hr = conexao.Inicializa(inicializa, false); Failed(hr))
        ErroFatal(hr, kLocalEmpresaDada, static_cast<int32_t>(conexao.GetUltimoErro()->GetCodigoServidor()));

    CCFUsuarioDlg login;
    login.SetConexoes(&conexao);
    login.InicializaDlgSemDoModal(empresa, 0, 0, false);
    const bool entrou = login.DoModal() == IDOK;
    *usuario = entrou ? login.GetUsuario().GetPonteiroUsuario() : 0;
    if (entrou && dados)
        *dados = login.GetUsuario();
    return entrou;
}
