#include "ui/admin/propriedades/CFPropriedadesDlg.h"

#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "ui/admin/propriedades/MsgPropriedades.h"
#include "ui/framework/dialogo/CriticaCampos.h"
#include "ui/framework/util/CFMensagemErro.h"

namespace {

enum Pasta { Geral = 0, PreVenda = 1, CupomFiscal = 2, Balanca = 3, Importacao = 4, IntegracaoIntranet = 5 };

}  // namespace

CCFPropriedadesDlg::CCFPropriedadesDlg() : CCFDialogEx("Propriedades Gerais") {
    m_mestre.Limpar();
    m_parametros.Limpar();
    Monta(Coluna({Estica(Controle(m_pastas, "pastas")),
                  Linha({Espaco(), BotaoOk(), BotaoCancelar(),
                         Botao("&Aplicar", "aplicar", [this] { OnClickedBtnAplicar(); })})}));
}

CCFPropriedadesDlg::~CCFPropriedadesDlg() = default;

HRESULT CCFPropriedadesDlg::OnInicializa() {
    CF_RETORNA_SE_FALHA(CCFDialogEx::OnInicializa());
    CF_RETORNA_SE_FALHA(m_regras.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()));
    CCFBufferDados& conexao = *GetConexoes();
    CF_RETORNA_SE_FALHA(conexao.LeMestre(&m_mestre));
    CF_RETORNA_SE_FALHA(conexao.LeMestreAuxiliar(&m_auxiliar));
    if (TemIntegracaoIntranet())
        return conexao.LeParametrosIntegracaoZafirela(&m_parametros);
    return S_OK;
}

bool CCFPropriedadesDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_regras.SetConexoes(GetConexoes());
    const auto inclui = [this](CCFTabDialog& pasta, std::string_view nome, int indice) {
        pasta.SetConexoes(GetConexoes());
        pasta.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_pastas.IncluiPasta(pasta, nome, indice);
    };
    // The enabling rules of a page follow what it has just shown.
    inclui(m_pastaGeral, "Geral", Geral);
    m_pastaGeral.SetDados(&m_mestre, &m_auxiliar);
    m_pastaGeral.OnIdleUpdateCmdUI();
    inclui(m_pastaPreVenda, "Pré-Venda/DAV", PreVenda);
    m_pastaPreVenda.SetDados(&m_mestre);
    m_pastaPreVenda.OnIdleUpdateCmdUI();
    inclui(m_pastaCupomFiscal, "Cupom Fiscal", CupomFiscal);
    m_pastaCupomFiscal.SetDados(&m_mestre);
    m_pastaCupomFiscal.OnIdleUpdateCmdUI();
    inclui(m_pastaBalanca, "Balança", Balanca);
    m_pastaBalanca.SetDados(&m_mestre);
    m_pastaBalanca.OnIdleUpdateCmdUI();
    inclui(m_pastaImportacao, "Importação de Registros", Importacao);
    m_pastaImportacao.SetDados(&m_mestre);
    m_pastaImportacao.OnIdleUpdateCmdUI();
    if (TemIntegracaoIntranet()) {
        inclui(m_pastaIntegracao, "Integração Intranet", IntegracaoIntranet);
        m_pastaIntegracao.SetDados(&m_parametros);
        m_pastaIntegracao.OnIdleUpdateCmdUI();
    }
    return true;
}

void CCFPropriedadesDlg::OnOK() {
    OnClickedBtnAplicar();
    if (!m_erro)
        CCFDialogEx::OnOK();
}

void CCFPropriedadesDlg::OnClickedBtnAplicar() {
    m_erro = false;
    // Aplicar pressed by its mnemonic leaves no box: the one being typed in and every date are checked as OK
    // checks them, so that a code that names nothing or a day that doesn't exist is never written.
    if (!CriticaCampoEmFoco(*this, *findChild<QWidget*>(u"aplicar"_qs)) || !CriticaDatas(*this)) {
        m_erro = true;
        return;
    }
    m_pastaGeral.GetDados();
    m_pastaPreVenda.GetDados();
    m_pastaCupomFiscal.GetDados();
    if (QWidget* recusado = m_pastaBalanca.GetDados()) {
        Recusa(Msg::QuantidadeDigitosInvalida, Balanca, recusado);
        return;
    }
    m_pastaImportacao.GetDados();
    if (!m_regras.VerificaDadosMestre(&m_mestre)) {
        MostraRecusa();
        return;
    }
    if (TemIntegracaoIntranet() && !AplicarParametrosIntegracaoZafirela())
        return;
    CCFBufferDados& conexao = *GetConexoes();
    if (Failed(conexao.GravaMestre(&m_mestre)) || Failed(conexao.GravaMestreAuxiliar(&m_auxiliar)))
        FalhaGravacao();
}

