#include "ui/admin/usuariofilial/CFUsuarioFilialDlg.h"

#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/mestre/FlagCadastro.h"
#include "rules/cupom/CFTrataDadosCupomFiscal.h"
#include "ui/admin/usuariofilial/MsgUsuarioFilial.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/sale/controle/CFControleEmissaoCupomFiscal.h"
#include "ui/sale/util/CFControleSincronizacao.h"

namespace {

constexpr int kAlturaTitulo = 22;
constexpr int kColunasTexto = 70;

constexpr std::string_view kExplicacao =
    "Usuário atual não possui acesso a filial do ECF conectado.\n\n"
    "Você pode:\n"
    "1 - Habilitar esta filial para o usuário atual no Talvo Empresarial, Importar Registros no menu Cadastros do ZQ "
    "ECF e optar pelo botão Atualizar Cadastro para atualizar a relação Usuário/Filial.\n\n"
    "2 - Trocar Usuário para acessar o sistema com um usuário que possua acesso a esta filial.\n\n"
    "3 - Fechar o aplicativo sem efetuar nenhuma ação.";

}  // namespace

CCFUsuarioFilialDlg::CCFUsuarioFilialDlg() : CCFDialogEx("ZQ ECF") {
    SetPodeAcessarMenuFiscal(false);
    QFont fonte(u"Arial"_qs);
    fonte.setPixelSize(kAlturaTitulo);
    m_titulo.setFont(fonte);
    m_titulo.setAlignment(Qt::AlignCenter);
    // The heading alone is red.
    QPalette cores = m_titulo.palette();
    cores.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_titulo.setPalette(cores);
    m_explicacao.setWordWrap(true);
    m_explicacao.setTextFormat(Qt::PlainText);
    m_explicacao.setMinimumWidth(m_explicacao.fontMetrics().horizontalAdvance(u'0') * kColunasTexto);
    Monta(
        Coluna({Controle(m_titulo, "titulo"), Estica(Controle(m_explicacao, "explicacao")),
                Linha({Espaco(), Botao("Atualizar Cadastro", "atualizar", [this] { OnClickedBtnAtualizarCadastro(); }),
                       Botao("Trocar Usuário", "trocar", [this] { OnClickedBtnTrocarUsuario(); }),
                       BotaoCancelar("Fechar")})}));
}

bool CCFUsuarioFilialDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_titulo.setText(ParaQt("Atenção"));
    m_explicacao.setText(ParaQt(kExplicacao));
    return true;
}

void CCFUsuarioFilialDlg::MostraErroControle() {
    ExibeMensagemErro(*m_controle->GetConexoes()->GetUltimoErro());
}

bool CCFUsuarioFilialDlg::PodeTrabalharNaFilial(uint32_t usuario) {
    const uint32_t filial = m_controle->GetDadosEmissorECF().GetPonteiroFilial();
    if (m_controle->GetTrataDadosCupomFiscal().ValidarPermissaoUsuarioFilial(usuario, filial))
        return true;
    MostraErroControle();
    return false;
}

void CCFUsuarioFilialDlg::OnClickedBtnAtualizarCadastro() {
    CCFControleSincronizacao sincronizacao;
    sincronizacao.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    const std::string serial = m_controle->GetDadosEmissorECF().GetNumeroSerial();
    while (Failed(sincronizacao.GetBaseLocalFromServidor(serial, FlagCadastro::Usuarios, false))) {
        if (ExibeMensagem(Msg::PerguntaRepetirAtualizacaoUsuarios, kCaixaPergunta) != Resposta::Sim)
            return;
    }
    ExibeMensagem(Msg::UsuariosAtualizados, kCaixaInformacao);
    if (PodeTrabalharNaFilial(m_controle->GetOperador()))
        EndDialog(IDOK);
}

// The new operator must be allowed in the branch as well, or the till would sell in a branch that he may not work in.
void CCFUsuarioFilialDlg::OnClickedBtnTrocarUsuario() {
    if (!m_controle->EfetuaTrocaOperador()) {
        MostraErroControle();
        return;
    }
    if (PodeTrabalharNaFilial(m_controle->GetOperador()))
        EndDialog(IDOK);
}
