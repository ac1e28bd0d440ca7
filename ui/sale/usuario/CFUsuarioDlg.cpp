#include "ui/sale/usuario/CFUsuarioDlg.h"

#include "base/Trace.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/access/remote/CFObjetoRemoto.h"
#include "rules/cupom/MsgRegrasCupom.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/MsgTela.h"

namespace {

constexpr int kTamanhoCampo = 16;

// The ERP's own reason, such as a wrong password, comes as a text without a message number.
void MostraRecusa(const CCFDadosErro& erro) {
    if (erro.GetCodigoErro() != 0)
        ExibeMensagem(erro.GetCodigoErro(), kCaixaAviso);
    else if (!erro.GetMensagemErro().empty())
        ExibeMensagemTexto(kCaixaAviso, erro.GetMensagemErro());
    else if (erro.GetHr() == RPC_S_SERVER_UNAVAILABLE)
        ExibeMensagemErro(erro);
    else
        ExibeMensagem(Msg::FalhaNoLogin, kCaixaAviso);
}

}  // namespace

CCFUsuarioDlg::CCFUsuarioDlg() : CCFDialogEx("Usuário"), m_apelido(kTamanhoCampo), m_senha(kTamanhoCampo) {
    SetPodeAcessarMenuFiscal(false);
    m_senha.setEchoMode(QLineEdit::Password);
    Monta(Coluna({Formulario({{"&Usuário:", Controle(m_apelido, "usuario", 13002)},
                              {"&Senha:", Controle(m_senha, "senha", 13003)}}),
                  Rotulo("Menu Fiscal inacessível nesta tela"), BotoesOkCancelar()}));
}

bool CCFUsuarioDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_apelido.setFocus(Qt::OtherFocusReason);
    return false;
}

// Enter in the password, the last box, logs in; elsewhere it moves on as in every screen.
bool CCFUsuarioDlg::PreTrataTecla(const MensagemTecla& mensagem) {
    if (mensagem.controle == &m_senha && mensagem.tecla == Tecla::Enter && mensagem.modificadores == 0) {
        OnOK();
        return true;
    }
    return CCFDialogEx::PreTrataTecla(mensagem);
}

void CCFUsuarioDlg::OnOK() {
    m_usuario.Limpar();
    // The ERP keeps both in upper case, so the case in which they are typed does not matter.
    m_usuario.SetApelido(Maiusculas(m_apelido.GetText()));
    m_usuario.SetSenha(Maiusculas(m_senha.GetText()));
    CCFBufferDados& conexao = *GetConexoes();
    const HRESULT hr = conexao.FazLogin(GetDadosInicializa(), &m_usuario);
    GravaTrace("Tela de Usuários - Retorno FazLogin: %d", hr);
    if (Failed(hr)) {
        MostraRecusa(*conexao.GetUltimoErro());
        return;
    }
    if (m_usuario.GetPonteiroUsuario() == 0) {
        ExibeMensagem(Msg::OperadorNaoInformado, kCaixaAviso);
        m_apelido.setFocus(Qt::OtherFocusReason);
        return;
    }
    EndDialog(IDOK);
}
