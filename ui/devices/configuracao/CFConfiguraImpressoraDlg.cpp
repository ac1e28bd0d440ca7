/*
 * Lets the user choose the fiscal printer's maker and moves that maker's settings between the
 * controls, the member fields and the place where they are kept. Choosing a maker loads the fields
 * with CarregarDados and then enables the controls that apply to it. OnOK takes the opposite way:
 * controls to fields, maker to the registry, then ValidarConfiguracao writes the settings and
 * tries the printer. The maker has to be stored first, because the later steps open the printer as
 * Fabricante::Configurado, the stored one. Bematech, Elgin and Sweda use an INI file, Daruma and
 * Epson the driver.
 */
#include "ui/devices/configuracao/CFConfiguraImpressoraDlg.h"

#include <QApplication>
#include <QClipboard>

#include "base/IdentidadePAF.h"
#include "base/settings/CFConfiguracaoIniFiles.h"
#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "printer/MsgImpressora.h"
#include "ui/devices/configuracao/MsgConfiguracaoDispositivos.h"
#include "ui/framework/util/Espera.h"

namespace {

using Fabricante = CCFConexaoImpressora::CFFabricanteImpressora;
using Convenio = CCFConexaoImpressora::CFConvenioImpressora;

constexpr char kIniBematech[] = "BemaFI32.ini";
constexpr char kIniSweda[] = "CONVERSOR.ini";
constexpr char kIniElgin[] = "Elgin.ini";
constexpr char kSistema[] = "Sistema";
constexpr char kPortaUSB[] = "USB";
constexpr char kPortaPadrao[] = "DEFAULT";
constexpr char kNomeAplicativo[] = "ZQECF.exe";
constexpr uint16_t kNumeroAplicativo = 24;
constexpr size_t kColunasAplicativo = 48;
// The "on" value of the drawer and log settings, and what OnOK assumes for a control with nothing
// selected.
constexpr uint8_t kLigado = 1;

const char* Liga(bool ligado) {
    return ligado ? "1" : "0";
}

// The installation folder as the makers' libraries take it: with its closing separator.
std::string PastaInstalacao() {
    std::string pasta = GetPathInstalacao();
    // Either separator counts as present. An empty path stays empty, since a lone "/" would name
    // the root folder.
    if (!pasta.empty() && pasta.back() != '/' && pasta.back() != '\\')
        pasta += '/';
    return pasta;
}

// Centred in the printer's columns, the odd space after it.
std::string LinhaAplicativo() {
    const std::string texto = GetIdentificacaoAplicativo();
    // A text that fills the columns or exceeds them is returned whole. Without this test the
    // unsigned subtraction below would wrap to a huge number of blanks for a longer text.
    if (texto.size() >= kColunasAplicativo)
        return texto;
    // A text of 41 characters leaves 7 columns: 7 / 2 gives 3 blanks before it, and the other 4 go
    // after it.
    const size_t antes = (kColunasAplicativo - texto.size()) / 2;
    return std::string(antes, ' ') + texto + std::string(kColunasAplicativo - texto.size() - antes, ' ');
}

// All in one write, or none, which the file object has told the user of. Any later write of the file reads it again and
// so loses the blanks that end some keys; one write keeps them.
bool GravaChaves(std::string_view arquivo, std::vector<platform::IniFile::Entry> chaves) {
    CCFConfiguracaoIniFiles ini;
    ini.Inicializa(arquivo);
    return ini.SetValores(chaves);
}

}  // namespace

CCFConfiguraImpressoraDlg::CCFConfiguraImpressoraDlg(QWidget* pai)
    : CCFDialogEx("Configuração de Impressora Fiscal", pai) {
    m_mfbCheck.setText(u"MFB"_qs);
    m_usbCheck.setText(ParaQt("Utiliza porta USB?"));
    // Qt sends activated and clicked for the user's actions, not for setCurrentIndex or
    // setChecked. Code that changes these controls therefore has to call the handlers itself, as
    // OnInitDialog, OnClickedBtnLimpar and OnSelchangeFabricanteECF do.
    QObject::connect(&m_fabricanteCombo, &QComboBox::activated, [this] { OnSelchangeFabricanteECF(); });
    QObject::connect(&m_usbCheck, &QCheckBox::clicked, [this] { OnClickedChkUtilizaUSB(); });
    Monta(Coluna(
        {Linha({Rotulado("&Fabricante:", Estica(Controle(m_fabricanteCombo, "fabricante"))),
                Controle(m_mfbCheck, "mfb")}),
         Grupo("Configurações", Coluna({Controle(m_usbCheck, "usb"),
                                        Formulario({{"&Porta COM:", Controle(m_portaCombo, "porta")},
                                                    {"&Modo Gaveta:", Controle(m_gavetaCombo, "gaveta")},
                                                    {"&Log:", Controle(m_logCombo, "log")},
                                                    {"Log &Diário:", Controle(m_logDiarioCombo, "logDiario")}})})),
         Linha({Espaco(), BotaoOk(), BotaoCancelar(), Botao("Limp&ar", "limpar", [this] { OnClickedBtnLimpar(); })})}));
}

