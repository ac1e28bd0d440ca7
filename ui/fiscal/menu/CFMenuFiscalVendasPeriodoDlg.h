#pragma once

#include <QRadioButton>
#include <string>
#include <vector>

#include "ui/framework/controles/CFComboBox.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// Writes the sales of a branch and period as the SPED Fiscal file or as the Convênio 57/95 file, signed. It stays open
// after each file, so that both can be made in one visit.
class CCFMenuFiscalVendasPeriodoDlg : public CCFDialogEx {
public:
    CCFMenuFiscalVendasPeriodoDlg();

    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    // The file's name, or empty after a failure.
    std::string GeraCotepe0908(uint32_t filial, uint32_t inicio, uint32_t fim);
    std::string GeraConvenio5795(uint32_t filial, uint32_t inicio, uint32_t fim);

    CCFEditFilial m_filial;
    CCFEditData m_dataInicial, m_dataFinal;
    QRadioButton m_cotepe, m_convenio;
    CCFComboBox m_perfil, m_finalidade;
    // The data services declined the last run and left their reason in the last error.
    bool m_recusado = false;
    bool m_cancelado = false;  // the user stopped the generation
    // What the last file written leaves out, for whoever signs it to check.
    std::vector<std::string> m_avisos;
};
