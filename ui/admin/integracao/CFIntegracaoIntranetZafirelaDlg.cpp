/*
 * Runs the intranet export for pending coupons or for a period. OnOK fills m_filtro from the
 * controls, VerificaFiltro checks it and, for a period, goes on to VerificaParametros, and
 * ExecutaIntegracao hands it to the controller; the dialog closes only when that last step answers
 * true. Failed reads of records go to ErroFatal, while refusals the user can act on are shown in a
 * box and leave the dialog open.
 */
#include "ui/admin/integracao/CFIntegracaoIntranetZafirelaDlg.h"

#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"
#include "data/records/mestre/LeituraMestre.h"
#include "fiscal/exports/ControleIntegracaoIntranetZafirela.h"
#include "rules/fiscal/MsgInfoFiscal.h"
#include "ui/admin/exportacao/MsgExportacao.h"
#include "ui/admin/integracao/MsgIntegracao.h"
#include "ui/framework/dialogo/CFTrabalhoLongo.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr std::string_view kFonte = "CFIntegracaoIntranetZafirelaDlg";
// Each number marks one place that calls ErroFatal, so a new call needs a number of its own to be
// told apart.
constexpr int32_t kLocalLeituraFilial = 417700;
constexpr int32_t kLocalLeituraParametros = 417718;
constexpr int32_t kLocalInicializacao = 417785;
constexpr int32_t kLocalIntegracao = 417726;
// The pending coupons are looked for from this day on, whatever the period fields hold.
constexpr uint32_t kInicioPendentes = 20120101;

}  // namespace

CCFIntegracaoIntranetZafirelaDlg::CCFIntegracaoIntranetZafirelaDlg() : CCFDialogEx("Integração Intranet") {
    // The group makes the two buttons exclude each other whatever parents the layout gives them.
    m_tipo.addButton(&m_pendentes);
    m_tipo.addButton(&m_periodo);
    m_ultimaIntegracao.setReadOnly(true);
    m_ultimaIntegracao.setEnabled(false);
    Monta(Coluna({
        Grupo("Tipo Integração", Linha({Controle(m_pendentes, "pendentes"), Controle(m_periodo, "periodo"), Espaco()})),
        Grupo("Período", Linha({Rotulado("&Inicial:", Fixo(Controle(m_dataInicial, "dataInicial"))),
                                Rotulado("&Final:", Fixo(Controle(m_dataFinal, "dataFinal"))), Espaco()})),
        Formulario({{"Fi&lial:", m_filial.ComDescricao("filial")},
                    {"Período Atualizado:", Fixo(Controle(m_ultimaIntegracao, "ultimaIntegracao"))}}),
        BotoesOkCancelar(),
    }));
    // Only a click changes the kind, so that setting the radios in code runs nothing.
    for (QRadioButton* botao : {&m_pendentes, &m_periodo})
        QObject::connect(botao, &QRadioButton::clicked, [this] { OnAlteraTipoIntegracao(); });
    // The last integration date is looked up when the user leaves the branch field, not at each
    // key.
    m_filial.AoSair([this] { OnKillFocusFilial(); });
}

bool CCFIntegracaoIntranetZafirelaDlg::OnInitDialog() {
    if (!CCFDialogEx::OnInitDialog())
        return false;
    m_dataInicial.SetHoje();
    m_dataFinal.SetHoje();
    // An empty branch stands for every branch.
    m_filial.InicializaCom(*this);
    m_filial.AceitarFilialZero(true);
    m_filial.SetPosicao(0);
    // Checking the button in code emits no clicked signal, so the handler is called by hand on the
    // next line; without it the date fields would stay enabled for pending coupons.
    m_pendentes.setChecked(true);
    OnAlteraTipoIntegracao();
    m_ultimaIntegracao.SetData(0);
    return true;
}

void CCFIntegracaoIntranetZafirelaDlg::OnAlteraTipoIntegracao() {
    const bool periodo = !m_pendentes.isChecked();
    m_dataInicial.setEnabled(periodo);
    m_dataFinal.setEnabled(periodo);
}

void CCFIntegracaoIntranetZafirelaDlg::OnKillFocusFilial() {
    // Stays 0 when no branch is chosen, as no single date would stand for all of them, and so also
    // wipes the date of a branch chosen before.
    uint32_t data = 0;
    if (const uint32_t filial = m_filial.GetPosicao(); filial != 0) {
        CCFBufferDados& conexao = *GetConexoes();
        CCFDadosMestreFilial mestreFilial;
        if (const HRESULT hr = conexao.LeBufferMestreFilial(filial, &mestreFilial, LeituraMestreFilial::Basica);
            Failed(hr))
            ErroFatal(hr, kLocalLeituraFilial, static_cast<int32_t>(conexao.GetUltimoErro()->GetCodigoServidor()),
                      kFonte, std::source_location::current());
        data = mestreFilial.GetDataUltimaIntegracaoIntranetZafirela();
    }
    m_ultimaIntegracao.SetData(data);
}

void CCFIntegracaoIntranetZafirelaDlg::OnOK() {
    // Starts from an empty filter at each OK, so nothing is left from an earlier attempt that was
    // refused; the run itself also changes the filter.
    m_filtro = {};
    if (m_pendentes.isChecked()) {
        m_filtro.ulDataMovimentacaoInicial = kInicioPendentes;
        // Pending coupons are taken up to today. The disabled date fields are not read.
        m_filtro.ulDataMovimentacaoFinal = CCFDataEx::Hoje().GetData();
    } else {
        m_filtro.ulDataMovimentacaoInicial = m_dataInicial.GetDataComoNumero();
        m_filtro.ulDataMovimentacaoFinal = m_dataFinal.GetDataComoNumero();
    }
    m_filtro.ulPonteiroFilial = m_filial.GetPosicao();
    if (!VerificaFiltro())
        return;
    if (ExecutaIntegracao())
        CCFDialogEx::OnOK();
}

