#pragma once

#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/relatorios/CFRelatorioPorECFDlg.h"

// Also by the range of the daily summaries' keys.
class CCFRelatorioMapaResumoDlg : public CCFRelatorioPorECFDlg {
public:
    CCFRelatorioMapaResumoDlg();

    std::string GetComponente() override { return "MAP"; }
    std::string GetTituloRelatorio() override { return "Mapa Resumo"; }
    int32_t GetTipoLinhaSubordinada() override { return 1; }
    // Also the final key below the initial one.
    bool ValidaFiltro() override;
    void EmiteRelatorio() override;

protected:
    bool OnInitDialog() override;
    void PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial, uint32_t ecf) override;

private:
    CCFDadosFiltroRelMapaResumo m_filtro;
    CCFEditValor m_chaveInicial;
    CCFEditValor m_chaveFinal;
};
