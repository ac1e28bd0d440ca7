#pragma once

#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "ui/relatorios/CFFiltroProdutoServico.h"
#include "ui/relatorios/CFRelatorioPorECFDlg.h"

// The total sold, also by seller and by product or service.
class CCFRelatorioTotalVendasDlg : public CCFRelatorioPorECFDlg {
public:
    CCFRelatorioTotalVendasDlg();

    std::string GetComponente() override { return "TVE"; }
    std::string GetTituloRelatorio() override { return "Total de Vendas"; }
    int32_t GetTipoLinhaSubordinada() override { return 0; }
    void EmiteRelatorio() override;

protected:
    bool OnInitDialog() override;
    void PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial, uint32_t ecf) override;

private:
    CCFDadosFiltroRelTotalVendas m_filtro;
    CCFEditVendedor m_vendedor;
    CCFFiltroProdutoServico m_itens;
};
