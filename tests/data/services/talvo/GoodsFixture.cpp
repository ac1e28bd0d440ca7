/*
 * Writes products and their keys straight into the stored tables, each product before the key that
 * points to it, and gives back key positions for the tests to use.
 */
#include "tests/data/services/talvo/GoodsFixture.h"

uint32_t AddItem(StoredTables& tables, REG_CF_PRODUTO_SERVICO product, REG_CF_PRODUTO_SERVICO_CHAVE key) {
    if (product.cTipoProdutoServico == 0)
        product.cTipoProdutoServico = 'P';
    // A product without keys, so that a product's position is never that of its key.
    tables.Add(Catalogo::ProdutoServico, {});
    key.ulPonteiroProdutoServico = tables.Add(Catalogo::ProdutoServico, product);
    // The key repeats the ERP's number and the type of its product, so the two records agree.
    key.ulPonteiroTalvoProdutoServico = product.ulPonteiroTalvoProdutoServico;
    key.cTipoProdutoServico = product.cTipoProdutoServico;
    return tables.Add(Catalogo::ProdutoServicoChave, key);
}

Shirts AddShirts(StoredTables& tables) {
    // Item 3 is a size here and a colour below, so an item's number means something only within
    // its grade.
    const uint32_t sizes =
        tables.AddRun(Catalogo::ProdutoGradeItem, {{kErpBlue, "P", "Pequena"}, {kErpMedium, "M", "Média"}});
    const uint32_t colours = tables.Add(Catalogo::ProdutoGradeItem, {kErpBlue, "AZ", "Azul"});
    tables.AddRun(Catalogo::ProdutoGrade, {{sizes, 5, 2}, {colours, 6, 1}});

    const uint32_t medium = AddItem(tables,
                                    {.ulPonteiroTalvoProdutoServico = kErpShirt,
                                     .ulPonteiroTalvoGrade1 = 5,
                                     .ulPonteiroTalvoGrade2 = 6,
                                     .szCodigoProdutoServicoTalvo = "CAMISA0001",
                                     .szNomeProdutoServico = "Camisa"},
                                    {.usPonteiroTalvoItemGrade1 = kErpMedium, .usPonteiroTalvoItemGrade2 = kErpBlue});
    // Copied from the medium key, so that the two differ in the size alone.
    REG_CF_PRODUTO_SERVICO_CHAVE unknown = tables.Get(Catalogo::ProdutoServicoChave, medium);
    unknown.usPonteiroTalvoItemGrade1 = kErpUnknownSize;
    return {medium, tables.Add(Catalogo::ProdutoServicoChave, unknown)};
}
