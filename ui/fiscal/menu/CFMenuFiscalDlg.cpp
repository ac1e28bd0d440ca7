/*
 * Shows the fiscal menu as a list and runs the function chosen. Each row of kItens pairs a text
 * with a method, and the row's index travels in the list item to OnOK, which calls the method
 * through ChaveFuncaoMenuFiscal and closes the menu when it returns true. Functions that use the
 * printer go through ConectaECF first and share m_acesso, which is either lent by a caller or made
 * at the first need. Several functions first ask the user to accept working on local data.
 */
#include "ui/fiscal/menu/CFMenuFiscalDlg.h"

#include <QFont>
#include <QScrollBar>

#include "base/text/Campos.h"
#include "data/access/CFBufferDados.h"
#include "fiscal/paf/CFGeradorRelGerIdentificacaoPAFECF.h"
#include "fiscal/paf/MsgPAF.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/ecf/CFControleArquivosECF.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "ui/fiscal/menu/AcessoMenuFiscal.h"
#include "ui/fiscal/menu/CFEnvioFiscoDlg.h"
#include "ui/fiscal/menu/CFMenuFiscalLeituraMemoriaFiscalDlg.h"
#include "ui/fiscal/menu/CFMenuFiscalMFDDlg.h"
#include "ui/fiscal/menu/CFMenuFiscalRegistrosPAFDlg.h"
#include "ui/fiscal/menu/CFMenuFiscalVendasIdentificadasDlg.h"
#include "ui/fiscal/menu/CFMenuFiscalVendasPeriodoDlg.h"
#include "ui/fiscal/menu/CFRelatorioCotepe1704Dlg.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"
#include "ui/sale/util/CFControleSincronizacao.h"

namespace {

constexpr int32_t kLocalAcessoNaoIniciado = 383406;
constexpr int32_t kComponenteMenuFiscal = 1151;
constexpr uint16_t kOperacaoIdentificacaoPAF = 32;
constexpr std::string_view kFuncaoNaoIdentificada = "** Função não Identificada **";
// Of the list's letters; in points it would grow with the screen's resolution.
constexpr int kAlturaFontePixels = 24;

}  // namespace

// The position of a row is its function's number: it is stored in the list item, and
// GetNomeFuncaoMenuFiscal is also called with named constants such as LeituraMemoriaFiscal. A row
// that is added or moved must keep in step with those constants.
const CCFMenuFiscalDlg::ItemMenuFiscal CCFMenuFiscalDlg::kItens[kQuantidadeFuncoes] = {
    {"LX", &CCFMenuFiscalDlg::ChamaLeituraX},
    {"LMF", &CCFMenuFiscalDlg::ChamaLeituraMemoriaFiscal},
    {"Arq. MF", &CCFMenuFiscalDlg::ChamaArqMF},
    {"Arq. MFD", &CCFMenuFiscalDlg::ChamaArqMFD},
    {"Arq. AC 17/04", &CCFMenuFiscalDlg::ChamaArqAtoCotepe1704},
    {"Identificação do PAF-ECF", &CCFMenuFiscalDlg::ChamaIdentificacaoPAF},
    {"Vendas do Período", &CCFMenuFiscalDlg::ChamaVendasPeriodo},
    {"Tab. Índice Técnico Produção", &CCFMenuFiscalDlg::ChamaTabIndiceTecnicoProducao},
    {"Parâmetros de Configuração", &CCFMenuFiscalDlg::ChamaParametrosConfiguracao},
    {"Registros PAF-ECF", &CCFMenuFiscalDlg::ChamaRegistrosPAF},
    {"Espelho MFD", &CCFMenuFiscalDlg::ChamaEspelhoMFD},
    {"Envio ao FISCO-REDUÇÃO Z", &CCFMenuFiscalDlg::ChamaEnvioFiscoReducaoZ},
    {"Envio ao FISCO-ESTOQUE", &CCFMenuFiscalDlg::ChamaEnvioFiscoEstoque},
    {"Vendas Identificadas pelo CPF/CNPJ", &CCFMenuFiscalDlg::ChamaVendasIdentificadas},
};

