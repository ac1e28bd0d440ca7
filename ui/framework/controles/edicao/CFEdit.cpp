/*
 * Funnels what the user enters: keys and composed text go to Digita, pasted text to OnColar, and
 * by default both end in Insere, which applies the style and the limit. Text set by the program
 * goes through Mostra and meets neither. On the way out, focusOutEvent picks the real leaves, Sai
 * asks OnKillFocus, and a refusal brings the focus back through RetomaFoco, with m_retomandoFoco
 * telling that return from another leave.
 */
#include "ui/framework/controles/edicao/CFEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "base/text/Texto.h"
#include "ui/framework/dialogo/CFTabCtrl.h"
#include "ui/framework/dialogo/Foco.h"
#include "ui/framework/dialogo/Layout.h"
#include "ui/framework/dialogo/TextoQt.h"

namespace {

// In digits.
constexpr int kMaiorLarguraFixa = 24;
constexpr int kMaiorLargura = 40;
constexpr int kFolga = 2;

// Qt moves the focus first and delivers the click afterwards. This drops that click, and then itself.
class CDescartaClique : public QObject {
public:
    CDescartaClique() : QObject(qApp) {
        qApp->installEventFilter(this);
        // Ends the filter once the pending events are handled, so that a focus change without a
        // click doesn't swallow a later one.
        QTimer::singleShot(0, this, [this] { Termina(); });
    }

private:
    bool eventFilter(QObject* /*objeto*/, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick && tipo != QEvent::Wheel)
            return false;
        evento->accept();
        Termina();
        return true;
    }

    // The click and the timer may both get here, which Qt allows. Deletion is deferred because
    // eventFilter may still be running.
    void Termina() {
        qApp->removeEventFilter(this);
        deleteLater();
    }
};

void MostraPaginasDe(QWidget& controle) {
    for (auto* pastas = GetAncestral<CCFTabCtrl>(controle); pastas; pastas = GetAncestral<CCFTabCtrl>(*pastas))
        for (int i = 0; i < pastas->count(); ++i)
            if (pastas->PegaWndPasta(i)->isAncestorOf(&controle))
                pastas->SelecionaPastaWnd(pastas->PegaWndPasta(i));
}

}  // namespace

CCFEdit::CCFEdit() {
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] { NotificaMudanca(); });
}

CCFEdit::CCFEdit(int limite, Estilo estilo) : CCFEdit() {
    SetEstilo(estilo);
    LimitText(limite);
}

std::string CCFEdit::GetText() const {
    return DeQt(text());
}

void CCFEdit::SetText(std::string_view texto) {
    Mostra(texto);
    // Of a text that is too long for the box, the beginning says more.
    if (!hasFocus())
        setCursorPosition(0);
}

CCFEdit& CCFEdit::operator=(std::string_view texto) {
    SetText(texto);
    return *this;
}

void CCFEdit::LimitText(int limite) {
    m_limite = limite;
    SetLargura(limite);
}

