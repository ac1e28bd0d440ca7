#pragma once

#include <QLabel>

#include "ui/admin/sincronizacao/CFTreeCaixas.h"
#include "ui/devices/totalizadores/CFGridTotalizadores.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// What was taken per payment form on one movement date, the change given and the cash movements, for all registers,
// one branch or one register, from the stored coupons and movements. A failed reading of the data is fatal.
class CCFTotalizadoresDlg : public CCFDialogEx {
public:
    explicit CCFTotalizadoresDlg(QWidget* pai = nullptr);
    ~CCFTotalizadoresDlg() override;

protected:
    bool OnInitDialog() override;

private:
    void OnSelchangedTreeEcf();
    void OnKillfocusEdtData();
    void CarregarValores();
    void Recarrega();

    CCFEditData m_data;
    CCFTreeCaixas m_arvore;
    CCFGridTotalizadores m_grade;
    QLabel m_total;
};
