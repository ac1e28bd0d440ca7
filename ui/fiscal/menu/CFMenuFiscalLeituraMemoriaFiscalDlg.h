#pragma once

#include <QRadioButton>

#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/dialogo/CFDialogEx.h"

class CCFAcessoECF;

// Prints a reading of the fiscal memory, simplified or complete, of a period or of a range of Z reductions. It stays
// open after each reading. A period needs both dates, and a range its end not before its start; the printer refuses
// what else it can't serve, and its reason is shown.
class CCFMenuFiscalLeituraMemoriaFiscalDlg : public CCFDialogEx {
public:
    CCFMenuFiscalLeituraMemoriaFiscalDlg();

    // The open printer access to print on, which the caller keeps. Without one, OK does nothing.
    void SetAcessoECF(CCFAcessoECF* acesso) { m_acesso = acesso; }

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    QRadioButton m_simplificada, m_completa, m_porPeriodo, m_porCRZ;
    CCFEditData m_dataInicial, m_dataFinal;
    CCFEditValor m_numeroInicial{0, 4}, m_numeroFinal{0, 4};
    CCFAcessoECF* m_acesso = nullptr;
};
