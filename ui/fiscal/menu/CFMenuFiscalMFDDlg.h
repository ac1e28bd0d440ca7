#pragma once

#include <QRadioButton>
#include <memory>

#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/dialogo/CFDialogEx.h"

class CCFAcessoECF;
class CCFControleArquivosECF;

// Writes the mirror of the detail memory for a period or a range of COO. It stays open after each file.
class CCFMenuFiscalMFDDlg : public CCFDialogEx {
public:
    CCFMenuFiscalMFDDlg();
    ~CCFMenuFiscalMFDDlg() override;

    // Opens a printer access of the dialog's own, after the dialog was started; show the dialog only when it is true.
    bool InstanciaAcessoECF(bool somenteSerial);
    // Another open access, which the caller keeps, in place of the dialog's own.
    void SetAcessoECF(CCFAcessoECF* acesso);

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    QRadioButton m_porData, m_porCOO;
    CCFEditData m_dataInicial, m_dataFinal;
    CCFEditValor m_numeroInicial{0, 6}, m_numeroFinal{0, 6};
    std::unique_ptr<CCFAcessoECF> m_acessoProprio;
    CCFAcessoECF* m_acesso = nullptr;
    std::unique_ptr<CCFControleArquivosECF> m_arquivos;
};