CCFMenuFiscalDlg::CCFMenuFiscalDlg() : CCFDialogEx("Menu Fiscal") {
    SetPodeAcessarMenuFiscal(false);
    QFont fonte(u"Arial"_qs);
    fonte.setPixelSize(kAlturaFontePixels);
    m_lista.setFont(fonte);
    m_lista.setSortingEnabled(false);
    Monta(Coluna({Estica(Controle(m_lista, "funcoes")), BotoesOkCancelar()}));
    // A double click takes the same path as Enter and the OK button, so the three can't differ in
    // what they run or when the menu closes.
    QObject::connect(&m_lista, &QListWidget::itemDoubleClicked, [this] { OnOK(); });
}

// The access object that the menu made goes before the connection that it borrowed.
CCFMenuFiscalDlg::~CCFMenuFiscalDlg() = default;

// Borrows the caller's access, which must outlive its use here, and first destroys the menu's own,
// if it made one. After a null, the next ConectaECF makes a new one.
void CCFMenuFiscalDlg::SetAcessoECF(CCFAcessoECF* acesso) {
    m_acessoProprio.reset();
    m_acesso = acesso;
}

// Also gives a text for an index outside the table, so a caller needs no check of its own; 0 gives
// "LX" and -1 the text for an unidentified function.
std::string CCFMenuFiscalDlg::GetNomeFuncaoMenuFiscal(int indice) {
    if (indice < 0 || indice >= kQuantidadeFuncoes)
        return std::string(kFuncaoNaoIdentificada);
    return kItens[indice].texto;
}

// True means that the menu may close, which covers a function that the user declined as well as
// one carried out; false keeps the menu open for another choice.
bool CCFMenuFiscalDlg::ChaveFuncaoMenuFiscal(int indice) {
    if (indice < 0 || indice >= kQuantidadeFuncoes)
        return false;
    return (this->*kItens[indice].chamada)();
}

// Returns once the menu has closed. No access is lent here, so the menu makes its own when a
// function first needs the printer, and destroys it on leaving.
void CCFMenuFiscalDlg::Abre(CCFBaseParaRotinas& origem) {
    CCFMenuFiscalDlg menu;
    menu.InicializaDlgCom(origem, false);
    menu.DoModal();
}

bool CCFMenuFiscalDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    // Emptied first, so that opening the same object again doesn't list each function twice.
    m_lista.clear();
    for (int indice = 0; indice < kQuantidadeFuncoes; ++indice) {
        auto* const item = CriaParaQt<QListWidgetItem>(ParaQt(kItens[indice].texto));
        // OnOK reads the function's number from here, not from the row's text or place in the
        // list.
        item->setData(Qt::UserRole, indice);
        m_lista.addItem(item);
    }
    m_lista.setCurrentRow(0);
    // Every line shows whole, without scrolling, in the large font.
    const int moldura = 2 * m_lista.frameWidth();
    // The width also leaves room for a vertical scroll bar. For the height, 14 rows of 30 pixels
    // and a frame of 1 give 30 * 14 + 2 = 422.
    m_lista.setMinimumSize(m_lista.sizeHintForColumn(0) + moldura + m_lista.verticalScrollBar()->sizeHint().width(),
                           m_lista.sizeHintForRow(0) * m_lista.count() + moldura);
    // A menu opened again comes back to its list, whatever had the focus when it closed.
    m_lista.setFocus(Qt::OtherFocusReason);
    // False goes with the focus having been set here by hand, as in the convention of MFC's
    // OnInitDialog.
    return false;
}

// A plain Enter on the list runs the chosen function and is reported as handled, so that it isn't
// acted on twice. Enter with a modifier, and keys in other controls, take the base's path.
bool CCFMenuFiscalDlg::PreTrataTecla(const MensagemTecla& mensagem) {
    if (mensagem.controle == &m_lista && mensagem.tecla == Tecla::Enter && mensagem.modificadores == 0) {
        OnOK();
        return true;
    }
    return CCFDialogEx::PreTrataTecla(mensagem);
}

void CCFMenuFiscalDlg::OnOK() {
    const QListWidgetItem* const escolhido = m_lista.currentItem();
    // In a Qt list the current item can be unselected, so both are checked: nothing runs unless a
    // row is visibly chosen.
    if (escolhido && escolhido->isSelected() && ChaveFuncaoMenuFiscal(escolhido->data(Qt::UserRole).toInt()))
        EndDialog(IDOK);
}

