/*
 * Lets the user choose whether a non-fiscal printer is used, its model and port, and whether to
 * print on saving. The checkbox governs the rest: while it is off the lists are empty and
 * disabled, and turning it on fills them with nothing chosen. Opening starts from the off state
 * and then loads the stored settings; OK writes them back. Reading and writing go through a
 * CCFAcessoImpNF member that shares the dialog's connections.
 */
#include "ui/devices/naofiscal/CFConfigurarImpNaoFiscalDlg.h"

#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "ui/devices/naofiscal/MsgImpNaoFiscal.h"

namespace {

using Modelo = CCFAcessoImpNF::eModelo;

// The order in which the user meets them.
constexpr Modelo kOrdemModelos[] = {CCFAcessoImpNF::MP20MI,   CCFAcessoImpNF::MP20CI,   CCFAcessoImpNF::MP2000TH,
                                    CCFAcessoImpNF::MP2100TH, CCFAcessoImpNF::MP2500TH, CCFAcessoImpNF::MP4000TH,
                                    CCFAcessoImpNF::MP4200TH};
constexpr char kPortaUSB[] = "USB";

}  // namespace

CCFConfigurarImpNaoFiscalDlg::CCFConfigurarImpNaoFiscalDlg(QWidget* pai)
    : CCFDialogEx("Configurar Impressora Não Fiscal", pai) {
    m_utiliza.setText(ParaQt("&Utiliza impressora não fiscal"));
    m_imprimirAoGravar.setText(ParaQt("&Imprimir ao gravar"));
    // Qt emits clicked for the user's action but not for setChecked, so code that changes the box
    // must bring the other controls into line itself, as OnInitDialog and GetDados do.
    QObject::connect(&m_utiliza, &QCheckBox::clicked, [this] { OnClickedUtiliza(); });
    Monta(Coluna({Controle(m_utiliza, "utiliza"),
                  Grupo("Configurações", Coluna({Formulario({{"&Modelo impressora:", Controle(m_modelo, "modelo")},
                                                             {"&Porta:", Controle(m_porta, "porta")}}),
                                                 Controle(m_imprimirAoGravar, "imprimirAoGravar")})),
                  BotoesOkCancelar()}));
    ReservaLarguraModelos();
}

// The models are listed only while the printer is used, and the dialog is laid out before that: the box is as wide as
// their names from the start.
void CCFConfigurarImpNaoFiscalDlg::ReservaLarguraModelos() {
    // With this policy the size hint follows the longest entry. The minimum width taken from it
    // remains after the list is cleared.
    m_modelo.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const Modelo modelo : kOrdemModelos)
        m_modelo.Adiciona(CCFAcessoImpNF::GetStringModelo(modelo), modelo);
    m_modelo.setMinimumWidth(m_modelo.sizeHint().width());
    m_modelo.clear();
}

CCFConfigurarImpNaoFiscalDlg::~CCFConfigurarImpNaoFiscalDlg() {
    Finaliza();
}

HRESULT CCFConfigurarImpNaoFiscalDlg::OnInicializa() {
    if (const HRESULT hr = CCFDialogEx::OnInicializa(); Failed(hr))
        return hr;
    // The access object gets the dialog's connections before it is initialised, and only once the
    // base has succeeded.
    m_acesso.SetConexoes(GetConexoes());
    return m_acesso.Inicializa(GetDadosInicializa());
}

// The reverse of OnInicializa: the access object is finished before the base on whose connections
// it works.
HRESULT CCFConfigurarImpNaoFiscalDlg::OnFinaliza() {
    m_acesso.Finaliza();
    return CCFDialogEx::OnFinaliza();
}

bool CCFConfigurarImpNaoFiscalDlg::OnInitDialog() {
    CCFDialogEx::OnInitDialog();
    m_imprimirAoGravar.setChecked(false);
    m_utiliza.setChecked(false);
    // Called by hand to empty and disable the controls; GetDados enables them again if the stored
    // settings say that a printer is used.
    OnClickedUtiliza();
    GetDados();
    m_utiliza.setFocus(Qt::OtherFocusReason);
    // False follows the MFC convention for a dialog that has already placed the focus itself.
    return false;
}

