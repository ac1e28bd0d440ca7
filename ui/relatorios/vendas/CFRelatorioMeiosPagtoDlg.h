#pragma once

#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/dialogo/CFDialogEx.h"

class CCFAcessoECF;

// What was received in a period by means of payment, printed as a management report on the fiscal printer. It stays
// open after each run, keeping its dates.
class CCFRelatorioMeiosPagtoDlg : public CCFDialogEx {
public:
    explicit CCFRelatorioMeiosPagtoDlg(QWidget* pai = nullptr);

    // Not owned; it must be open and outlive the dialog. Set it before the dialog is shown.
    void SetAcessoECF(CCFAcessoECF* acesso) { m_acessoECF = acesso; }

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    CCFEditData m_dataFinal;
    CCFEditData m_dataInicial;
    CCFAcessoECF* m_acessoECF = nullptr;
};