bool CCFMenuFiscalDlg::ConfirmaDadosLocais() {
    // The question is asked only on a local connection; elsewhere the answer is true at once. Any
    // answer but Sim counts as a refusal.
    return !GetConexoes()->EhConexaoLocal() || ExibeMensagem(Msg::ConfirmaDadosLocais, kCaixaPergunta) == Resposta::Sim;
}

bool CCFMenuFiscalDlg::InicializaConexaoECF() {
    return ConectaECF(false);
}

// The wait cursor lasts only for the connection and is gone by the time the caller opens its
// dialog.
bool CCFMenuFiscalDlg::InicializaConexaoECFEsperando() {
    const CCFCursorEspera espera;
    return InicializaConexaoECF();
}

// Returns a copy of the printer's record, or nothing when the printer can't be used. It shows no
// message, because the sendings to the tax office can go on without a printer, with the fields
// left for the user to fill.
std::optional<CCFDadosEmissorECF> CCFMenuFiscalDlg::EmissorConectado() {
    const CCFCursorEspera espera;
    if (!VerificaConexaoECF())
        return std::nullopt;
    return *m_acesso->GetDadosEmissorECF();
}

// Hands over the connection before the dialog is initialized with the menu's company, user and
// session. It is apart from Executa because some dialogs need a step between this and DoModal.
void CCFMenuFiscalDlg::Prepara(CCFDialogEx& dialogo) {
    dialogo.SetConexoes(GetConexoes());
    dialogo.InicializaDlgSemDoModal(GetEmpresa(), GetUsuario(), GetNumeroSessao(), false);
}

bool CCFMenuFiscalDlg::Executa(CCFDialogEx& dialogo) {
    Prepara(dialogo);
    return dialogo.DoModal() == IDOK;
}

// The dialog is built only after the user accepts the local data. Refusing, cancelling and
// confirming all return true, so the menu closes in each case.
template <class Dialogo>
bool CCFMenuFiscalDlg::ExecutaComDadosLocais() {
    if (!ConfirmaDadosLocais())
        return true;
    Dialogo dialogo;
    Executa(dialogo);
    return true;
}

// The silent form of InicializaConexaoECF: the same steps and checks, with the outcome told only
// by the result.
bool CCFMenuFiscalDlg::VerificaConexaoECF() {
    return ConectaECF(true);
}

// Makes the printer ready in a fixed order: get an access, start it, open the printer, apply the
// rules of use, then check the serial number and the grand total. The later steps rely on the
// printer data that the earlier ones obtain. The first step that fails ends the method with false,
// and `silencioso` decides whether the user is told why.
bool CCFMenuFiscalDlg::ConectaECF(bool silencioso) {
    if (!m_acesso) {
        m_acessoProprio = std::make_unique<CCFAcessoECF>();
        m_acesso = m_acessoProprio.get();
    }
    // Starting happens once for each access, while the opening and the checks below run on every
    // call, so a printer switched off or exchanged between two functions is noticed.
    if (!m_acesso->EstaInicializado()) {
        m_acesso->SetConexoes(GetConexoes());
        if (const HRESULT hr = m_acesso->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); Failed(hr)) {
            // A silent call takes a failed start as no printer; otherwise the failure goes to
            // ErroFatal.
            if (silencioso)
                return false;
            ErroFatal(hr, kLocalAcessoNaoIniciado, kComponenteMenuFiscal);
        }
    }
    if (!m_acesso->InicializaAcesso(false, true)) {
        if (!silencioso)
            ExibeMensagem(Msg::ImpressoraFiscalNaoConectada, kCaixaAviso);
        return false;
    }
    // The access object keeps its reasons in its own connection, which need not be the menu's.
    if (!m_acesso->AplicarConsistenciasUtilizacao(false))
        return silencioso ? false : ExibeUltimoErro(*m_acesso);
    // The grand total is checked only when the serial number was accepted; both refusals share one
    // message.
    if (!m_acesso->ValidaNumeroSeriePAF(m_acesso->GetDadosEmissorECF()->GetNumeroSerial()) ||
        !m_acesso->ValidaTotalizadorGeralPAF(nullptr)) {
        if (!silencioso)
            ExibeMensagem(Msg::ECFNaoAutorizadoPAF, kCaixaInformacao);
        return false;
    }
    return true;
}