void CCFConfiguraImpressoraDlg::CarregaMarcas() {
    m_fabricanteCombo.clear();
    for (const auto& [nome, fabricante] : {std::pair{"Bematech", Fabricante::Bematech},
                                           {"Daruma", Fabricante::Daruma},
                                           {"Elgin", Fabricante::Elgin},
                                           {"Epson", Fabricante::Epson},
                                           {"Sweda", Fabricante::Sweda}})
        m_fabricanteCombo.Adiciona(nome, static_cast<uint32_t>(fabricante));
    // Qt selects the first item added to an empty combo; -1 goes back to "no maker chosen", which
    // OnOK refuses.
    m_fabricanteCombo.setCurrentIndex(-1);
}

bool CCFConfiguraImpressoraDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    // The cursor also covers the load of the stored maker, which for Daruma opens the driver.
    CCFCursorEspera espera;
    CarregaMarcas();
    m_portaCombo.Inicializa();
    for (CCFComboLigadoDesligado* combo : {&m_gavetaCombo, &m_logCombo, &m_logDiarioCombo})
        combo->Inicializa();
    m_fabricanteCombo.SelecionaDado(static_cast<uint32_t>(CCFConexaoImpressora::GetRegistryFabricante()));
    OnSelchangeFabricanteECF();
    return true;
}

// Overwrites just the fields that the maker has a setting for. The others keep the value of an
// earlier choice, so what is shown depends on OnSelchangeFabricanteECF disabling and blanking the
// controls that do not apply.
void CCFConfiguraImpressoraDlg::CarregarDados(Fabricante fabricante) {
    switch (fabricante) {
        case Fabricante::Bematech: {
            CCFConfiguracaoIniFiles ini;
            ini.Inicializa(kIniBematech);
            ini.GetValor(kSistema, "Porta", m_porta);
            ini.GetValor(kSistema, "ModoGaveta", m_modoGaveta);
            ini.GetValor(kSistema, "Log", m_log);
            ini.GetValor(kSistema, "LogDiario", m_logDiario);
            break;
        }
        case Fabricante::Daruma: {
            // The driver keeps the configuration; without it there is nothing to read.
            REG_PXPRINT_CONFIG_IMPRESSORA configuracao{};
            // The driver is asked for its configuration only once it could be opened; when either
            // call fails, port and drawer mode keep their earlier values.
            if (m_impressora.InstanciarImpressora(Fabricante::Daruma) && m_impressora.GetConfiguracao(&configuracao)) {
                m_porta = LeCampo(configuracao.szPorta);
                // Only "0" means off; a blank or any other text is read as on.
                m_modoGaveta = LeCampo(configuracao.szModoGaveta) == "0" ? 0 : kLigado;
            }
            break;
        }
        case Fabricante::Elgin: {
            CCFConfiguracaoIniFiles ini;
            ini.Inicializa(kIniElgin);
            ini.GetValor(kSistema, "Porta", m_porta);
            ini.GetValor(kSistema, "MODOGAVETA", m_modoGaveta);
            break;
        }
        case Fabricante::Sweda: {
            CCFConfiguracaoIniFiles ini;
            ini.Inicializa(kIniSweda);
            ini.GetValor(kSistema, "Gaveta", m_modoGaveta);
            ini.GetValor(kSistema, "Log", m_log);
            ini.GetValor(kSistema, "LogDiario", m_logDiario);
            break;
        }
        default: break;
    }
    // The MFB choice comes from the registry whatever the maker, not from the maker's own file.
    m_mfb = CCFConexaoImpressora::GetRegistryConvenioImpressora() == Convenio::Convenio0909;
    // "USB" and "DEFAULT" are words in the place of a COM port. "usb" in any case sets m_usb and
    // empties m_porta; "DEFAULT" just empties it. m_usb has to be worked out before the port is
    // cleared.
    m_usb = IgualSemCaixa(m_porta, kPortaUSB);
    if (m_usb || IgualSemCaixa(m_porta, kPortaPadrao))
        m_porta.clear();
}

