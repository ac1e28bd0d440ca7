#include "ui/framework/grades/CFBrowserWnd.h"

#include <QHeaderView>
#include <QScopedValueRollback>

CCFBrowserView::CCFBrowserView() {
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int de, int para) { OnColunaMovida(de, para); });
}

void CCFBrowserView::OnColunaMovida(int de, int para) {
    if (m_desfazendo)
        return;
    const auto fixa = [this](int posicao) { return Coluna(horizontalHeader()->logicalIndex(posicao)).fixa; };
    // The column that stood at the destination has stepped aside, towards where the moved one came from.
    if (fixa(para) || fixa(para + (de < para ? -1 : 1))) {
        const QScopedValueRollback desfazendo(m_desfazendo, true);
        horizontalHeader()->moveSection(para, de);
    }
}