bool CCFMenuFiscalDlg::ChamaLeituraX() {
    const CCFCursorEspera espera;
    if (!InicializaConexaoECF())
        return false;
    // The reason is read from the access, whose connection may differ from the menu's.
    // ExibeUltimoErro returns false, so the menu stays open.
    if (!m_acesso->LeituraX())
        return ExibeUltimoErro(*m_acesso);
    ExibeMensagem(Msg::LeituraXEmitida, kCaixaInformacao);
    return true;
}

bool CCFMenuFiscalDlg::ChamaLeituraMemoriaFiscal() {
    if (!InicializaConexaoECFEsperando())
        return false;
    CCFMenuFiscalLeituraMemoriaFiscalDlg leitura;
    // The screen works on the menu's access, already connected above, instead of opening another.
    leitura.SetAcessoECF(m_acesso);
    leitura.SetTitulo("Menu Fiscal - " + GetNomeFuncaoMenuFiscal(LeituraMemoriaFiscal));
    Executa(leitura);
    return true;
}

bool CCFMenuFiscalDlg::ChamaArqMF() {
    return GeraArquivoMemoria(false);
}

bool CCFMenuFiscalDlg::ChamaArqMFD() {
    return GeraArquivoMemoria(true);
}

// Shared by the two memory files, with `mfd` choosing which one is asked of the printer. The
// printer is connected before the question, so the user isn't asked to confirm something that
// can't start; answering no returns true and closes the menu with no file made.
bool CCFMenuFiscalDlg::GeraArquivoMemoria(bool mfd) {
    const CCFCursorEspera espera;
    if (!InicializaConexaoECF())
        return false;
    if (ExibeMensagem(Msg::ConfirmaArquivoMemoria, kCaixaPergunta) != Resposta::Sim)
        return true;
    CCFControleArquivosECF arquivos(*m_acesso);
    arquivos.SetAssinar(true);
    // The file control works on the access's connection, which is why the failures below are read
    // from there and not from the menu's.
    arquivos.SetConexoes(m_acesso->GetConexoes());
    if (const HRESULT hr = arquivos.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); Failed(hr)) {
        const CCFDadosErro& erro = *m_acesso->GetConexoes()->GetUltimoErro();
        ErroFatal(hr, static_cast<int32_t>(erro.GetCodigoErro()), static_cast<int32_t>(erro.GetCodigoServidor()));
    }
    std::string arquivo;
    if (!(mfd ? arquivos.GeraArquivoMFDBinario(arquivo) : arquivos.GeraArquivoMFBinario(arquivo)))
        return ExibeUltimoErro(*m_acesso);
    // The file already exists at this point, but without its signature it is reported as not
    // generated and its name isn't shown.
    if (!CCFGeradorArquivo::GerarAssinaturaEAD(arquivo, true)) {
        ExibeMensagem(Msg::ArquivoFiscalNaoGerado, kCaixaAviso);
        return false;
    }
    ExibeMensagemFormatada(Msg::ArquivoGeradoEm, kCaixaInformacao, arquivo);
    return true;
}

bool CCFMenuFiscalDlg::ChamaArqAtoCotepe1704() {
    if (!InicializaConexaoECFEsperando())
        return false;
    CCFRelatorioCotepe1704Dlg relatorio;
    // The screen opens an access of its own through the function passed here; the menu's
    // connection above serves to stop early, with its own message, when the printer can't be used.
    return AbreDialogoArquivos(relatorio, [&] {
        relatorio.SetMenuFiscal(true);
        return relatorio.InstanciaAcessoECF(false);
    });
}

bool CCFMenuFiscalDlg::ChamaEspelhoMFD() {
    if (!InicializaConexaoECFEsperando())
        return false;
    CCFMenuFiscalMFDDlg espelho;
    return AbreDialogoArquivos(espelho, [&] { return espelho.InstanciaAcessoECF(false); });
}

// The order matters: the dialog gets its connection and session from Prepara before
// `instanciaAcesso` uses them to open the printer. If that fails the dialog isn't shown and the
// menu stays; once shown, the result is true however it is closed.
bool CCFMenuFiscalDlg::AbreDialogoArquivos(CCFDialogEx& dialogo, const std::function<bool()>& instanciaAcesso) {
    Prepara(dialogo);
    if (!instanciaAcesso()) {
        ExibeMensagem(Msg::ImpressoraFiscalNaoConectada, kCaixaAviso);
        return false;
    }
    dialogo.DoModal();
    return true;
}

