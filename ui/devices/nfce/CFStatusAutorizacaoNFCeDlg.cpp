/*
 * Polls the state of a coupon's invoice on three timers and turns it into one line of text and a
 * yes or no. The start sets the poll and the animation going; a poll fetches the invoice, picks
 * the text of its state, and either restarts its timer or shows the text and starts the closing
 * one. OnTimer is where the three meet, and m_aguardando is what they share: while it is not 0 the
 * animation keeps rewriting the label. The coupon has to be set before the start, as without it
 * each poll fails and the waiting goes on.
 */
#include "ui/devices/nfce/CFStatusAutorizacaoNFCeDlg.h"

#include "base/dates/CFDataEx.h"
#include "base/text/Formata.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "data/records/notafiscal/ConsultaNotaFiscal.h"

using namespace std::chrono_literals;

namespace {

// Eight steps of the animation fit between two polls: 1600 / 200.
constexpr std::chrono::milliseconds kIntervaloConsulta = 1600ms;
constexpr std::chrono::milliseconds kIntervaloAnimacao = 200ms;
constexpr std::chrono::milliseconds kTempoResultado = 2500ms;
// Polls of an invoice that stays requested, after which the dialog gives up on it.
constexpr int32_t kMaximoTentativas = 9;
constexpr int kColunas = 80;
constexpr int kLinhas = 5;

// Drives the dots of the animation, so that each dialog of the process carries on from where the last one stopped.
int64_t g_passoAnimacao = 0;

// The text of the invoice's state, by the first of its flags that holds; empty while it is still open.
std::string TextoDoEstado(const CCFDadosNotaFiscal& nota, int32_t tentativas, bool& autorizada) {
    if (nota.GetNFeAutorizada()) {
        autorizada = true;
        return "NFC-e Autorizada.";
    }
    if (nota.GetNFeContingenciaOffline()) {
        autorizada = true;
        return "NFC-e emitida em contingência off-line.";
    }
    if (nota.GetNFeRejeitada())
        return "NFC-e Rejeitada.";
    if (nota.GetNFeInutilizada())
        return "NFC-e Inutilizada.";
    if (nota.GetNFeDenegada())
        return "NFC-e Denegada.";
    if (nota.GetNFeCancelada())
        return "NFC-e Cancelada.";
    // Only an invoice whose authorisation was requested is worth another poll; one that was not
    // ends the wait at once.
    if (!nota.GetNFeAutorizacaoSolicitada())
        return "Erro de Validação";
    // The count is of the earlier polls that settled nothing: the eleventh poll brings 10, the
    // first above 9, and ends the wait. Failed look-ups have raised it too.
    return tentativas > kMaximoTentativas ? "Tentativas esgotadas." : "";
}

}  // namespace

CCFStatusAutorizacaoNFCeDlg::CCFStatusAutorizacaoNFCeDlg(QWidget* pai) : CCFDialogEx({}, pai) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_resultado.setTextFormat(Qt::PlainText);
    m_resultado.setAlignment(Qt::AlignCenter);
    m_resultado.setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_resultado.setLineWidth(2);
    Monta(Coluna({Estica(Controle(m_resultado, "resultado"))}));
    SetTamanhoInicial(kColunas, kLinhas);
}

CCFStatusAutorizacaoNFCeDlg::~CCFStatusAutorizacaoNFCeDlg() = default;

// The base's start is left out: this dialog binds no commands of its own.
bool CCFStatusAutorizacaoNFCeDlg::OnInitDialog() {
    // Marks the state as open before the first poll has run, so that the animation keeps
    // restarting itself.
    m_aguardando = 1;
    m_consulta.Inicia(kIntervaloConsulta);
    m_animacao.Inicia(kIntervaloAnimacao);
    GeraComentarioTentativa();
    return true;
}

// Escape during the result's 2.5 s would otherwise leave m_fechamento running, to call EndDialog
// on a dialog that has already ended.
void CCFStatusAutorizacaoNFCeDlg::hideEvent(QHideEvent* evento) {
    m_consulta.Para();
    m_animacao.Para();
    m_fechamento.Para();
    CCFDialogEx::hideEvent(evento);
}

