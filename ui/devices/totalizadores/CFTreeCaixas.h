#pragma once

#include <QTreeWidget>
#include <cstdint>

#include "data/access/CFBaseParaRotinas.h"

// Every registered fiscal printer of the company under its branch, below one item for all of them. It is filled when
// its routine is started, and not again. An item's data (GetDado) is 0 for the root, a branch's position or a printer's
// position.
class CCFTreeCaixas : public QTreeWidget, public CCFBaseParaRotinas {
public:
    CCFTreeCaixas();
    ~CCFTreeCaixas() override;

    static uint32_t GetDado(const QTreeWidgetItem& item);

protected:
    // A failed list of printers is fatal; a branch that cannot be read stops the filling and is the result.
    HRESULT OnInicializa() override;
};
