#pragma once

#include "data/access/CFBaseParaRotinas.h"
#include "ui/framework/controles/arvores/CFTreeView.h"

// The company's fiscal printers by branch, under the root "Todos os Caixas". Each item carries, as GetPosicao gives it,
// the record position of its branch or printer; the root carries 0. Starting it fills it; a failed read is fatal.
class CCFTreeCaixas : public CCFTreeView, public CCFBaseParaRotinas {
public:
    ~CCFTreeCaixas() override { Finaliza(); }

    static uint32_t GetPosicao(const QTreeWidgetItem* item);

protected:
    HRESULT OnInicializa() override;
};