void CCFStatusAutorizacaoNFCeDlg::OnTimer(int temporizador) {
    switch (temporizador) {
        case Consulta: {
            // One look-up at a time: the poll waits until this one has answered.
            m_consulta.Para();
            std::string texto;
            m_aguardando = BuscaAutorizacao(texto);
            // Holds for a failed look-up (negative) as well as for an open state (1), so both are
            // simply asked again.
            if (m_aguardando != 0) {
                m_consulta.Inicia(kIntervaloConsulta);
                ++m_tentativas;
                return;
            }
            m_animacao.Para();
            SetResultado(texto);
            m_fechamento.Inicia(kTempoResultado);
            return;
        }
        case Animacao:
            m_animacao.Para();
            // Once the state is final the label holds the result, which another step would
            // overwrite.
            if (m_aguardando != 0) {
                GeraComentarioTentativa();
                m_animacao.Inicia(kIntervaloAnimacao);
            }
            return;
        case Fechamento: EndDialog(m_aguardando == 0 ? IDOK : IDCANCEL); return;
        default: return;
    }
}

void CCFStatusAutorizacaoNFCeDlg::GeraComentarioTentativa() {
    ++g_passoAnimacao;
    // The step modulo 3 gives the number of dots: 1, 2, none, then 1 again.
    const std::string pontos(static_cast<size_t>(g_passoAnimacao % 3), '.');
    SetResultado(Formata("Verificando autorização%s (Tentativa %d)", pontos, m_tentativas));
}

void CCFStatusAutorizacaoNFCeDlg::SetResultado(std::string_view texto) {
    m_resultado.setText(ParaQt(texto));
}

int32_t CCFStatusAutorizacaoNFCeDlg::BuscaAutorizacao(std::string& texto) {
    if (!m_cupom)
        return E_INVALIDARG;
    CCFDadosNotaFiscal nota;
    if (const HRESULT hr = BuscaNotaFiscal(&nota); hr < 0)
        return hr;
    texto = TextoDoEstado(nota, m_tentativas, m_autorizada);
    if (const int64_t mensagens = nota.GetQuantidadeMensagemNFe(); mensagens > 0) {
        // The label keeps the short text; the caller may show what the tax office said.
        std::string detalhe = texto;
        if (!detalhe.empty())
            detalhe += "\r\n\r\n";
        // Only the last message is taken; while the state is open it stands alone, with no text or
        // blank line before it.
        detalhe += nota.GetRefMensagemNFe(mensagens - 1).GetComentario();
        CCFDadosErro& erro = *GetConexoes()->GetUltimoErro();
        erro.SetMensagemErro(detalhe);
        erro.SetTipoErro(TipoErro::Informacao);
        // Positive, so that a test for hr < 0 does not take the information for a failure.
        erro.SetHr(1);
    }
    return texto.empty() ? 1 : 0;
}

HRESULT CCFStatusAutorizacaoNFCeDlg::BuscaNotaFiscal(CCFDadosNotaFiscal* nota) {
    if (m_cupom->GetQuantidadeNotaFiscal() == 0)
        return S_OK;
    // The range runs up to today, so that an invoice issued later than the coupon is found too.
    const _REG_CF_FILTRO_NOTA_FISCALPS filtro{
        .ulChaveCompostaIntegracao = m_cupom->GetRefNotaFiscal(0).GetChaveCompostaIntegracao(),
        .ulDataInicial = m_cupom->GetDataEmissao(),
        .ulDataFinal = CCFDataEx::Hoje().GetData(),
        .cBuscarNFDiferenteVenda = 1,
        .cBuscarMensagensNFe = 1,
        .cBuscarDANFE = 1,
        .cIgnorarDadosCupom = 1};
    CCFArray<CCFDadosNotaFiscal> notas;
    if (const HRESULT hr = GetConexoes()->BuscaListaNotaFiscal(&filtro, &notas); hr < 0)
        return hr;
    // With no match the caller's invoice stays as it came, and the result is still S_OK.
    if (!notas.IsEmpty())
        *nota = notas[0];
    return S_OK;
}
