#include "ui/admin/integracao/CFIntegracaoMultiplaDlg.h"

#include "data/access/CFBufferDados.h"
#include "rules/fiscal/MsgInfoFiscal.h"
#include "ui/admin/integracao/CFErroIntegracaoDlg.h"
#include "ui/admin/integracao/MsgIntegracao.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr int32_t kLocalFalha = 419524;

uint8_t Marcada(const QCheckBox& caixa) {
    return caixa.isChecked() ? 1 : 0;
}

}  // namespace

CCFIntegracaoMultiplaDlg::CCFIntegracaoMultiplaDlg() : CCFDialogEx("Integração Múltipla") {
    Monta(Coluna({
        Grupo("Período", Linha({Rotulado("&Inicial:", Fixo(Controle(m_dataInicial, "dataInicial"))),
                                Rotulado("&Final:", Fixo(Controle(m_dataFinal, "dataFinal"))), Espaco()})),
        Grupo("Módulos", Linha({Controle(m_contabil, "contabil"), Controle(m_estoque, "estoque"),
                                Controle(m_financeiro, "financeiro"), Controle(m_fiscal, "fiscal"), Espaco()})),
        Formulario({{"Filial:", m_filial.ComDescricao("filial")}, {"ECF:", m_ecf.ComDescricao("ecf")}}),
        Controle(m_apenasNaoIntegrados, "apenasNaoIntegrados"),
        BotoesOkCancelar(),
    }));
    m_filial.AoSair([this] { OnKillFocusFilial(); });
}

bool CCFIntegracaoMultiplaDlg::OnInitDialog() {
    if (!CCFDialogEx::OnInitDialog())
        return false;
    m_dataInicial.SetHoje();
    m_dataFinal.SetHoje();
    // An empty branch stands for every branch, and an empty printer for every printer.
    m_filial.InicializaCom(*this);
    m_filial.AceitarFilialZero(true);
    m_filial.SetPosicao(0);
    m_ecf.InicializaCom(*this);
    m_ecf.SetPosicao(0);
    m_ecf.SetPonteiroFilial(0);
    m_apenasNaoIntegrados.setChecked(true);
    return true;
}

void CCFIntegracaoMultiplaDlg::OnKillFocusFilial() {
    // Leaving the branch as it was keeps the chosen printer.
    if (const uint32_t filial = m_filial.GetPosicao(); filial != m_ecf.GetPonteiroFilial()) {
        m_ecf.SetPosicao(0);
        m_ecf.SetPonteiroFilial(filial);
    }
}

void CCFIntegracaoMultiplaDlg::GetFiltro(_REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS* filtro) {
    *filtro = {};
    filtro->ulDataInicial = m_dataInicial.GetDataComoNumero();
    filtro->ulDataFinal = m_dataFinal.GetDataComoNumero();
    filtro->ulPonteiroFilial = m_filial.GetPosicao();
    filtro->ulPonteiroECF = m_ecf.GetPosicao();
    filtro->ucIntegracaoEstoque = Marcada(m_estoque);
    filtro->ucIntegracaoFinanceiro = Marcada(m_financeiro);
    filtro->ucIntegracaoContabil = Marcada(m_contabil);
    filtro->ucIntegracaoFiscal = Marcada(m_fiscal);
    filtro->ucApenasNaoIntegrados = Marcada(m_apenasNaoIntegrados);
}

bool CCFIntegracaoMultiplaDlg::VerificaFiltro(const _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS& filtro) {
    // An empty date counts as 0: a first date alone is refused, a last date alone or none at all pass.
    if (filtro.ulDataFinal < filtro.ulDataInicial) {
        ExibeMensagem(Msg::PeriodoInvertido, kCaixaAviso);
        m_dataInicial.setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!filtro.ucIntegracaoContabil && !filtro.ucIntegracaoEstoque && !filtro.ucIntegracaoFinanceiro &&
        !filtro.ucIntegracaoFiscal) {
        ExibeMensagem(Msg::IntegracaoSemModulo, kCaixaAviso);
        m_contabil.setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void CCFIntegracaoMultiplaDlg::OnOK() {
    _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS filtro;
    GetFiltro(&filtro);
    if (!VerificaFiltro(filtro))
        return;
    if (ExibeMensagem(Msg::ConfirmaIntegracaoMultipla, kCaixaPergunta) != Resposta::Sim)
        return;
    const CCFCursorEspera espera;
    CCFBufferDados& conexao = *GetConexoes();
    CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS> erros;
    if (const HRESULT hr = conexao.GeraIntegracaoMultipla(filtro, &erros); Failed(hr))
        ErroFatal(hr, kLocalFalha, static_cast<int32_t>(conexao.GetUltimoErro()->GetCodigoServidor()),
                  "CFIntegracaoMultiplaDlg", std::source_location::current());
    if (erros.ulQuantidade > 0) {
        CCFErroIntegracaoDlg dialogo;
        dialogo.InicializaDlgSemDoModal(GetEmpresa(), GetUsuario(), GetNumeroSessao(), true);
        dialogo.SetConexoes(GetConexoes());
        dialogo.SetListaErros(&erros);
        if (dialogo.EstaInicializado())
            dialogo.InicializaDlg();
    } else {
        ExibeMensagem(Msg::IntegracaoSemErros, kCaixaInformacao);
    }
    CCFDialogEx::OnOK();
}