void CCFEdit::SetLargura(int digitos) {
    // With 10 the box is fixed at 10 digits, with 30 it expands from 30, with 50 from 40, and with
    // 0 from Qt's own size.
    m_largura = std::min(digitos, kMaiorLargura);
    const bool fixa = digitos > 0 && digitos <= kMaiorLarguraFixa;
    setSizePolicy(fixa ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    updateGeometry();
}

QSize CCFEdit::sizeHint() const {
    QSize tamanho = QLineEdit::sizeHint();
    if (m_largura > 0)
        tamanho.setWidth(fontMetrics().horizontalAdvance(QString(m_largura + kFolga, u'0')) + textMargins().right());
    return tamanho;
}

CCFEdit::Selecao CCFEdit::GetSelecao() const {
    return hasSelectedText() ? Selecao{selectionStart(), selectionEnd()} : Selecao{cursorPosition(), cursorPosition()};
}

// The start is held to the text's length, as the text may have become shorter. Moving the caret
// drops the old selection, so {3, 3} leaves only a caret.
void CCFEdit::Seleciona(Selecao selecao) {
    const int inicio = std::min<int>(selecao.inicio, text().size());
    setCursorPosition(inicio);
    if (selecao.fim > inicio)
        setSelection(inicio, selecao.fim - inicio);
}

std::string CCFEdit::GetTextoSemSelecao() const {
    const auto [inicio, fim] = GetSelecao();
    return DeQt(text().remove(inicio, fim - inicio));
}

void CCFEdit::Mostra(std::string_view texto) {
    setText(ParaQt(texto));
}

void CCFEdit::Mostra(std::string_view texto, int cursor) {
    Mostra(texto);
    Seleciona({cursor, cursor});
}

void CCFEdit::NotificaMudanca() const {
    if (m_aoMudar)
        m_aoMudar();
}

void CCFEdit::Digita(char caractere) {
    Insere({&caractere, 1});
}

// Keeps the first line: "12\r\n34" gives "12", and a text that begins with a line break gives
// nothing.
void CCFEdit::OnColar(std::string_view texto) {
    Insere(texto.substr(0, texto.find_first_of("\r\n")));
}

// The style comes before the limit, so that dropped characters take no room. In a digits box
// limited to 5, with 23 selected in 1234, pasting "9-87" gives 987; two digits stay, three fit,
// and the result is 19874.
void CCFEdit::Insere(std::string_view texto) {
    std::string novo = m_estilo == Estilo::SomenteDigitos ? MantemDigitos(texto)
                       : m_estilo == Estilo::Maiusculas   ? Maiusculas(texto)
                       : m_estilo == Estilo::Minusculas   ? Minusculas(texto)
                                                          : std::string(texto);
    if (m_limite > 0)
        novo = Esquerda(novo, m_limite - std::ssize(GetTextoSemSelecao()));
    // Inserting an empty text would still delete the selection, so a character that the style
    // drops must not get that far.
    if (!novo.empty())
        insert(ParaQt(novo));
}

void CCFEdit::OnCut() {
    // Qt copies only text that is shown, so in a password box a cut would delete the selection and
    // leave no copy.
    if (echoMode() == Normal)
        cut();
}

void CCFEdit::DoPaste() {
    const QString texto = QApplication::clipboard()->text();
    if (!isReadOnly() && !texto.isEmpty())
        OnColar(DeQt(texto));
}

// Goes through OnColar, so that a descendant's rules apply, and then selects the range again,
// since inserting leaves only a caret. A style that forces the other case would undo the change,
// so nothing is done.
void CCFEdit::ChangeSelectionCasing(bool maiusculas) {
    if (isReadOnly() || m_estilo == (maiusculas ? Estilo::Minusculas : Estilo::Maiusculas))
        return;
    const Selecao selecao = GetSelecao();
    const std::string trecho = DeQt(selectedText());
    OnColar(maiusculas ? Maiusculas(trecho) : Minusculas(trecho));
    Seleciona(selecao);
}

// Modifiers must match exactly, so Ctrl+Shift+C is not a copy here. Ctrl+X in a read-only box
// counts as handled though it cuts nothing.
bool CCFEdit::PreTrataTecla(const MensagemTecla& mensagem) {
    const auto eh = [&](uint8_t modificador, uint32_t tecla) {
        return mensagem.modificadores == modificador && mensagem.tecla == tecla;
    };
    using namespace ModificadorAtalho;
    if (eh(Ctrl, 'C') || eh(Ctrl, Tecla::Insert)) {
        copy();
    } else if (eh(Ctrl, 'V') || eh(Shift, Tecla::Insert)) {
        DoPaste();
    } else if (eh(Ctrl, 'X') || eh(Shift, Tecla::Delete)) {
        if (!isReadOnly())
            OnCut();
    } else {
        return false;
    }
    return true;
}

// Backspace and Enter carry a control character as their text, so they give nothing here and
// keyPressEvent leaves them to Qt.
std::string CCFEdit::GetCaracteres(const QKeyEvent& evento) {
    const bool comando = evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return comando || evento.text().isEmpty() || !evento.text().front().isPrint() ? "" : DeQt(evento.text());
}

void CCFEdit::keyPressEvent(QKeyEvent* evento) {
    const std::string caracteres = isReadOnly() ? "" : GetCaracteres(*evento);
    if (!caracteres.empty())
        std::ranges::for_each(caracteres, [this](char c) { Digita(c); });
    else if (evento->key() == Qt::Key_U && (evento->modifiers() & Qt::ControlModifier))
        ChangeSelectionCasing(evento->modifiers() & Qt::ShiftModifier);
    else if (evento->key() == Qt::Key_Insert || evento->matches(QKeySequence::Paste))
        evento->ignore();  // Qt's other keys for pasting would go round OnColar
    else
        QLineEdit::keyPressEvent(evento);
}

// An accented letter that was composed with a dead key arrives here.
void CCFEdit::inputMethodEvent(QInputMethodEvent* evento) {
    // QLineEdit's own handler is not called, since it would insert the text without Digita.
    if (!isReadOnly())
        for (const char c : DeQt(evento->commitString()))
            Digita(c);
}

// The middle button would paste without OnColar.
void CCFEdit::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(evento);
}

