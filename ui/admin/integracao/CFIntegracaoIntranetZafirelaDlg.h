#pragma once

#include <QButtonGroup>
#include <QRadioButton>

#include "data/records/cupom/ConsultaCupom.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// Writes the sales export file of the intranet for the coupons still pending, or for those of a period, of one branch
// (empty for every branch), and marks the exported coupons. Only a period is checked against the integration's
// parameters; the pending coupons go to the exporter's own folder when none is set.
class CCFIntegracaoIntranetZafirelaDlg : public CCFDialogEx {
public:
    CCFIntegracaoIntranetZafirelaDlg();

    void OnKillFocusFilial();
    void OnAlteraTipoIntegracao();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // Shows the refusal and gives the focus to the field at fault, or answers true.
    virtual bool VerificaFiltro();

private:
    bool VerificaParametros();
    // False when the export was refused and the dialog stays open.
    bool ExecutaIntegracao();

    QRadioButton m_pendentes{ParaQt("Cupons &pendentes")};
    QRadioButton m_periodo{ParaQt("P&eríodo")};
    QButtonGroup m_tipo;
    CCFEditData m_dataInicial, m_dataFinal;
    CCFEditFilial m_filial;
    CCFEditData m_ultimaIntegracao;
    _REG_CF_FILTRO_CUPOMPS m_filtro{};
};
