#include "ui/framework/dialogo/CFDlgAnchors.h"

#include <QLayout>

void CCFDlgAnchors::SetAnchor(QWidget& controle, uint32_t ancoras) const {
    if (!m_pai || !m_pai->isAncestorOf(&controle))
        return;
    const bool largura = (ancoras & Ancora::Esquerda) && (ancoras & Ancora::Direita);
    const bool altura = (ancoras & Ancora::Topo) && (ancoras & Ancora::Base);
    controle.setSizePolicy(largura ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                           altura ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    Qt::Alignment alinhamento;
    if (!largura)
        alinhamento |= ancoras & Ancora::Direita ? Qt::AlignRight : Qt::AlignLeft;
    if (!altura)
        alinhamento |= ancoras & Ancora::Base ? Qt::AlignBottom : Qt::AlignTop;
    for (QLayout* layout : m_pai->findChildren<QLayout*>())
        layout->setAlignment(&controle, alinhamento);
}
