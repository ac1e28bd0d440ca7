/*
 * Finds items through a map from text to item, and drops entries before their items go, so that a
 * search does not return a deleted one. Removed rows are dropped one by one, a cleared tree all at
 * once.
 */
#include "ui/framework/controles/arvores/CFTreeView.h"

CCFTreeView::CCFTreeView() {
    setHeaderHidden(true);
}

// Called when the tree is cleared.
void CCFTreeView::reset() {
    if (topLevelItemCount() == 0)
        m_itens.clear();
    QTreeWidget::reset();
}

QTreeWidgetItem* CCFTreeView::GetItem(std::string_view texto) const {
    const auto achado = m_itens.find(texto);
    return achado == m_itens.end() ? nullptr : achado->second;
}

bool CCFTreeView::SelectItem(std::string_view texto) {
    QTreeWidgetItem* const item = GetItem(texto);
    if (!item)
        return false;
    scrollToItem(item);
    setCurrentItem(item);
    return true;
}

void CCFTreeView::rowsAboutToBeRemoved(const QModelIndex& pai, int primeira, int ultima) {
    // The rows still exist here; after the removal their indexes would no longer lead to the
    // items.
    for (int linha = primeira; linha <= ultima; ++linha)
        Esquece(*itemFromIndex(model()->index(linha, 0, pai)));
    QTreeWidget::rowsAboutToBeRemoved(pai, primeira, ultima);
}

void CCFTreeView::Esquece(const QTreeWidgetItem& item) {
    // Searches by pointer, because the entry for this text may belong to a later item with the
    // same text.
    std::erase_if(m_itens, [&](const auto& par) { return par.second == &item; });
    for (int i = 0; i < item.childCount(); ++i)
        Esquece(*item.child(i));
}
