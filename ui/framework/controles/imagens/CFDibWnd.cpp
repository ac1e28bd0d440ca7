#include "ui/framework/controles/imagens/CFDibWnd.h"

#include <QPainter>

bool CCFDibWnd::SetBitmap(std::string_view arquivo) {
    m_arquivo = m_bitmap.Load(arquivo) ? arquivo : "";
    updateGeometry();
    update();
    return m_bitmap.IsValid();
}

void CCFDibWnd::SetCorFundo(QColor cor) {
    m_corFundo = cor;
    update();
}

void CCFDibWnd::paintEvent(QPaintEvent* /*evento*/) {
    QPainter pintor(this);
    pintor.fillRect(rect(), m_corFundo.isValid() ? m_corFundo : palette().color(QPalette::Button));
    const QSize tamanho = m_bitmap.GetTamanho();
    const QPoint canto(width() / 2 - tamanho.width() / 2, height() / 2 - tamanho.height() / 2);
    m_bitmap.Draw(pintor, {canto, tamanho}, {QPoint(), tamanho});
}