bool CCFMenuFiscalDlg::ChamaIdentificacaoPAF() {
    if (!ConfirmaDadosLocais())
        return true;
    const CCFCursorEspera espera;
    if (!InicializaConexaoECF())
        return false;
    // Asked before the report is built, so that no work is done for a printer that can't take it
    // now.
    if (!m_acesso->PodeEmitirRelatorioGerencial())
        return ExibeUltimoErro(*m_acesso);
    CCFGeradorRelGerIdentificacaoPAFECF gerador;
    gerador.SetConexoes(GetConexoes());
    CCFGeradorRelGer::Trechos linhas;
    // The generator works on the menu's connection, so its reason is read from the generator,
    // while a failure to print is read from the access. The report is for the connected printer's
    // branch, not one that the user types.
    if (Failed(gerador.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao())) ||
        !gerador.GerarRelatorio(m_acesso->GetDadosEmissorECF()->GetPonteiroFilial(), &linhas))
        return ExibeUltimoErro(gerador);
    if (!m_acesso->ImprimirRelatorioGerencial(linhas, kOperacaoIdentificacaoPAF,
                                              CFTipoRelatorioGerencial::IdentificacaoPAF))
        return ExibeUltimoErro(*m_acesso);
    return true;
}

// Needs neither printer nor data: the function consists of its message, and the menu then closes.
bool CCFMenuFiscalDlg::ChamaTabIndiceTecnicoProducao() {
    ExibeMensagem(Msg::SemIndiceTecnicoProducao, kCaixaAviso);
    return true;
}

bool CCFMenuFiscalDlg::ChamaParametrosConfiguracao() {
    ExibeMensagem(Msg::AvisoParametrosConfiguracao, kCaixaAviso);
    const CCFCursorEspera espera;
    if (!InicializaConexaoECF())
        return false;
    // The second call runs only if the first allows the report; either one leaves its reason in
    // the access.
    if (!m_acesso->PodeEmitirRelatorioGerencial() || !m_acesso->ImprimeParametrizacao())
        return ExibeUltimoErro(*m_acesso);
    ExibeMensagem(Msg::ParametrosConfiguracaoImpressos, kCaixaInformacao);
    return true;
}

bool CCFMenuFiscalDlg::ChamaEnvioFiscoReducaoZ() {
    if (!ConfirmaDadosLocais())
        return true;
    // May be empty, and the function still goes on: the dialog then opens with positions 0, and
    // OnOK there asks for the printer.
    const std::optional<CCFDadosEmissorECF> emissor = EmissorConectado();
    CCFControleSincronizacao sincronizacao;
    if (Failed(sincronizacao.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao())))
        return false;
    const bool local = GetConexoes()->EhConexaoLocal();
    // The files that this terminal made must reach the server before it sends them.
    if (local && Failed(sincronizacao.TransferirArquivosFISCO())) {
        ExibeMensagem(Msg::EnvioFiscoNaoConcluido, kCaixaAviso);
        sincronizacao.Finaliza();
        return false;
    }
    // The dialog ends before any result is shown, and the synchronization stays open around it
    // because its last step depends on the user's OK.
    CCFEnvioFiscoDlg envio;
    const bool confirmado = AbreEnvioFisco(envio, CCFEnvioFiscoDlg::Modo::ReducaoZ, emissor);
    // Only a local terminal with a known printer brings over the last CRZ sent, for that printer's
    // serial number. This runs after any OK, also when the sending didn't conclude, since some
    // reductions may have gone.
    if (confirmado && local && emissor)
        sincronizacao.TransferirCRZEnvioFISCO(emissor->GetNumeroSerial());
    sincronizacao.Finaliza();
    if (!confirmado)
        return true;
    // The reductions that went, and where their files now lie, also those of a sending refused half way.
    if (const auto& enviadas = envio.GetReducoesEnviadas(); enviadas) {
        const auto crz = [](uint32_t numero) { return FormataInteiroCampo(numero, 4, true); };
        if (enviadas->primeiroCRZ == enviadas->ultimoCRZ)
            ExibeMensagemFormatada(Msg::ArquivoRDZEnviadoFisco, kCaixaInformacao, crz(enviadas->ultimoCRZ),
                                   enviadas->numeroSerial, enviadas->local);
        else
            ExibeMensagemFormatada(Msg::ArquivosRDZEnviadosFisco, kCaixaInformacao, crz(enviadas->primeiroCRZ),
                                   crz(enviadas->ultimoCRZ), enviadas->numeroSerial, enviadas->local);
    }
    // Concluded covers both files sent and nothing pending; otherwise the warnings follow and the
    // menu stays open.
    if (envio.GetConcluido())
        return true;
    return ExibePendencias(emissor.has_value(), &CCFAcessoECF::VerificaPendenciasEnvioRDZ);
}