void CCFConfigurarImpNaoFiscalDlg::OnInicializaCombos() {
    m_modelo.setEnabled(true);
    m_porta.setEnabled(true);
    m_porta.Inicializa();
    m_porta.addItem(ParaQt(kPortaUSB), 0);
    // No entry is selected after filling, so an unconfigured model or port shows as blank and not
    // as the first of the list.
    m_porta.setCurrentIndex(-1);
    m_modelo.clear();
    for (const Modelo modelo : kOrdemModelos)
        m_modelo.Adiciona(CCFAcessoImpNF::GetStringModelo(modelo), modelo);
    m_modelo.setCurrentIndex(-1);
}

// The stored model is the entry of its whole name, else the first that begins with it, so that a name stored short
// still shows its model and is not lost at OK. The port is chosen by its whole name: COM1 is never COM10.
bool CCFConfigurarImpNaoFiscalDlg::GetDados() {
    m_utiliza.setChecked(m_acesso.GetUsaImpressora());
    if (m_utiliza.isChecked()) {
        // The lists must be filled before the stored model and port can be looked up in them.
        OnInicializaCombos();
        m_modelo.setCurrentIndex(IndiceDoModelo(m_acesso.GetModeloConfigurado()));
        m_porta.SetPorta(m_acesso.GetPortaConfigurada());
        m_imprimirAoGravar.setChecked(m_acesso.GetImprimirAoGravar());
        m_imprimirAoGravar.setEnabled(true);
    }
    return true;
}

int CCFConfigurarImpNaoFiscalDlg::IndiceDoModelo(std::string_view modelo) const {
    // An empty text is the beginning of every name, so without this test an unconfigured printer
    // would show the first model.
    if (modelo.empty())
        return -1;
    int inicio = -1;
    for (int i = 0; i < m_modelo.count(); ++i) {
        const std::string texto = DeQt(m_modelo.itemText(i));
        if (IgualSemCaixa(texto, modelo))
            return i;
        // Only the first such entry is remembered and the search goes on, because a whole match
        // further down takes precedence. "Bematech MP-4" ends at index 5, the MP-4000 TH, which
        // this list has before the MP-4200 TH.
        if (inicio < 0 && ComecaSemCaixa(texto, modelo))
            inicio = i;
    }
    return inicio;
}

void CCFConfigurarImpNaoFiscalDlg::OnClickedUtiliza() {
    if (m_utiliza.isChecked()) {
        // Filling the lists again drops any earlier choice: turning the box off and on leaves
        // model and port to be chosen anew.
        OnInicializaCombos();
        m_imprimirAoGravar.setEnabled(true);
        return;
    }
    m_imprimirAoGravar.setChecked(false);
    m_imprimirAoGravar.setEnabled(false);
    // The two boxes are of different classes, and the casts give the list one pointer type.
    for (QComboBox* combo : {static_cast<QComboBox*>(&m_modelo), static_cast<QComboBox*>(&m_porta)}) {
        combo->setCurrentIndex(-1);
        combo->clear();
        combo->setEnabled(false);
    }
}

// Without a printer, model and port are stored as empty texts, which replaces what was configured
// before. Printing on saving is then stored as false, since turning the use off also unchecked it.
void CCFConfigurarImpNaoFiscalDlg::SetDados() {
    const bool utiliza = m_utiliza.isChecked();
    const std::string modelo = utiliza ? m_modelo.GetText() : std::string();
    const std::string porta = utiliza ? m_porta.GetPorta() : std::string();
    if (!m_acesso.SetConfiguracao(modelo, porta, m_imprimirAoGravar.isChecked(), utiliza))
        ExibeMensagem(Msg::ImpNaoFiscalNaoConfigurada, kCaixaAviso);
}

void CCFConfigurarImpNaoFiscalDlg::OnOK() {
    // The settings are taken from the controls before the base handles OK.
    SetDados();
    CCFDialogEx::OnOK();
}