bool CCFIntegracaoIntranetZafirelaDlg::VerificaFiltro() {
    // Pending coupons have both dates set by OnOK, so there is no period to check, and
    // VerificaParametros is not run for them either.
    if (m_pendentes.isChecked())
        return true;
    // The first test that fails decides the message. The focus goes to the final date unless the
    // initial one is missing: 20240310 to 20240301 is refused as inverted with the focus on the
    // final date, while a period of a single day passes.
    NumeroMensagem recusa = 0;
    CCFEditData* campo = &m_dataFinal;
    if (m_filtro.ulDataMovimentacaoInicial == 0)
        recusa = Msg::DataInicialNaoInformada, campo = &m_dataInicial;
    else if (m_filtro.ulDataMovimentacaoFinal == 0)
        recusa = Msg::DataFinalNaoInformada;
    else if (m_filtro.ulDataMovimentacaoInicial > m_filtro.ulDataMovimentacaoFinal)
        recusa = Msg::PeriodoInvertido;
    if (recusa == 0)
        return VerificaParametros();
    ExibeMensagem(recusa, kCaixaAviso);
    campo->setFocus(Qt::OtherFocusReason);
    return false;
}

bool CCFIntegracaoIntranetZafirelaDlg::VerificaParametros() {
    CCFBufferDados& conexao = *GetConexoes();
    CCFDadosParametrosIntegracaoZafirela parametros;
    if (const HRESULT hr = conexao.LeParametrosIntegracaoZafirela(&parametros); Failed(hr))
        ErroFatal(hr, kLocalLeituraParametros, static_cast<int32_t>(conexao.GetUltimoErro()->GetCodigoServidor()),
                  kFonte, std::source_location::current());
    // Without a folder a period is refused, and no field gets the focus because the folder is not
    // set in this dialog.
    if (parametros.GetDiretorioGravacao().empty()) {
        ExibeMensagem(Msg::IntranetSemPastaGravacao, kCaixaAviso);
        return false;
    }
    // Dates compare as year, month, day numbers. With a start of 20240101, a period from 20231215
    // is refused and one from 20240101 passes; a start of 0 refuses nothing.
    if (parametros.GetDataInicioIntegracao() > m_filtro.ulDataMovimentacaoInicial) {
        ExibeMensagem(Msg::IntranetAntesDoInicio, kCaixaAviso);
        m_dataInicial.setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool CCFIntegracaoIntranetZafirelaDlg::ExecutaIntegracao() {
    const CCFCursorEspera espera;
    CCFBufferDados& conexao = *GetConexoes();
    // Reads the server code when it is called, so call it before anything else uses the
    // connection.
    auto falha = [&](HRESULT hr, int32_t local) {
        ErroFatal(hr, local, static_cast<int32_t>(conexao.GetUltimoErro()->GetCodigoServidor()), kFonte,
                  std::source_location::current());
    };
    // The controller walks the filter through every branch when it names none.
    const bool todasFiliais = m_filtro.ulPonteiroFilial == 0;
    CControleIntegracaoIntranetZafirela controle;
    // The controller gets the connection before it is initialized, and works on the one that
    // trabalho and the error checks below also use.
    controle.SetConexoes(&conexao);
    if (const HRESULT hr = controle.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); Failed(hr))
        falha(hr, kLocalInicializacao);
    HRESULT hr = S_OK;
    {
        // Ended before any box, which must take the keys.
        const CCFTrabalhoLongo trabalho(*this, conexao);
        // The flag is true for a period and false for pending coupons; the filter alone would not
        // tell them apart, as both fill in the two dates.
        hr = controle.EfetuaIntegracao(&m_filtro, m_periodo.isChecked());
        // The row under the controls tells it; the branch under way has neither file nor marks.
        if (Failed(hr) && trabalho.Parou()) {
            // Finaliza is called by hand before each return that follows the run, so a new way out
            // needs the call too.
            controle.Finaliza();
            return false;
        }
    }
    if (Failed(hr)) {
        // A refusal with its reason, such as a folder that can't be written, is the user's to mend: the branches
        // exported before it keep their files and marks, the rest stay pending, and the dialog stays open.
        const NumeroMensagem motivo = conexao.GetUltimoErro()->GetCodigoErro() != 0
                                          ? conexao.GetUltimoErro()->GetCodigoErro()
                                          : MensagemDaFalha(hr);
        // The reason is the connection's own error code, or else the message that belongs to hr.
        // Only when both are 0 is there nothing to tell the user, and the failure is handled as
        // fatal.
        if (motivo == 0)
            falha(hr, kLocalIntegracao);
        // The reason is already held in motivo, so the controller can be finished before the box
        // opens.
        controle.Finaliza();
        ExibeMensagem(motivo, kCaixaAviso);
        return false;
    }
    // An empty path means that no file was written. This is not a failure: the user is told, and
    // the dialog closes as after an export. With every branch the box names the folder, since
    // there may be several files, and with one branch the file itself.
    if (controle.GetPathArquivoGravado().empty())
        ExibeMensagem(Msg::IntranetNadaExportado, kCaixaInformacao);
    else if (todasFiliais)
        ExibeMensagemFormatada(Msg::IntranetArquivosGravadosNaPasta, kCaixaInformacao, controle.GetPathGravacao());
    else
        ExibeMensagemFormatada(Msg::ArquivoGeradoEm, kCaixaInformacao, controle.GetPathArquivoGravado());
    // Comes after the boxes because they take their paths from the controller.
    controle.Finaliza();
    return true;
}
