#pragma once

#include <QTreeWidget>

enum class CheckState { Desmarcado = 0, Marcado = 1, Parcial = 2 };

// A tree whose items have a check box, toggled by a click on it or by the space bar. A state spreads to the item's
// descendants, and its ancestors follow their children. New items start unchecked; see CCFTreeHelper.
class CCFCheckedTreeCtrl : public QTreeWidget {
public:
    CCFCheckedTreeCtrl();

    // Parcial spreads downward only when forced.
    void SetCheck(QTreeWidgetItem& item, CheckState estado, bool forcar = false);
    static CheckState GetCheck(const QTreeWidgetItem& item);

protected:
    // False keeps this item's state.
    virtual bool BeforeSetCheck(QTreeWidgetItem& /*item*/, CheckState /*anterior*/, CheckState /*novo*/) {
        return true;
    }
    virtual void AfterSetCheck(QTreeWidgetItem& /*item*/, CheckState /*novo*/, CheckState /*anterior*/) {}
    // For the two above: whether a state is spreading downward.
    bool GetApplyChangeToChildren() const { return m_aplicandoAosFilhos; }

    void rowsInserted(const QModelIndex& pai, int primeira, int ultima) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void ToogleItemCheckState(QTreeWidgetItem& item);
    void InternalSetCheck(QTreeWidgetItem& item, CheckState estado);
    // Brings `pai` and its ancestors into line with their children.
    void ApplyChangeToParent(QTreeWidgetItem* pai, bool parcial);
    void ApplyChangeToChildren(QTreeWidgetItem& item, CheckState estado);

    bool m_aplicandoAosFilhos = false;
};
