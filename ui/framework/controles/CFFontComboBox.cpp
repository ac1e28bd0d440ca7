/*
 * Lists the Latin font families in an editable box and shows a sample of the highlighted one. Qt's
 * highlighted signal leads to MostraAmostra, which places a separate tool tip window beside the
 * open list, and hidePopup takes it away.
 */
#include "ui/framework/controles/CFFontComboBox.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QToolTip>

#include "ui/framework/dialogo/TextoQt.h"

namespace {

// In pixels.
constexpr int kAlturaAmostra = 18;
constexpr int kMargemAmostra = 4;
constexpr int kDistanciaAmostra = 5;

}  // namespace

CCFFontComboBox::CCFFontComboBox() {
    setEditable(true);
    // Typed text stays in the edit field and is not added to the list.
    setInsertPolicy(NoInsert);
    m_amostra.setObjectName(ParaQt("amostra"));
    m_amostra.setTextFormat(Qt::PlainText);
    m_amostra.setFrameShape(QFrame::Box);
    m_amostra.setMargin(kMargemAmostra);
    m_amostra.setPalette(QToolTip::palette());
    m_amostra.setBackgroundRole(QPalette::ToolTipBase);
    m_amostra.setForegroundRole(QPalette::ToolTipText);
    connect(this, &QComboBox::highlighted, this, [this](int indice) { MostraAmostra(indice); });
    ReloadFonts();
}

void CCFFontComboBox::ReloadFonts() {
    clear();
    // A name that some item already begins with, ignoring case, is skipped, so a repeated family
    // is listed once.
    for (const QString& nome : QFontDatabase::families(QFontDatabase::Latin))
        if (!TemItemComecando(nome))
            addItem(nome);
}

void CCFFontComboBox::MostraAmostra(int indice) {
    // The sample is placed relative to the open list, so there is nothing to do while that is
    // closed.
    if (!view()->isVisible())
        return;
    QFont fonte(itemText(indice));
    fonte.setPixelSize(kAlturaAmostra);
    m_amostra.setFont(fonte);
    m_amostra.setText(itemText(indice));
    m_amostra.adjustSize();
    // The sample's top left corner goes 5 pixels to the right of the list, level with the bottom
    // of the highlighted row.
    const int base = view()->visualRect(model()->index(indice, 0)).bottom();
    m_amostra.move(view()->mapToGlobal(QPoint(view()->width() + kDistanciaAmostra, base)));
    m_amostra.show();
}

void CCFFontComboBox::hidePopup() {
    // The sample is a window of its own and would otherwise stay on screen after the list closes.
    m_amostra.hide();
    QComboBox::hidePopup();
}