// Follows the path of the Z reductions without the synchronization steps: the connected printer
// serves here to suggest its branch, and later to look up what is still pending.
bool CCFMenuFiscalDlg::ChamaEnvioFiscoEstoque() {
    if (!ConfirmaDadosLocais())
        return true;
    const std::optional<CCFDadosEmissorECF> emissor = EmissorConectado();
    CCFEnvioFiscoDlg envio;
    if (!AbreEnvioFisco(envio, CCFEnvioFiscoDlg::Modo::Estoque, emissor))
        return true;
    // The months that went, and where their files now lie, also those of a sending refused half way.
    if (const auto& enviado = envio.GetEstoqueEnviado(); enviado) {
        // Drops the day and its slash: 20240501 reads "01/05/2024" and leaves "05/2024". Sending
        // May to July thus shows "05/2024 a 07/2024", and a single month shows alone.
        const auto mes = [](uint32_t data) { return CCFDataEx(data).GetData("/").substr(3); };
        const std::string meses = enviado->primeiroMes == enviado->ultimoMes
                                      ? mes(enviado->ultimoMes)
                                      : mes(enviado->primeiroMes) + " a " + mes(enviado->ultimoMes);
        ExibeMensagemFormatada(Msg::ArquivoEstoqueEnviadoFisco, kCaixaInformacao, meses, enviado->local);
    }
    if (envio.GetConcluido())
        return true;
    return ExibePendencias(emissor.has_value(), &CCFAcessoECF::VerificaPendenciasEnvioEstoque);
}

// Without a known printer both positions are 0, which leaves the fields empty for the user. They
// must be set before Executa, as the dialog reads them when it opens.
bool CCFMenuFiscalDlg::AbreEnvioFisco(CCFEnvioFiscoDlg& envio, CCFEnvioFiscoDlg::Modo modo,
                                      const std::optional<CCFDadosEmissorECF>& emissor) {
    envio.SetModo(modo);
    envio.SetPonteiroFilial(emissor ? emissor->GetPonteiroFilial() : 0);
    envio.SetPonteiroECF(emissor ? emissor->GetPonteiroECF() : 0);
    return Executa(envio);
}

// Warns that the sending didn't conclude, then adds what `verifica` reports about pending files,
// or the error left in the access when there is no such text. When `conhecido` is false it stops
// after the first warning, because the access may not be ready to be asked. The result is false in
// every case, for `return`.
bool CCFMenuFiscalDlg::ExibePendencias(bool conhecido, bool (CCFAcessoECF::*verifica)(std::string&)) {
    ExibeMensagem(Msg::EnvioFiscoNaoConcluido, kCaixaAviso);
    if (!conhecido)
        return false;
    std::string aviso;
    (m_acesso->*verifica)(aviso);
    if (!aviso.empty())
        ExibeMensagemTexto(kCaixaAviso, aviso);
    else if (m_acesso->GetConexoes()->GetUltimoErro()->GetCodigoErro() != 0)
        ExibeUltimoErro(*m_acesso);
    return false;
}

bool CCFMenuFiscalDlg::ChamaVendasIdentificadas() {
    return ExecutaComDadosLocais<CCFMenuFiscalVendasIdentificadasDlg>();
}

// Like the identified sales, this opens without connecting the printer from the menu.
bool CCFMenuFiscalDlg::ChamaVendasPeriodo() {
    return ExecutaComDadosLocais<CCFMenuFiscalVendasPeriodoDlg>();
}

bool CCFMenuFiscalDlg::ChamaRegistrosPAF() {
    if (!ConfirmaDadosLocais())
        return true;
    // The file lists every printer of the branch, so it needs none connected.
    CCFMenuFiscalRegistrosPAFDlg registros;
    // The outcome isn't used: leaving the screen by Cancel also counts as done, and the menu
    // closes.
    Executa(registros);
    return true;
}
