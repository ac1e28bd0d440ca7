#pragma once

#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "ui/relatorios/CFRelatorioPorECFDlg.h"

// Also by seller and customer.
class CCFRelatorioTransacoesTEFDlg : public CCFRelatorioPorECFDlg {
public:
    CCFRelatorioTransacoesTEFDlg();

    std::string GetComponente() override { return "TEF"; }
    std::string GetTituloRelatorio() override { return "Transações TEF"; }
    int32_t GetTipoLinhaSubordinada() override { return 1; }
    void EmiteRelatorio() override;

protected:
    bool OnInitDialog() override;
    void PreencheFiltro(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial, uint32_t ecf) override;

private:
    CCFDadosFiltroRelTransacoesTEF m_filtro;
    CCFEditVendedor m_vendedor;
    CCFEditCliente m_cliente;
};
