/*
 * Turns a Qt key event into the virtual-key codes that shortcuts are stored in, and decides what
 * the key means to a dialog. Building a MensagemTecla runs GetTeclaVirtual and GetModificadores on
 * the event. ClassificaTecla then works from that message alone, looking at the focused control
 * only where Enter depends on it.
 */
#include "ui/framework/dialogo/Teclado.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include "rules/CFRotinasAuxiliares.h"

namespace {

// Qt reports Shift+Tab as Key_Backtab, which becomes a plain Tab here while GetModificadores
// supplies the Shift. A key that gets as far as this table and isn't in it ends as Nenhuma.
constexpr std::pair<Qt::Key, uint32_t> kTeclasComNome[] = {
    {Qt::Key_Backspace, Tecla::Backspace},
    {Qt::Key_Tab, Tecla::Tab},
    {Qt::Key_Backtab, Tecla::Tab},
    {Qt::Key_Return, Tecla::Enter},
    {Qt::Key_Enter, Tecla::Enter},
    {Qt::Key_Escape, Tecla::Escape},
    {Qt::Key_Space, Tecla::Espaco},
    {Qt::Key_PageUp, Tecla::PageUp},
    {Qt::Key_PageDown, Tecla::PageDown},
    {Qt::Key_End, Tecla::End},
    {Qt::Key_Home, Tecla::Home},
    {Qt::Key_Left, Tecla::Esquerda},
    {Qt::Key_Up, Tecla::Cima},
    {Qt::Key_Right, Tecla::Direita},
    {Qt::Key_Down, Tecla::Baixo},
    {Qt::Key_Insert, Tecla::Insert},
    {Qt::Key_Delete, Tecla::Delete},
};

// QPlainTextEdit does not derive from QTextEdit, so each needs its own test. In a read-only text
// Enter moves the focus instead.
bool EnterQuebraLinha(const QWidget* controle) {
    if (const auto* simples = qobject_cast<const QPlainTextEdit*>(controle))
        return !simples->isReadOnly();
    const auto* formatado = qobject_cast<const QTextEdit*>(controle);
    return formatado && !formatado->isReadOnly();
}

}  // namespace

MensagemTecla::MensagemTecla(QWidget& destino, const QKeyEvent& evento)
    : controle(&destino), tecla(GetTeclaVirtual(evento)), modificadores(GetModificadores(evento)) {}

uint32_t GetTeclaVirtual(const QKeyEvent& evento) {
    const int tecla = evento.key();
    // Qt gives a keypad digit the same key value as the main row's, so this must precede the
    // alphanumeric test. Keypad 7 gives Numpad0 + 7; keypad Enter goes on to the table.
    if (evento.modifiers() & Qt::KeypadModifier) {
        if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9)
            return TeclaAtalho::Numpad0 + (tecla - Qt::Key_0);
        if (tecla == Qt::Key_Plus || tecla == Qt::Key_Minus)
            return tecla == Qt::Key_Plus ? Tecla::Mais : Tecla::Menos;
    }
    if (CCFRotinasAuxiliares::EhTeclaAlfanumerica(tecla))
        return tecla;
    if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12)
        return TeclaAtalho::F1 + (tecla - Qt::Key_F1);
    for (const auto& [doQt, virtual_] : kTeclasComNome)
        if (doQt == tecla)
            return virtual_;
    return Tecla::Nenhuma;
}

uint8_t GetModificadores(const QKeyEvent& evento) {
    const Qt::KeyboardModifiers teclas = evento.modifiers();
    const bool shift = (teclas & Qt::ShiftModifier) || evento.key() == Qt::Key_Backtab;
    return (shift ? ModificadorAtalho::Shift : 0) | (teclas & Qt::AltModifier ? ModificadorAtalho::Alt : 0) |
           (teclas & Qt::ControlModifier ? ModificadorAtalho::Ctrl : 0);
}

ClasseTecla ClassificaTecla(const MensagemTecla& mensagem) {
    const auto move = [&](bool anterior, bool pasta) {
        if (pasta)
            return anterior ? ClasseTecla::PastaAnterior : ClasseTecla::ProximaPasta;
        return anterior ? ClasseTecla::ControleAnterior : ClasseTecla::ProximoControle;
    };
    // Tested first: a key accepted as a shortcut is Atalho whichever control has the focus.
    if (CCFRotinasAuxiliares::EhTeclaValida(mensagem.tecla))
        return ClasseTecla::Atalho;
    switch (mensagem.tecla) {
        case Tecla::Tab: return move(mensagem.Shift(), mensagem.Ctrl());
        case Tecla::Enter:
            if (EhBotaoComando(mensagem.controle))
                return ClasseTecla::Botao;
            return EnterQuebraLinha(mensagem.controle) ? ClasseTecla::Outra : move(mensagem.Shift(), false);
        case Tecla::Escape: return ClasseTecla::Escape;
        case Tecla::PageUp:
        // The direction comes from the key, not from Shift: Ctrl+PageUp gives PastaAnterior.
        case Tecla::PageDown: return move(mensagem.tecla == Tecla::PageUp, mensagem.Ctrl());
        default: return ClasseTecla::Outra;
    }
}

bool EhBotaoComando(const QWidget* controle) {
    return qobject_cast<const QPushButton*>(controle) || qobject_cast<const QToolButton*>(controle);
}
