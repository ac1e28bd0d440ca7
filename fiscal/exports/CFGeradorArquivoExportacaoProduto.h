#pragma once

#include "data/records/produto/CFDadosProdutoServico.h"
#include "fiscal/exports/CFGeradorArquivoExportacaoBase.h"

// One line for each product of the layout's categories at a branch, with its price in a price table. The parameters
// are the branch and the price table.
class CCFGeradorArquivoExportacaoProduto : public CCFGeradorArquivoExportacaoBase {
public:
    struct REG_LEITURA_PRODUTO : REG_LEITURA_BASE {
        uint16_t usTipoLeituraProduto = 0;  // LeituraProduto
        uint8_t ucLerPreco = 0;
    };

protected:
    bool GerarDados(CCFLinhas* linhas) override;
    bool CarregaDados(const REG_PARAMETROS_BASE* parametros) override;
    std::unique_ptr<REG_LEITURA_BASE> CriaTipoLeitura() override;

    // False when a read fails or the layout has a field that products lack; nothing is added then.
    bool AdicionaLinha(const CCFDadosProdutoServico& produto, CCFLinhas* linhas);

private:
    const REG_LEITURA_PRODUTO& Leitura() const { return static_cast<const REG_LEITURA_PRODUTO&>(*m_pTipoLeitura); }

    uint32_t m_filial = 0;
    uint32_t m_tabelaPreco = 0;
    CCFArray<CCFDadosProdutoServico> m_produtos;
};
