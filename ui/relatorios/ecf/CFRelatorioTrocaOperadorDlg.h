/*
 * Declares the operator change report as a thin CCFRelatorioPorECFDlg: the base keeps the form and
 * its validation, and this class adds the report's identity, its filter record and its query.
 */
#pragma once

#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "ui/relatorios/CFRelatorioPorECFDlg.h"

class CCFRelatorioTrocaOperadorDlg : public CCFRelatorioPorECFDlg {
public:
    CCFRelatorioTrocaOperadorDlg();

    std::string GetComponente() override { return "TRO"; }
    std::string GetTituloRelatorio() override { return "Trocas de Operador"; }
    int32_t GetTipoLinhaSubordinada() override { return 1; }
    void EmiteRelatorio() override;

protected:
    void PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial, uint32_t ecf) override;

private:
    CCFDadosFiltroRelTrocaOperador m_filtro;
};
