/*
 * Connects the edit box's keys, clicks and focus changes to the look-up field. Text set from
 * outside becomes Alterado and still has to be checked, while MostraCodigo marks a known code as
 * Valido at once. Both set the state before they call SetStaticText, because the description
 * depends on it.
 */
#include "ui/framework/controles/consulta/CFEditConsulta.h"

#include <QKeyEvent>

CCFEditConsulta::CCFEditConsulta() : CCFCampoConsulta(static_cast<CCFEdit&>(*this)) {
    connect(&m_botao, &QToolButton::clicked, this, [this] { FazConsulta(); });
}

CCFEditConsulta::~CCFEditConsulta() {
    Finaliza();
}

HRESULT CCFEditConsulta::OnInicializa() {
    SetEstado(EstadoConsulta::Vazio);
    return S_OK;
}

void CCFEditConsulta::SetText(std::string_view texto) {
    CCFEdit::SetText(texto);
    SetEstado(EstadoConsulta::Alterado);
    SetStaticText();
}

void CCFEditConsulta::MostraCodigo(std::string_view codigo) {
    CCFEdit::SetText(codigo);
    SetEstado(codigo.empty() ? EstadoConsulta::Vazio : EstadoConsulta::Valido);
    SetStaticText();
}

bool CCFEditConsulta::OnKillFocus(QWidget& destino, Qt::FocusReason /*motivo*/) {
    const bool paraODialogo = &destino == parentWidget() || destino.isWindow();
    // Focus may leave while a look-up is open, or for the dialog itself when the box isn't empty;
    // otherwise PodeSair decides.
    return EstaConsultando() || (paraODialogo && !EstaVazio()) || PodeSair();
}

void CCFEditConsulta::OnSaidaRecusada(bool oculto) {
    if (!oculto)
        MandaMensagem();
}

void CCFEditConsulta::keyPressEvent(QKeyEvent* evento) {
    // Alt+F4 goes on to the base class, so that it can still close the window.
    if (evento->key() == Qt::Key_F4 && !(evento->modifiers() & Qt::AltModifier))
        FazConsulta();
    else
        CCFEdit::keyPressEvent(evento);
}

// A code is replaced whole, so the click that enters the box selects it too.
void CCFEditConsulta::mousePressEvent(QMouseEvent* evento) {
    CCFEdit::mousePressEvent(evento);
    // The flag is spent here, so a second click in the box places the cursor.
    if (std::exchange(m_entrouPeloMouse, false))
        selectAll();
}

void CCFEditConsulta::mouseDoubleClickEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton)
        FazConsulta();
}

void CCFEditConsulta::focusInEvent(QFocusEvent* evento) {
    CCFEdit::focusInEvent(evento);
    m_entrouPeloMouse = evento->reason() == Qt::MouseFocusReason;
}

void CCFEditConsulta::resizeEvent(QResizeEvent* evento) {
    CCFEdit::resizeEvent(evento);
    m_botao.AtualizaPosicao();
}
