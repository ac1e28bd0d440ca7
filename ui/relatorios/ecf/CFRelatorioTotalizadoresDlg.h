/*
 * Declares the payment method totals report. Unlike its sibling reports without extra controls, it
 * overrides ValidaFiltro too, since both dates must be given; m_filtro links PreencheFiltro to
 * EmiteRelatorio.
 */
#pragma once

#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "ui/relatorios/CFRelatorioPorECFDlg.h"

class CCFRelatorioTotalizadoresDlg : public CCFRelatorioPorECFDlg {
public:
    CCFRelatorioTotalizadoresDlg();

    std::string GetComponente() override { return "TOT"; }
    std::string GetTituloRelatorio() override { return "Totalizadores de Formas de Pagamento"; }
    int32_t GetTipoLinhaSubordinada() override { return 1; }
    bool ValidaFiltro() override;
    void EmiteRelatorio() override;

protected:
    void PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial, uint32_t ecf) override;

private:
    CCFDadosFiltroRelTotalizadores m_filtro;
};