// A save that is refused or fails, as on a full disk or a record held by another user, is told by its cause, and the
// settings stay on the screen for another try.
void CCFPropriedadesDlg::FalhaGravacao() {
    ExibeMensagemErroComoAviso(*GetConexoes()->GetUltimoErro());
    m_erro = true;
}

bool CCFPropriedadesDlg::AplicarParametrosIntegracaoZafirela() {
    m_pastaIntegracao.GetDados();
    CCFBufferDados& conexao = *GetConexoes();
    if (m_regras.VerificaDadosIntegracaoZafirela(&m_parametros)) {
        if (Failed(conexao.GravaParametrosIntegracaoZafirela(&m_parametros))) {
            FalhaGravacao();
            return false;
        }
        return true;
    }
    const CCFDadosErro& erro = *conexao.GetUltimoErro();
    const bool doDiretorio = erro.GetCampoErro() == CampoTelaMestre::DiretorioIntranet;
    Recusa(erro.GetCodigoErro(), doDiretorio ? IntegracaoIntranet : -1,
           doDiretorio ? &m_pastaIntegracao.GetDiretorio() : nullptr);
    return false;
}

void CCFPropriedadesDlg::MostraRecusa() {
    const CCFDadosErro& erro = *GetConexoes()->GetUltimoErro();
    int pagina = -1;
    QWidget* controle = nullptr;
    switch (erro.GetCampoErro()) {
        case CampoTelaMestre::InicioHorarioVerao:
            pagina = Geral, controle = &m_pastaGeral.GetInicioHorarioVerao();
            break;
        case CampoTelaMestre::TerminoHorarioVerao:
            pagina = Geral, controle = &m_pastaGeral.GetTerminoHorarioVerao();
            break;
        case CampoTelaMestre::TipoLimiteDesconto:
        case CampoTelaMestre::LimiteDesconto: pagina = Geral, controle = &m_pastaGeral.GetLimiteDesconto(); break;
        case CampoTelaMestre::CondicaoCancelamentoPV:
            pagina = CupomFiscal, controle = &m_pastaCupomFiscal.GetCondicaoCancelamentoPV();
            break;
        case CampoTelaMestre::FormaCancelamentoPV:
            pagina = CupomFiscal, controle = &m_pastaCupomFiscal.GetFormaCancelamentoPV();
            break;
        case CampoTelaMestre::DigitosCodigoBalanca:
            pagina = Balanca, controle = &m_pastaBalanca.GetDigitosCodigo();
            break;
        case CampoTelaMestre::DigitosInformacaoBalanca:
            pagina = Balanca, controle = &m_pastaBalanca.GetDigitosInformacao();
            break;
        case CampoTelaMestre::DecimaisBalanca: pagina = Balanca, controle = &m_pastaBalanca.GetDecimais(); break;
        case CampoTelaMestre::MinutosAtualizacao:
            pagina = Importacao, controle = &m_pastaImportacao.GetMinutos();
            break;
        case CampoTelaMestre::CadastrosAtualizacao:
            pagina = Importacao, controle = &m_pastaImportacao.GetPrimeiroCadastro();
            break;
        default: break;
    }
    Recusa(erro.GetCodigoErro(), pagina, controle);
}

void CCFPropriedadesDlg::Recusa(NumeroMensagem mensagem, int pagina, QWidget* controle) {
    ExibeMensagem(mensagem, kCaixaAviso);
    if (pagina >= 0) {
        m_pastas.SelecionaPasta(pagina);
        // A control that a rule has just enabled could not take the focus otherwise.
        if (auto* pasta = dynamic_cast<CCFDialog*>(m_pastas.widget(pagina)))
            pasta->OnIdleUpdateCmdUI();
    }
    if (controle)
        controle->setFocus(Qt::OtherFocusReason);
    m_erro = true;
}
