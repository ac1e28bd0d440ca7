/*
 * Keeps the check boxes of a tree in step in both directions. A click on a box or the space bar
 * ends in SetCheck, which changes the item, then recomputes its ancestors, then writes the state
 * to its descendants. These steps share InternalSetCheck, where the two hooks can refuse or follow
 * a change. Inserted and removed rows also make the ancestors follow the children that are there
 * now.
 */
#include "ui/framework/controles/arvores/CFCheckedTreeCtrl.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace {

// By CheckState.
constexpr Qt::CheckState kEstadosQt[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

// Compares the others with the first child: checked, checked, unchecked gives Parcial, and so do
// children that are all Parcial. No children gives Desmarcado.
CheckState GetEstadoDosFilhos(const QTreeWidgetItem& pai) {
    const CheckState estado = pai.childCount() ? CCFCheckedTreeCtrl::GetCheck(*pai.child(0)) : CheckState::Desmarcado;
    for (int i = 1; i < pai.childCount(); ++i)
        if (CCFCheckedTreeCtrl::GetCheck(*pai.child(i)) != estado)
            return CheckState::Parcial;
    return estado;
}

// Qt draws the box, but must not toggle it, which would go round the hooks.
void PoeCaixa(QTreeWidgetItem& item) {
    item.setFlags(item.flags() & ~Qt::ItemIsUserCheckable);
    // Looks idle, but it stores a state where the item had none, and Qt draws a box only for a
    // stored state.
    item.setCheckState(0, item.checkState(0));
    for (int i = 0; i < item.childCount(); ++i)
        PoeCaixa(*item.child(i));
}

}  // namespace

CCFCheckedTreeCtrl::CCFCheckedTreeCtrl() {
    setHeaderHidden(true);
    connect(model(), &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex& pai) { ApplyChangeToParent(itemFromIndex(pai), false); });
}

CheckState CCFCheckedTreeCtrl::GetCheck(const QTreeWidgetItem& item) {
    // The position in the table is the answer. A plain cast would swap two states, because Qt
    // numbers partially checked 1 and checked 2.
    return static_cast<CheckState>(std::ranges::find(kEstadosQt, item.checkState(0)) - kEstadosQt);
}

void CCFCheckedTreeCtrl::SetCheck(QTreeWidgetItem& item, CheckState estado, bool forcar) {
    InternalSetCheck(item, estado);
    ApplyChangeToParent(item.parent(), estado == CheckState::Parcial);
    // Set only now, so the hooks see false for the item and its ancestors, and true for its
    // descendants.
    const QScopedValueRollback aplicando(m_aplicandoAosFilhos, true);
    if (estado != CheckState::Parcial || forcar)
        ApplyChangeToChildren(item, estado);
}

void CCFCheckedTreeCtrl::InternalSetCheck(QTreeWidgetItem& item, CheckState estado) {
    const CheckState anterior = GetCheck(item);
    if (!BeforeSetCheck(item, anterior, estado))
        return;
    item.setCheckState(0, kEstadosQt[static_cast<int>(estado)]);
    // The hooks take the two states in opposite order: old and new before, new and old after.
    AfterSetCheck(item, estado, anterior);
}

void CCFCheckedTreeCtrl::ApplyChangeToParent(QTreeWidgetItem* pai, bool parcial) {
    // Goes upward because each level reads the states just written below it. A top-level item has
    // a null parent, which ends the loop at once.
    for (; pai; pai = pai->parent())
        InternalSetCheck(*pai, parcial ? CheckState::Parcial : GetEstadoDosFilhos(*pai));
}

void CCFCheckedTreeCtrl::ApplyChangeToChildren(QTreeWidgetItem& item, CheckState estado) {
    for (int i = 0; i < item.childCount(); ++i) {
        InternalSetCheck(*item.child(i), estado);
        ApplyChangeToChildren(*item.child(i), estado);
    }
}

void CCFCheckedTreeCtrl::ToogleItemCheckState(QTreeWidgetItem& item) {
    // A Parcial item becomes unchecked, as a checked one does.
    SetCheck(item, GetCheck(item) == CheckState::Desmarcado ? CheckState::Marcado : CheckState::Desmarcado);
}

void CCFCheckedTreeCtrl::rowsInserted(const QModelIndex& pai, int primeira, int ultima) {
    QTreeWidget::rowsInserted(pai, primeira, ultima);
    for (int linha = primeira; linha <= ultima; ++linha)
        PoeCaixa(*itemFromIndex(model()->index(linha, 0, pai)));
    // A new unchecked item under a checked parent with other checked children turns that parent
    // Parcial.
    ApplyChangeToParent(itemFromIndex(pai), false);
}

void CCFCheckedTreeCtrl::mousePressEvent(QMouseEvent* evento) {
    QTreeWidgetItem* const item = itemAt(evento->pos());
    if (item && evento->button() == Qt::LeftButton) {
        QStyleOptionViewItem opcao;
        initViewItemOption(&opcao);
        opcao.rect = visualRect(indexFromItem(item));
        // Without this feature the style reserves no place for the box, and no click would hit it.
        opcao.features |= QStyleOptionViewItem::HasCheckIndicator;
        if (style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, this).contains(evento->pos()))
            ToogleItemCheckState(*item);
    }
    QTreeWidget::mousePressEvent(evento);
}

void CCFCheckedTreeCtrl::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Space && currentItem())
        ToogleItemCheckState(*currentItem());
    QTreeWidget::keyPressEvent(evento);
}
