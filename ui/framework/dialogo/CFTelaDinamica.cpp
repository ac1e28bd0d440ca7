/*
 * Keeps a list of controls, each entered at most once, and sets their visibility only when the
 * hidden state changes, so a control registered later waits for the next change.
 */
#include "ui/framework/dialogo/CFTelaDinamica.h"

void CCFTelaDinamica::SetControleEsconder(QWidget& controle, bool inverso) {
    RemoveControleEsconder(controle);
    m_controles.push_back({&controle, inverso});
}

void CCFTelaDinamica::RemoveControleEsconder(const QWidget& controle) {
    std::erase_if(m_controles, [&](const Alternado& item) { return item.controle == &controle; });
}

void CCFTelaDinamica::Aplica(bool esconder) {
    if (std::exchange(m_esconderControles, esconder) == esconder)
        return;
    for (const auto& [controle, inverso] : m_controles)
        if (controle)
            controle->setVisible(esconder == inverso);
}
