/*
 * Moves the scale's settings between the combo boxes and the configuration record that the scale's
 * library keeps. BuscaDados fills the controls when the dialog opens; GravaDados collects them,
 * has DadosValidos check them and stores them, for OK as well as for "Aplicar". "Testar" goes past
 * the controls, so a change has to be applied before a test can see it. The connection objects are
 * local to the methods, so no port stays open between two clicks.
 */
#include "ui/devices/balanca/CFConfiguracaoBalancaCaixaDlg.h"

#include "base/money/Moeda.h"
#include "base/text/Mensagens.h"
#include "ui/devices/balanca/CFConexaoBalanca.h"
#include "ui/devices/balanca/MsgBalanca.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr int kMaiorPorta = 255;  // what the stored port number can hold
constexpr int kDecimaisLeitura = 4;

}  // namespace

CCFConfiguracaoBalancaCaixaDlg::CCFConfiguracaoBalancaCaixaDlg(QWidget* pai)
    : CCFDialogEx("Configuração de Balança", pai) {
    Monta(Coluna({Formulario({{"&Marca/Modelo/Protocolo:", Controle(m_modelo, "modelo")},
                              {"&Porta:", Controle(m_porta, "porta")},
                              {"&Bits por Segundo:", Controle(m_bitsPorSegundo, "bitsPorSegundo")},
                              {"Bits de &Dados:", Controle(m_bitsDeDados, "bitsDeDados")},
                              {"P&aridade:", Controle(m_paridade, "paridade")},
                              {"Bits de Pa&rada:", Controle(m_bitsDeParada, "bitsDeParada")},
                              {"T&imeout:", Controle(m_timeout, "timeout")}}),
                  Linha({Espaco(), BotaoOk(), BotaoCancelar(), Botao("Ap&licar", "aplicar", [this] { GravaDados(); }),
                         Botao("&Testar", "testar", [this] { Testar(); })})}));
}

bool CCFConfiguracaoBalancaCaixaDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    // The combos are initialised before BuscaDados sets their values; the stored settings have to
    // come last.
    m_modelo.Inicializa();
    m_porta.Inicializa(true);
    m_bitsPorSegundo.Inicializa();
    m_bitsDeDados.Inicializa();
    m_paridade.Inicializa();
    m_bitsDeParada.Inicializa();
    m_timeout.Inicializa();
    BuscaDados();
    return true;
}

void CCFConfiguracaoBalancaCaixaDlg::BuscaDados() {
    // The record starts zeroed, so a read that fills nothing sets the controls from zeros, with no
    // message at this point.
    REG_PXSCALE_CONFIGURACOES configuracoes{};
    CCFConexaoBalanca().GetConfiguracoes(&configuracoes);
    m_modelo.SetModelo(configuracoes.ulModelo);
    m_porta.SetNumeroPortaCom(configuracoes.ucPorta);
    m_bitsPorSegundo.SetValor(configuracoes.ulBitsPorSegundo);
    m_bitsDeDados.SetValor(configuracoes.usBitsDeDados);
    m_paridade.SetValor(configuracoes.sParidade);
    m_bitsDeParada.SetValor(configuracoes.sBitsDeParada);
    m_timeout.SetValor(configuracoes.usTimeout);
}

bool CCFConfiguracaoBalancaCaixaDlg::GravaDados() {
    REG_PXSCALE_CONFIGURACOES configuracoes{};
    configuracoes.ulModelo = m_modelo.GetModelo();
    const int porta = m_porta.GetNumeroPortaCom();
    // ucPorta is a single byte, so a number outside 1 to 255 becomes 0 instead of being cut: 257
    // would otherwise turn into port 1. DadosValidos reports the 0 as a missing port.
    configuracoes.ucPorta = static_cast<uint8_t>(porta > 0 && porta <= kMaiorPorta ? porta : 0);
    configuracoes.ulBitsPorSegundo = m_bitsPorSegundo.GetValor();
    configuracoes.usBitsDeDados = m_bitsDeDados.GetValor();
    // The blank entries carry -1, which reads back as 65535.
    configuracoes.sParidade = static_cast<int16_t>(m_paridade.GetValor());
    // The cast turns 65535 back into -1, which DadosValidos takes as nothing chosen. 0 stays a
    // valid choice for parity and stop bits, unlike in the other fields.
    configuracoes.sBitsDeParada = static_cast<int16_t>(m_bitsDeParada.GetValor());
    configuracoes.usTimeout = m_timeout.GetValor();
    if (!DadosValidos(configuracoes))
        return false;
    // Storing model 0 marks the scale as not in use, and Testar then refuses to open it.
    configuracoes.ucUtiliza = configuracoes.ulModelo != 0 ? 1 : 0;

    CCFCursorEspera espera;
    CCFConexaoBalanca balanca;
    if (!balanca.SetConfiguracoes(&configuracoes)) {
        // The message number is asked of the same object whose SetConfiguracoes failed.
        ExibeMensagem(balanca.GetCodigoUltimoErro(), kCaixaAviso);
        return false;
    }
    return true;
}

bool CCFConfiguracaoBalancaCaixaDlg::DadosValidos(const REG_PXSCALE_CONFIGURACOES& configuracoes) {
    // Without a model the other fields are not looked at, so the user can store "no scale" and
    // leave the rest blank.
    if (configuracoes.ulModelo == 0)
        return true;
    // The first missing field in the order of the form picks the message: with port 0 and speed 0
    // the user is told of the port alone.
    const NumeroMensagem falha = configuracoes.ucPorta == 0            ? Msg::BalancaSemPorta
                                 : configuracoes.ulBitsPorSegundo == 0 ? Msg::BalancaSemBitsPorSegundo
                                 : configuracoes.usBitsDeDados == 0    ? Msg::BalancaSemBitsDeDados
                                 : configuracoes.sParidade < 0         ? Msg::BalancaSemParidade
                                 : configuracoes.sBitsDeParada < 0     ? Msg::BalancaSemBitsDeParada
                                 : configuracoes.usTimeout == 0        ? Msg::BalancaSemTimeout
                                                                       : 0;
    if (falha == 0)
        return true;
    ExibeMensagem(falha, kCaixaAviso);
    return false;
}

// OK keeps what the user chose, and the dialog stays open when that could not be stored.
void CCFConfiguracaoBalancaCaixaDlg::OnOK() {
    if (GravaDados())
        CCFDialogEx::OnOK();
}

void CCFConfiguracaoBalancaCaixaDlg::Testar() {
    CCFConexaoBalanca balanca;
    REG_PXSCALE_CONFIGURACOES configuracoes{};
    balanca.GetConfiguracoes(&configuracoes);
    if (configuracoes.ucUtiliza != 1) {
        ExibeMensagem(Msg::BalancaNaoConfigurada, kCaixaAviso);
        return;
    }
    // From here on the port may be open; balanca closes it at whichever return is taken.
    if (!balanca.InstanciaBalanca()) {
        ExibeMensagem(Msg::BalancaNaoAberta, kCaixaAviso);
        return;
    }
    REG_PXSCALE_LEITURA leitura{};
    if (!balanca.FazLeitura(&leitura)) {
        ExibeMensagem(Msg::BalancaNaoLeu, kCaixaAviso);
        return;
    }
    ExibeMensagemTexto(kCaixaInformacao, FormataValorDecimais(leitura.vValor, kDecimaisLeitura));
}
