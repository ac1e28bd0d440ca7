/*
 * Finds the next Tab stop by going once round Qt's focus ring from the window, forward or
 * backward, and gives a stop the focus. A control inside a tab control is represented by the
 * outermost one within the container, both as the starting point and as a candidate.
 */
#include "ui/framework/dialogo/Foco.h"

#include "ui/framework/dialogo/CFTabCtrl.h"

namespace {

// The outermost tab control of the container that the control is in, or else the control itself.
QWidget* GetRepresentante(const QWidget& recipiente, QWidget* controle) {
    // The walk ends only at the container, so the control must lie inside it; GetProximaParada
    // tests that with contem first.
    for (QWidget* pai = controle; pai != &recipiente; pai = pai->parentWidget())
        if (dynamic_cast<CCFTabCtrl*>(pai))
            controle = pai;
    return controle;
}

bool EhParada(const QWidget& recipiente, QWidget* controle) {
    return (controle->focusPolicy() & Qt::TabFocus) && !controle->focusProxy() && controle->isEnabled() &&
           controle->isVisibleTo(&recipiente) && GetRepresentante(recipiente, controle) == controle;
}

}  // namespace

ParadaFoco GetProximaParada(QWidget& recipiente, QWidget* atual, bool anterior) {
    const auto contem = [&](QWidget* controle) { return controle != &recipiente && recipiente.isAncestorOf(controle); };
    atual = contem(atual) ? GetRepresentante(recipiente, atual) : nullptr;

    // Qt keeps the widgets of a window in one ring, which begins at the window.
    QWidget* const janela = recipiente.window();
    const auto seguinte = [&](QWidget* controle) {
        return anterior ? controle->previousInFocusChain() : controle->nextInFocusChain();
    };
    QWidget* primeira = nullptr;
    bool passouDoAtual = !atual;
    for (QWidget* controle = seguinte(janela); controle != janela; controle = seguinte(controle)) {
        if (contem(controle) && EhParada(recipiente, controle)) {
            if (passouDoAtual)
                return {controle, false};
            // Kept for the wrap: with stops A, B, C and C current, going forward, A is remembered,
            // nothing follows C, and the answer is A with deuVolta set.
            if (!primeira)
                primeira = controle;
        }
        // Set after the test above, so the current control isn't found as its own successor.
        passouDoAtual |= controle == atual;
    }
    return {primeira, true};
}

void AplicarFocus(QWidget* controle, bool anterior) {
    if (!controle)
        return;
    auto* pastas = dynamic_cast<CCFTabCtrl*>(controle);
    if (pastas && pastas->SelecionaPastaOrdem(anterior ? CFTabCtrl_OrdemPasta::Ultima : CFTabCtrl_OrdemPasta::Primeira))
        pastas->FocaPastaSelecionada(anterior);
    else
        controle->setFocus(anterior ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}
