#pragma once

#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/relatorios/CFFiltroProdutoServico.h"
#include "ui/relatorios/CFRelatorioPorECFDlg.h"

// The coupons issued, also by range of COO, seller, customer, product or service and price tables.
class CCFRelatorioCuponsEmitidosDlg : public CCFRelatorioPorECFDlg {
public:
    CCFRelatorioCuponsEmitidosDlg();

    std::string GetComponente() override { return "CFE"; }
    std::string GetTituloRelatorio() override { return "Cupons Fiscais Emitidos"; }
    int32_t GetTipoLinhaSubordinada() override { return 1; }
    // Also the final COO below the initial one.
    bool ValidaFiltro() override;
    // A failed run is shown, not fatal.
    void EmiteRelatorio() override;

protected:
    bool OnInitDialog() override;
    void PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial, uint32_t ecf) override;

    CCFDadosFiltroRelCuponsEmitidos m_filtro;

private:
    CCFEditValor m_cooInicial;
    CCFEditValor m_cooFinal;
    CCFEditVendedor m_vendedor;
    CCFEditCliente m_cliente;
    CCFFiltroProdutoServico m_itens;
    CCFEditTabelaPreco m_tabelaProduto;
    CCFEditTabelaPreco m_tabelaServico;
};
