#pragma once

#include <map>
#include <vector>

#include "data/files/Tabelas.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"

class CServidor;

// The pricing rule of a sale, for one branch and one price table. It serves one call of the service.
//
// A variant costs what the table's most specific item for it says; a kit without one costs the sum of its components in
// the branch. The IPI is added when the table asks for it, and the suggested discount is taken on that total.
class CCalculoPreco {
public:
    CCalculoPreco(const CServidor& servidor, uint32_t filial);

    [[nodiscard]] HRESULT Abrir(uint32_t tabelaPreco);
    // A failure leaves zeros, and ends the use of the object. A kit that contains itself fails with E_INVALIDARG.
    [[nodiscard]] HRESULT Calcula(uint32_t chaveProduto, _REG_CF_TABELA_PRECO_VALORPS* valor);

private:
    HRESULT EscolheItem(uint32_t posicao, const REG_CF_PRODUTO_SERVICO_CHAVE& chave,
                        REG_CF_TABELA_PRECO_ITEM& escolhido);
    HRESULT SomaComponentes(uint32_t posicao, const REG_CF_PRODUTO_SERVICO_CHAVE& chave, CURRENCY& soma);
    HRESULT EscolheIPI(const REG_CF_PRODUTO_SERVICO& produto, REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI& escolhido);

    const uint32_t m_filial;
    CCFArqBufferProdutoServico m_produtos;
    CCFArqBufferTabPreco m_precos;
    REG_CF_TABELA_PRECO m_tabela{};
    std::vector<uint32_t> m_kitsEmCalculo;
    std::map<uint32_t, CURRENCY> m_componentes;  // each costs a scan of the table, and kits share them
};