void CCFConfiguraImpressoraDlg::MostraLigadoDesligado(CCFComboLigadoDesligado& combo, bool habilitado, uint8_t valor,
                                                      bool desligadoAntes) {
    combo.setEnabled(habilitado);
    if (!habilitado) {
        // A disabled control shows no value at all, so a setting left over from another maker is
        // not displayed.
        combo.setCurrentIndex(-1);
        return;
    }
    // Selects "off" ahead of the real value. This makes a difference only where the second call
    // leaves the selection as it is.
    if (desligadoAntes)
        combo.SetLigado(0);
    combo.SetLigado(valor);
}

void CCFConfiguraImpressoraDlg::OnSelchangeFabricanteECF() {
    const bool escolhido = m_fabricanteCombo.currentIndex() >= 0;
    m_fabricante =
        escolhido ? static_cast<Fabricante>(m_fabricanteCombo.GetDadoSelecionado()) : Fabricante::Configurado;
    // With no maker chosen nothing is loaded and the fields stay as they are; OnClickedBtnLimpar
    // empties them before it comes here.
    if (escolhido)
        CarregarDados(m_fabricante);
    m_usbCheck.setEnabled(true);
    m_usbCheck.setChecked(m_usb);
    // Run by hand because setChecked does not raise clicked. It decides whether the port combo is
    // enabled, and the maker's rules below may then override it, so it must come before them.
    OnClickedChkUtilizaUSB();

    const bool bematech = m_fabricante == Fabricante::Bematech;
    const bool daruma = m_fabricante == Fabricante::Daruma;
    const bool elgin = m_fabricante == Fabricante::Elgin;
    const bool sweda = m_fabricante == Fabricante::Sweda;
    m_mfbCheck.setEnabled(bematech);
    m_mfbCheck.setChecked(bematech && m_mfb);
    if (bematech || daruma || elgin) {
        m_portaCombo.SetPorta(m_porta);
        // With USB m_porta is empty, and whatever SetPorta selected for it is removed again.
        if (m_usb)
            m_portaCombo.setCurrentIndex(-1);
    } else {
        // Epson, Sweda and "no maker" have no port to choose here, so this undoes what the USB
        // handler has just enabled.
        m_usbCheck.setEnabled(false);
        m_usbCheck.setChecked(false);
        m_portaCombo.setEnabled(false);
        m_portaCombo.setCurrentIndex(-1);
    }
    MostraLigadoDesligado(m_gavetaCombo, bematech || daruma || elgin || sweda, m_modoGaveta, !sweda);
    MostraLigadoDesligado(m_logCombo, bematech || daruma || sweda, m_log, !sweda);
    MostraLigadoDesligado(m_logDiarioCombo, bematech || sweda, m_logDiario, !sweda);
}

// USB and a COM port exclude each other. Ticking the box blanks the port; unticking it only
// enables the combo again, and the user has to pick a port anew.
void CCFConfiguraImpressoraDlg::OnClickedChkUtilizaUSB() {
    const bool usb = m_usbCheck.isChecked();
    m_portaCombo.setEnabled(!usb);
    if (usb)
        m_portaCombo.setCurrentIndex(-1);
}

// Returns false so that a caller can report and fail in one statement. The focus goes back to the
// maker, ready for another try.
bool CCFConfiguraImpressoraDlg::Falhou(NumeroMensagem mensagem) {
    ExibeMensagem(mensagem, kCaixaAviso);
    m_fabricanteCombo.setFocus(Qt::OtherFocusReason);
    return false;
}

