/*
 * Declares the tax rate totals report, a CCFRelatorioPorECFDlg without controls of its own. It
 * keeps the base validation and supplies the report's identity, its filter record and the call
 * that produces it.
 */
#pragma once

#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "ui/relatorios/CFRelatorioPorECFDlg.h"

class CCFRelatorioTotalizadoresAliquotasDlg : public CCFRelatorioPorECFDlg {
public:
    CCFRelatorioTotalizadoresAliquotasDlg();

    std::string GetComponente() override { return "TAQ"; }
    std::string GetTituloRelatorio() override { return "Totalizadores de Alíquotas"; }
    int32_t GetTipoLinhaSubordinada() override { return 1; }
    void EmiteRelatorio() override;

protected:
    void PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial, uint32_t ecf) override;

private:
    CCFDadosFiltroRelTotalizadoresAliquotas m_filtro;
};
