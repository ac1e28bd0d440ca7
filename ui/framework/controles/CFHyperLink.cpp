/*
 * Makes a label act as a link with an address, a colour and an underline that follow its state.
 * The setters store their value and call AtualizaAparencia, which works out the look again from
 * the members and the mouse's position. A left click either opens the address through OnOpenLink
 * or runs the owner's callback.
 */
#include "ui/framework/controles/CFHyperLink.h"

#include <QMouseEvent>

#include "base/text/Mensagens.h"
#include "ui/framework/dialogo/TextoQt.h"
#include "ui/framework/sistema/Modulos.h"

CCFHyperLink::CCFHyperLink(std::string_view endereco, std::string_view texto) : QLabel(ParaQt(texto)) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    SetAutoSize(true);
    // The base class has already set the caption, which SetURL looks at: without one, the address
    // becomes the visible text.
    SetURL(endereco);
    AtualizaAparencia();
}

void CCFHyperLink::SetURL(std::string_view endereco) {
    // The caption follows the address only while it is empty or still shows the old address; a
    // caption of its own is kept. The comparison needs the old m_endereco, so the assignment comes
    // after it.
    if (text().isEmpty() || DeQt(text()) == m_endereco)
        setText(ParaQt(endereco));
    m_endereco = endereco;
    setToolTip(ParaQt(GetURL()));
}

std::string CCFHyperLink::GetURL() const {
    // Without an address the visible text serves as one.
    return m_endereco.empty() ? DeQt(text()) : m_endereco;
}

void CCFHyperLink::SetColours(QColor link, QColor visitado) {
    m_corLink = link;
    m_corVisitado = visitado;
    AtualizaAparencia();
}

void CCFHyperLink::SetVisited(bool visitado) {
    m_visitado = visitado;
    AtualizaAparencia();
}

void CCFHyperLink::SetUnderline(Sublinhado sublinhado) {
    m_sublinhado = sublinhado;
    AtualizaAparencia();
}

void CCFHyperLink::SetAutoSize(bool ajustar) {
    setSizePolicy(ajustar ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void CCFHyperLink::AtualizaAparencia() {
    QPalette cores = palette();
    cores.setColor(QPalette::WindowText, GetHoverColour());
    setPalette(cores);
    QFont fonte = font();
    // SobOMouse depends on where the mouse is, which is why event() calls this on Enter and Leave.
    fonte.setUnderline(m_sublinhado == Sublinhado::Sempre || (m_sublinhado == Sublinhado::SobOMouse && underMouse()));
    setFont(fonte);
}

bool CCFHyperLink::event(QEvent* evento) {
    if (evento->type() == QEvent::Enter || evento->type() == QEvent::Leave)
        AtualizaAparencia();
    return QLabel::event(evento);
}

void CCFHyperLink::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton)
        return;
    // The callback is used only when the label does not handle the click itself, and it may be
    // unset.
    if (m_tratarClick)
        OnOpenLink();
    else if (m_aoClicar)
        m_aoClicar();
}

// The desktop's opener tells whether some program took the address.
void CCFHyperLink::OnOpenLink() {
    // The link counts as visited only once the address was really opened.
    if (AbreEndereco(GetURL()))
        SetVisited(true);
    else
        ExibeMensagemTexto(kCaixaErro,
                           "Unable to open hyperlink:\n\n"
                           "There is no application associated\nwith the given filename extension.");
}