void CCFConfiguraImpressoraDlg::OnOK() {
    CCFCursorEspera espera;
    if (m_fabricanteCombo.currentIndex() < 0) {
        Falhou(Msg::FabricanteNaoEscolhido);
        return;
    }
    m_fabricante = static_cast<Fabricante>(m_fabricanteCombo.GetDadoSelecionado());
    m_mfb = m_mfbCheck.isChecked();
    m_usb = m_usbCheck.isChecked();
    const auto ligado = [](CCFComboLigadoDesligado& combo) {
        // A negative value means that nothing is selected, as in a disabled combo, and is taken as
        // on. For Elgin this makes m_log and m_logDiario 1, but GravaElgin writes neither.
        const int valor = combo.GetLigado();
        return static_cast<uint8_t>(valor < 0 ? kLigado : valor);
    };
    m_modoGaveta = ligado(m_gavetaCombo);
    m_log = ligado(m_logCombo);
    m_logDiario = ligado(m_logDiarioCombo);
    // From here on the word "USB" stands in m_porta like a port name, and the writers pass it on
    // unchanged.
    m_porta = m_usb ? std::string(kPortaUSB) : m_portaCombo.GetPorta();

    // Both values must be in the registry before ValidarConfiguracao, which opens the printer of
    // the stored maker. If the maker cannot be stored, the second write is not tried.
    if (!CCFConexaoImpressora::SetRegistryFabricante(m_fabricante) ||
        !CCFConexaoImpressora::SetRegistyConvenioImpressora(m_mfb ? Convenio::Convenio0909 : Convenio::Padrao)) {
        Falhou(Msg::FabricanteNaoGravado);
        return;
    }
    if (ValidarConfiguracao())
        CCFDialogEx::OnOK();
}

bool CCFConfiguraImpressoraDlg::GravaBematech() {
    // Porta may hold the word "USB", which CarregarDados turns back into the check box on the next
    // load. The MFB choice goes out here as ProtocoloUnico, but the dialog reads it back from the
    // registry, where OnOK has put it, so the two must be kept in step.
    return GravaChaves(kIniBematech,
                       {
                           {kSistema, "Porta", m_porta},
                           {kSistema, "Path", PastaInstalacao()},
                           {kSistema, "ControlePorta", "0"},
                           {kSistema, "ModoGaveta", std::to_string(m_modoGaveta)},
                           {kSistema, "Log", std::to_string(m_log)},
                           {kSistema, "LogDiario", std::to_string(m_logDiario)},
                           {kSistema, "CalculoIcmsCupom", "1"},
                           {kSistema, "ProtocoloUnico", Liga(m_mfb)},
                           {kSistema, "CrLfVinculado", "0"},
                           {kSistema, "CrLfGerencial", "0"},
                           {"SoftwareHouse", "NumeroAplicativo", std::to_string(kNumeroAplicativo)},
                           {"SoftwareHouse", "CNPJ", GetCNPJDesenvolvedora()},
                           {"SoftwareHouse", "IE", ""},
                           {"SoftwareHouse", "IM", GetInscricaoMunicipalDesenvolvedora()},
                           {"SoftwareHouse", "RazaoSocial", RemoveAcentos(GetRazaoSocialDesenvolvedora())},
                           {"SoftwareHouse", "NomeAplicativo", kNomeAplicativo},
                           {"SoftwareHouse", "Versao", GetVersaoPAF()},
                           {"MFD", "Impressora", "1"},
                           {"MFD", "StatusErro", "1"},
                           {"MFD", "TimeOutZ", "99"},
                       });
}

// A line of an INI file cannot carry a line break, so the identification line ends where its line does.
bool CCFConfiguraImpressoraDlg::GravaSweda() {
    // No port is written for this maker, in line with its disabled port controls. The drawer key
    // is "Gaveta" here, not "ModoGaveta" as for Bematech, and CarregarDados reads it under the
    // same name.
    return GravaChaves(kIniSweda, {
                                      {kSistema, "Path", PastaInstalacao()},
                                      {kSistema, "PathMFD", PastaInstalacao()},
                                      {kSistema, "Gaveta", std::to_string(m_modoGaveta)},
                                      {kSistema, "Log", std::to_string(m_log)},
                                      {kSistema, "LogDiario", std::to_string(m_logDiario)},
                                      {kSistema, "Espiao", "0"},
                                      {kSistema, "Zaut", "0"},
                                      {kSistema, "TextoRapido", "1"},
                                      {kSistema, "Aplicativo", LinhaAplicativo()},
                                  });
}

// Two of the keys end in a blank, which the maker's library expects.
bool CCFConfiguraImpressoraDlg::GravaElgin() {
    // CarregarDados reads back Porta and MODOGAVETA from this list; a key renamed here has to be
    // renamed there too.
    return GravaChaves(kIniElgin, {
                                      {kSistema, "Porta", m_porta},
                                      {kSistema, "HabilitaICMSCupom ", "1"},
                                      {kSistema, "Sangria ", "1"},
                                      {kSistema, "Suprimento", "0"},
                                      {kSistema, "MODOGAVETA", std::to_string(m_modoGaveta)},
                                  });
}

