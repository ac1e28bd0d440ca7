#include "ui/framework/dialogo/CFDialog.h"

#include <QAbstractEventDispatcher>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "base/settings/Registro.h"
#include "rules/atalhos/CFControleComandosBase.h"
#include "ui/framework/dialogo/CriticaCampos.h"
#include "ui/framework/dialogo/Foco.h"
#include "ui/framework/sistema/AjudaContexto.h"

namespace {

constexpr int kPartePermitidaDaTela = 90;  // percent

}  // namespace

CCFDialog::CCFDialog(std::string_view titulo, QWidget* pai) : QDialog(pai), m_raiz(CriaParaQt<QGridLayout>(this)) {
    setWindowTitle(ParaQt(titulo));
}

CCFDialog::~CCFDialog() {
    disconnect(m_ocioso);
    m_controleComandos.reset();
    Finaliza();
}

int CCFDialog::DoModal() {
    m_resultado.reset();
    Prepara();
    if (!m_resultado)
        exec();
    return m_resultado.value_or(IDCANCEL);
}

void CCFDialog::Cria() {
    if (!m_criado)
        Prepara();
}

void CCFDialog::Prepara() {
    m_criado = true;
    const bool focoPadrao = OnInitDialog();
    if (m_resultado)
        return;
    // Otherwise Qt would draw one button as the one that Enter presses from anywhere.
    for (QPushButton* botao : findChildren<QPushButton*>())
        botao->setAutoDefault(false);
    OnIdleUpdateCmdUI();
    if (m_embutido)
        return;
    FixaTamanho();
    if (focoPadrao && !focusWidget())
        if (QWidget* primeiro = GetProximaParada(*this, nullptr, false).controle)
            primeiro->setFocus(Qt::TabFocusReason);
}

// The floor is put into the layout, so that the dialog still grows when a text in it does.
void CCFDialog::FixaTamanho() {
    // A size asked for in characters must still fit the screen, whatever the scale of its fonts.
    QSize inicial = m_tamanhoInicial;
    if (const QScreen* tela = screen())
        inicial = inicial.boundedTo(tela->availableGeometry().size() * kPartePermitidaDaTela / 100);
    const QSize area = m_raiz->totalSizeHint().expandedTo(inicial).shrunkBy(m_raiz->contentsMargins());
    m_raiz->setColumnMinimumWidth(0, area.width());
    m_raiz->setRowMinimumHeight(0, area.height());
    m_raiz->setSizeConstraint(EhRedimensionavel() ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    setSizeGripEnabled(EhRedimensionavel());
}

bool CCFDialog::OnInitDialog() {
    if (!m_controleComandos)
        return true;
    m_controleComandos->Inicializa(GetDadosInicializa());
    return !Failed(AssociaComandos(m_controleComandos.get()));
}

void CCFDialog::EndDialog(int resultado) {
    m_resultado = resultado;
    done(resultado);
}

void CCFDialog::OnOK() {
    if (CCFDialog* dono = GetAncestral<CCFDialog>(*this))
        dono->OnOK();
    else
        EndDialog(IDOK);
}

void CCFDialog::ConfirmaOK() {
    QWidget* ok = findChild<QWidget*>(QStringLiteral("ok"));
    if (CriticaCampoEmFoco(*window(), ok ? *ok : *this) && CriticaDatas(*window()))
        OnOK();
}

void CCFDialog::OnCancel() {
    if (CCFDialog* dono = GetAncestral<CCFDialog>(*this))
        dono->OnCancel();
    else
        EndDialog(IDCANCEL);
}

bool CCFDialog::PreTrataTecla(const MensagemTecla& mensagem) {
    switch (const ClasseTecla classe = ClassificaTecla(mensagem)) {
        case ClasseTecla::ProximoControle:
        case ClasseTecla::ControleAnterior: TrocarFoco(classe == ClasseTecla::ControleAnterior); return true;
        case ClasseTecla::Botao: AcionaBotao(static_cast<QAbstractButton&>(*mensagem.controle)); return true;
        case ClasseTecla::Atalho: return AcionaComando(mensagem);
        default: return false;
    }
}

// Only what the focused control did not want arrives here.
void CCFDialog::keyPressEvent(QKeyEvent* evento) {
    if (m_embutido)
        evento->ignore();
    else if (evento->key() == Qt::Key_Escape)
        OnCancel();
    else if (evento->key() == Qt::Key_F1)
        MostraAjudaContexto(focusWidget() ? *focusWidget() : *this, kModuloTelas, GetNomeSistema(TipoSistema::ZQECF));
    else
        evento->ignore();
}

void CCFDialog::TrocarFoco(bool anterior) {
    AplicarFocus(GetProximaParada(*this, window()->focusWidget(), anterior).controle, anterior);
}

void CCFDialog::AcionaBotao(QAbstractButton& botao) {
    botao.click();
}

bool CCFDialog::AcionaComando(const MensagemTecla& mensagem) {
    return m_controleComandos && m_controleComandos->TrataTecla(mensagem.tecla, mensagem.modificadores);
}

void CCFDialog::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    disconnect(m_ocioso);
    m_ocioso = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                       [this] { OnIdleUpdateCmdUI(); });
    if (m_criado)
        OnIdleUpdateCmdUI();
}

void CCFDialog::hideEvent(QHideEvent* evento) {
    disconnect(m_ocioso);
    QDialog::hideEvent(evento);
}

void CCFDialog::OnIdleUpdateCmdUI() {
    for (const auto& [controle, condicao] : m_habilitacoes)
        if (controle)
            controle->setEnabled(condicao());
}

ItemLayout CCFDialog::HabilitaQuando(ItemLayout item, std::function<bool()> condicao) {
    HabilitaQuando(*item.controle, std::move(condicao));
    return item;
}

void CCFDialog::HabilitaQuando(QWidget& controle, std::function<bool()> condicao) {
    m_habilitacoes.push_back({&controle, std::move(condicao)});
}

void CCFDialog::Monta(ItemLayout conteudo) {
    m_raiz->addLayout(Coluna({conteudo}).layout, 0, 0);
}

ItemLayout CCFDialog::BotaoOk(std::string_view legenda) {
    return Controle(*Botao(legenda, {}, [this] { ConfirmaOK(); }).controle, "ok", IDOK);
}

ItemLayout CCFDialog::BotaoCancelar(std::string_view legenda) {
    return Controle(*Botao(legenda, {}, [this] { OnCancel(); }).controle, "cancelar", IDCANCEL);
}

void CCFDialog::SetTamanhoInicial(int colunas, int linhas) {
    m_tamanhoInicial = {fontMetrics().horizontalAdvance(u'0') * colunas, fontMetrics().lineSpacing() * linhas};
}

void CCFDialog::TornaEmbutido() {
    m_embutido = true;
    setWindowFlags(Qt::Widget);
}

bool CCFDialog::RepassaAoDono(const MensagemTecla& mensagem) {
    auto* dono = GetAncestral<CCFPreTratadorTeclas>(*this);
    return dono && dono->PreTrataTecla(mensagem);
}
