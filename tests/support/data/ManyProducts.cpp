/*
 * Builds `count` products in memory and stores them in runs, one record per product in each table
 * but the codes, which get three. The records are tied by the product's own number, 1 to `count`;
 * only the price table takes a position that AddRun returned, that of its items.
 */
#include "tests/support/data/ManyProducts.h"

#include "base/text/CampoTexto.h"
#include "data/records/produto/CFDadosProdutoServicoCodigo.h"

std::string BarCodeOf(uint32_t key) {
    // The base leaves thirteen digits for any 32-bit key: key 12 gives 7890000000012. The last
    // digit comes from the sum as well, and is no check digit worked out from the others.
    return std::to_string(7'890'000'000'000 + key);
}

uint32_t AddPlainProducts(StoredTables tables, uint32_t count, CURRENCY price) {
    std::vector<REG_CF_PRODUTO_SERVICO_CHAVE> keys;
    std::vector<REG_CF_PRODUTO_SERVICO_CODIGO> codes;
    std::vector<REG_CF_TABELA_PRECO_ITEM> prices;
    for (uint32_t key = 1; key <= count; ++key) {
        keys.push_back({.ulPonteiroProdutoServico = key, .cTipoProdutoServico = 'P'});
        for (const auto& [kind, text] : {std::pair{TipoCodigoProduto::Padrao, std::to_string(key)},
                                         {TipoCodigoProduto::Referencia, "REF" + std::to_string(key)},
                                         {TipoCodigoProduto::Barras, BarCodeOf(key)}}) {
            codes.push_back({.ulPonteiroProdutoServicoChave = key, .ucTipoCodigo = kind});
            GravaCampo(codes.back().szCodigo, text);
        }
        prices.push_back({.vPrecoVenda = price, .ulPonteiroProdutoServicoChave = key, .cTipoProdutoServico = 'P'});
    }
    tables.AddRun(Catalogo::ProdutoServico, std::vector<REG_CF_PRODUTO_SERVICO>(count, {.cTipoProdutoServico = 'P'}));
    tables.AddRun(Catalogo::ProdutoServicoChave, keys);
    tables.AddRun(Catalogo::ProdutoServicoCodigo, codes);
    return tables.Add(Catalogo::TabelaPreco, {.ulPonteiroItens = tables.AddRun(Catalogo::TabelaPrecoItem, prices),
                                              .ulQuantidadeItens = count,
                                              .cTipoProdutoServico = 'P'});
}