// The driver of the stored maker keeps these settings, so it is made first. A driver whose port does not open yet still
// takes them, since they may be what opens it; without any driver they cannot be written.
NumeroMensagem CCFConfiguraImpressoraDlg::GravaDriver(bool vazia) {
    const bool aberta = m_impressora.InstanciarImpressora(Fabricante::Configurado);
    REG_PXPRINT_CONFIG_IMPRESSORA configuracao{};
    // With vazia, as for Epson, the record goes to the driver zeroed, without port or drawer mode.
    if (!vazia) {
        // An empty port is sent as "DEFAULT", which CarregarDados maps back to an empty one. A
        // longer name is cut to its first 9 characters.
        GravaCampo(configuracao.szPorta, m_porta.empty() ? std::string(kPortaPadrao) : Esquerda(m_porta, 9));
        GravaCampo(configuracao.szModoGaveta, Liga(m_modoGaveta != 0));
    }
    // SetConfiguracao alone decides the outcome. Whether the printer opened before only selects
    // the message for a failure.
    if (m_impressora.SetConfiguracao(configuracao))
        return 0;
    return aberta ? Msg::ConfiguracaoFabricanteNaoGravada : Msg::ImpressoraNaoConfigurada;
}

NumeroMensagem CCFConfiguraImpressoraDlg::GravaConfiguracaoFabricante() {
    // The INI writers answer with a bool, GravaDriver with a message number; this brings the
    // former to the same form, where 0 means written.
    const auto comoMensagem = [](bool gravou) { return gravou ? 0 : Msg::ConfiguracaoFabricanteNaoGravada; };
    switch (m_fabricante) {
        case Fabricante::Bematech: return comoMensagem(GravaBematech());
        case Fabricante::Daruma: return GravaDriver(false);
        case Fabricante::Elgin: return comoMensagem(GravaElgin());
        case Fabricante::Epson: return GravaDriver(true);
        case Fabricante::Sweda: return comoMensagem(GravaSweda());
        // The five makers of CarregaMarcas have their own cases; this one catches Configurado and
        // values outside the list.
        default: return Msg::ConfiguracaoFabricanteNaoGravada;
    }
}

// Each step needs the one before it: the settings must be written before the printer is opened,
// and the printer must be open before its state and serial number can be read. The first failure
// ends the sequence, and what was stored up to then remains stored.
bool CCFConfiguraImpressoraDlg::ValidarConfiguracao() {
    if (const NumeroMensagem falha = GravaConfiguracaoFabricante(); falha != 0)
        return Falhou(falha);
    // For Daruma and Epson this is the second opening. GravaDriver tolerates a failed one, since
    // the new settings were not yet in place; here it has to succeed.
    if (!m_impressora.InstanciarImpressora(Fabricante::Configurado))
        return Falhou(Msg::ImpressoraNaoConfigurada);
    REG_PXPRINT_STATUS_IMPRESSORA estado{};
    if (!m_impressora.VerificaEstadoImpressora(&estado))
        return Falhou(Msg::EstadoImpressoraNaoLido);
    std::string serie;
    if (!m_impressora.NumeroSerie(serie))
        return Falhou(Msg::NumeroSerieNaoLido);
    // The serial number has to be stored before it is copied and announced, so the success message
    // never appears for a number that was not kept.
    if (!CCFConexaoImpressora::SetRegistyNumeroSerie(serie))
        return Falhou(Msg::NumeroSerieNaoGravado);
    CarregarAreaTransferencia(serie);
    ExibeMensagemTexto(kCaixaInformacao, "A configuração da impressora foi realizada com sucesso.\n\n\n" +
                                             Formata("Número de série da impressora fiscal: %s\n\n\n", serie) +
                                             "Conteúdo disponível na área de transferência.");
    return true;
}

void CCFConfiguraImpressoraDlg::CarregarAreaTransferencia(const std::string& texto) {
    QApplication::clipboard()->setText(ParaQt(texto));
}

// The maker's INI file or driver settings are not touched; only the fields, the controls and the
// registry entry are reset.
void CCFConfiguraImpressoraDlg::OnClickedBtnLimpar() {
    m_fabricante = Fabricante::Configurado;
    m_mfb = m_usb = false;
    m_porta.clear();
    m_modoGaveta = m_log = m_logDiario = 0;
    CCFConexaoImpressora::SetRegistryFabricante(Fabricante::Configurado);
    m_fabricanteCombo.setCurrentIndex(-1);
    // Index -1 and the emptied fields make this call load nothing and blank the controls.
    OnSelchangeFabricanteECF();
    // The caller sees a cancelled dialog, although the registry has been written to already.
    EndDialog(IDCANCEL);
}
