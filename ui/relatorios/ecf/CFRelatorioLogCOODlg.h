/*
 * Declares the COO log report on top of CCFRelatorioPorECFDlg. The overrides supply its code, its
 * title and its query, while m_filtro carries the criteria from PreencheFiltro to EmiteRelatorio.
 */
#pragma once

#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "ui/relatorios/CFRelatorioPorECFDlg.h"

class CCFRelatorioLogCOODlg : public CCFRelatorioPorECFDlg {
public:
    CCFRelatorioLogCOODlg();

    std::string GetComponente() override { return "COO"; }
    std::string GetTituloRelatorio() override { return "Log de COO - Contador de Ordem de Operação"; }
    int32_t GetTipoLinhaSubordinada() override { return 1; }
    void EmiteRelatorio() override;

protected:
    void PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial, uint32_t ecf) override;

private:
    CCFDadosFiltroRelLogCOO m_filtro;
};
