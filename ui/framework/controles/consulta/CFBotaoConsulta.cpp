/*
 * Lays the button over the right end of its box and keeps the text clear of it with a margin.
 * Nothing here follows a resize of the box, so AtualizaPosicao must be called after one.
 */
#include "ui/framework/controles/consulta/CFBotaoConsulta.h"

#include "ui/framework/controles/imagens/CFImageLoader.h"
#include "ui/framework/dialogo/TextoQt.h"

CCFBotaoConsulta::CCFBotaoConsulta(QLineEdit& buddy) : QToolButton(&buddy), m_buddy(buddy) {
    setObjectName(ParaQt("consulta"));
    setIcon(CCFImageLoader::GetImage(CCFImageLoader::EImage::Consulta));
    setToolTip(ParaQt("Consultar (F4)"));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    Exibe(true);
}

int CCFBotaoConsulta::GetBtnWidth() const {
    return m_buddy.QLineEdit::sizeHint().height();
}

void CCFBotaoConsulta::Exibe(bool exibir) {
    setVisible(exibir);
    AtualizaPosicao();
}

void CCFBotaoConsulta::AtualizaPosicao() {
    const int largura = GetBtnWidth();
    // isVisibleTo ignores whether the box itself is on show yet, so the margin is right before the
    // window opens.
    m_buddy.setTextMargins(0, 0, isVisibleTo(&m_buddy) ? largura : 0, 0);
    setGeometry(m_buddy.width() - largura, 0, largura, m_buddy.height());
}
