#pragma once

#include <QGroupBox>

#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// Writes the fiscal coupons of a branch (empty for every branch), a fiscal printer (empty for every one) and a range of
// issue dates into a file, in the layout of a stored coupon export definition, and names the file. The caller chooses
// the definition and sets its position before the dialog runs. Nothing is stored.
class CCFGerarExportacaoCuponsDlg : public CCFDialogEx {
public:
    CCFGerarExportacaoCuponsDlg();

    void SetPonteiroExportacao(uint32_t ponteiro) { m_ponteiroExportacao = ponteiro; }

    void OnKillFocusEdtFilial();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // Shows the message that refuses the dates and gives the focus to the field at fault, or answers true.
    bool VerificaDatas(uint32_t inicial, uint32_t final);

    CCFEditFilial m_filial;
    CCFEditECF m_ecf;
    CCFEditData m_dataInicial, m_dataFinal;
    uint32_t m_ponteiroExportacao = 0;
};
