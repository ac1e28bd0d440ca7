#pragma once

#include "ui/relatorios/vendas/CFRelatorioCuponsEmitidosDlg.h"

// The payments made in each coupon, on the filter of the coupons issued.
class CCFRelatorioPagamentosPorCupomDlg : public CCFRelatorioCuponsEmitidosDlg {
public:
    std::string GetComponente() override { return "PGT"; }
    std::string GetTituloRelatorio() override { return "Pagamentos Efetuados por Cupom"; }
    // A failed run is shown, not fatal.
    void EmiteRelatorio() override;

protected:
    bool OnInitDialog() override;
};
