#pragma once

#include <QCheckBox>

#include "data/records/integracao/PedidoIntegracao.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// Passes the stored documents of a period, a branch and a fiscal printer (empty for all) to the chosen modules of the
// ERP in one run, after the user confirms it, and lists the errors that the run reports. It closes after every run.
class CCFIntegracaoMultiplaDlg : public CCFDialogEx {
public:
    CCFIntegracaoMultiplaDlg();

    void OnKillFocusFilial();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void GetFiltro(_REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS* filtro);
    // Shows the refusal and gives the focus to the field at fault, or answers true.
    bool VerificaFiltro(const _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS& filtro);

    CCFEditData m_dataInicial, m_dataFinal;
    QCheckBox m_contabil{ParaQt("Contábil")};
    QCheckBox m_estoque{ParaQt("Estoque")};
    QCheckBox m_financeiro{ParaQt("Financeiro")};
    QCheckBox m_fiscal{ParaQt("Fiscal")};
    CCFEditFilial m_filial;
    CCFEditECF m_ecf;
    QCheckBox m_apenasNaoIntegrados{ParaQt("Apenas registros não integrados")};
};
