#pragma once

#include <QRadioButton>
#include <memory>

#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/dialogo/CFDialogEx.h"

class CCFAcessoECF;
class CCFControleArquivosECF;

// Writes the fiscal memory, the detail memory or the TDM in the tax office's text layout, for a period or a range of
// COO, signed. It stays open after each file. Opened from the fiscal menu it writes only the detail memory.
class CCFRelatorioCotepe1704Dlg : public CCFDialogEx {
public:
    CCFRelatorioCotepe1704Dlg();
    ~CCFRelatorioCotepe1704Dlg() override;

    // Opens a printer access of the dialog's own, after the dialog was started; show the dialog only when it is true.
    bool InstanciaAcessoECF(bool somenteSerial);
    void SetMenuFiscal(bool menuFiscal) { m_menuFiscal = menuFiscal; }

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    // Enables the range that the kind chose, and empties the other.
    void AplicaTipoIntervalo();

    QRadioButton m_mf, m_mfd, m_tdm, m_porData, m_porCOO;
    CCFEditData m_dataInicial, m_dataFinal;
    CCFEditValor m_numeroInicial{0, 6}, m_numeroFinal{0, 6};
    std::unique_ptr<CCFAcessoECF> m_acessoProprio;
    std::unique_ptr<CCFControleArquivosECF> m_arquivos;
    bool m_menuFiscal = false;
};