// Replaces Qt's menu, whose paste would not pass through OnColar. popup returns at once, so the
// menu deletes itself when it closes.
void CCFEdit::contextMenuEvent(QContextMenuEvent* evento) {
    auto* menu = CriaParaQt<QMenu>(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool copiavel = hasSelectedText() && echoMode() == Normal;
    menu->addAction(ParaQt("Recor&tar"), this, [this] { OnCut(); })->setEnabled(copiavel && !isReadOnly());
    menu->addAction(ParaQt("&Copiar"), this, &QLineEdit::copy)->setEnabled(copiavel);
    menu->addAction(ParaQt("Co&lar"), this, [this] { DoPaste(); })->setEnabled(!isReadOnly());
    menu->addAction(ParaQt("&Selecionar tudo"), this, &QLineEdit::selectAll);
    menu->popup(evento->globalPos());
}

void CCFEdit::focusInEvent(QFocusEvent* evento) {
    QLineEdit::focusInEvent(evento);
    // A click places its own caret, and a menu that closes must leave the selection as it was.
    if (evento->reason() != Qt::MouseFocusReason && evento->reason() != Qt::PopupFocusReason)
        selectAll();
}

// Qt has already set the new focus widget, so the destination can be read from it. Losing the
// focus because the box was disabled or its window hidden is not a leave.
void CCFEdit::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
    const Qt::FocusReason motivo = evento->reason();
    QWidget* const destino = QApplication::focusWidget();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || !destino ||
        destino->window() != window() || !window()->isVisible() || !isEnabled())
        return;
    // The box that loses the focus to a refusal was never really entered.
    const auto* outro = dynamic_cast<CCFEdit*>(destino);
    if (!m_retomandoFoco && !(outro && outro->m_retomandoFoco))
        Sai(*destino, motivo);
}

bool CCFEdit::Sai(QWidget& destino, Qt::FocusReason motivo) {
    if (OnKillFocus(destino, motivo)) {
        if (m_aoSair)
            m_aoSair();
        return true;
    }
    // Stays set until RetomaFoco ends. For a hidden box that call is queued, and focus changes
    // until then must not ask again.
    m_retomandoFoco = true;
    if (isVisible()) {
        RetomaFoco(false);
        if (motivo == Qt::MouseFocusReason)
            CriaParaQt<CDescartaClique>();
    } else {
        // The tab control is still in the middle of turning the page.
        QMetaObject::invokeMethod(
            this, [this] { RetomaFoco(true); }, Qt::QueuedConnection);
    }
    return false;
}

// The focus comes back before the warning opens, so that the window returns to this box when the warning closes.
void CCFEdit::RetomaFoco(bool oculto) {
    // A hidden box can't take the focus, so its pages are turned back first.
    if (oculto)
        MostraPaginasDe(*this);
    setFocus(Qt::OtherFocusReason);
    OnSaidaRecusada(oculto);
    // Cleared last, so that focus changes during the warning are not taken for another leave.
    m_retomandoFoco = false;
}

// Does not go through Sai, so accepting runs no leave action; that comes when the focus really
// moves.
bool CCFEdit::ConfirmaSaida(QWidget& destino) {
    if (OnKillFocus(destino, Qt::ShortcutFocusReason))
        return true;
    RetomaFoco(false);
    return false;
}

// With the focus here, AplicarFocus moves it and focusOutEvent does the asking. Otherwise that
// event won't come, so Sai is called directly.
void CCFEdit::PassaFoco(QWidget& destino) {
    // In a window that is not active Qt sends no focus events. The leave's action may itself move the focus.
    if (hasFocus() || (Sai(destino, Qt::TabFocusReason) && window()->focusWidget() == this))
        AplicarFocus(&destino, false);
}
