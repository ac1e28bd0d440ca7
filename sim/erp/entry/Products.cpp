// Products, services and their prices.

#include "base/Codigos.h"
#include "erp/records/CFDFDadosProdutoServico.h"
#include "erp/records/CFDFDadosTabelaPreco.h"
#include "sim/erp/entry/Call.h"

using namespace sim::erp;

namespace {

using Item = REG_DFCF_PRODUTO_SERVICO_V09;

void MakeProduct(const Item& model, const GeneratedProduct& made, Item* product) {
    Clone(model, product);
    product->PonteiroProdutoServico = made.key;
    product->ValorUnitario = made.price;
    GravaCampo(product->CodigoProdutoServico, made.code);
    GravaCampo(product->CodigoBarrasProdutoServico, made.barCode);
    GravaCampo(product->CodigoGTIN, made.gtin);
    delete[] std::exchange(product->NomeProdutoServico, nullptr);
    SetText(made.name, &product->QtdBytesNomeProdutoServico, &product->NomeProdutoServico);
}

// An item that has gone since the keys were listed is left out.
void ReadBatch(Call& call, std::string_view section, const Generated& generated, std::span<const uint32_t> keys,
               REG_DFCF_LISTA<Item>* list) {
    Own<Item> model(generated.products != 0 ? WithTemplate(call.Company(), {{"like", "generatedProduct"}})
                                            : Json::object());
    Answer answer(list, keys.size());
    for (const uint32_t key : keys) {
        if (const uint32_t index = key - kFirstGeneratedKey; index < generated.products)
            MakeProduct(*model.Get(), ProductAt(generated, index), &answer.Add());
        else if (const Json* stored = Find(call.List(section), "PonteiroProdutoServico", key))
            Read(WithTemplate(call.Company(), *stored), &answer.Add());
    }
}

void AddGeneratedPrices(const Generated& generated, REG_DFCF_TABELA_PRECO_V08* table) {
    const size_t storedCount = table->QuantidadeItens;
    const std::unique_ptr<REG_DFCF_TABELA_PRECO_ITEM_V08[]> stored(std::exchange(table->ListaItemTabelaPreco, nullptr));
    auto* item = SetList(storedCount + generated.products, &table->QuantidadeItens, &table->ListaItemTabelaPreco);
    item = std::copy_n(stored.get(), storedCount, item);
    for (uint32_t i = 0; i < generated.products; ++i) {
        const GeneratedProduct made = ProductAt(generated, i);
        *item++ = {.PrecoVenda = made.price, .PonteiroProdutoServico = made.key};
    }
}

bool Passes(const REG_DFCF_FILTRO_TABELA_PRECO_V08& filter, const REG_DFCF_TABELA_PRECO_V08& table) {
    return (filter.TipoProdutoServico == 0 || filter.TipoProdutoServico == table.TipoProdutoServico) &&
           (filter.PonteiroTabelaPreco == 0 || filter.PonteiroTabelaPreco == table.PonteiroTabelaPreco) &&
           (filter.CodigoTabelaPreco[0] == '\0' ||
            VeCampo(filter.CodigoTabelaPreco) == VeCampo(table.CodigoTabelaPreco));
}

}  // namespace

int32_t DFCF_INTEGRACAO_GetListaPonteirosProdutoServico_V08(SessaoERP* session, REG_DFCF_LISTA<uint32_t>* keys,
                                                            uint8_t kind, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        if (kind == TipoProdutoServico::Produto)
            AnswerKeys(call.List("products"), "PonteiroProdutoServico", GeneratedOf(call.Company()).products, keys);
        else if (kind == TipoProdutoServico::Servico)
            AnswerKeys(call.List("services"), "PonteiroProdutoServico", 0, keys);
        else
            Refuse("O tipo deve ser produto ou serviço.");
    });
}

int32_t DFCF_INTEGRACAO_LeListaProduto_V09(SessaoERP* session, const REG_DFCF_LISTA<uint32_t>* keys, uint32_t batch,
                                           REG_DFCF_LISTA<Item>* list, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        ReadBatch(call, "products", GeneratedOf(call.Company()), Batch(*keys, batch, kProdutosPorLoteERP), list);
    });
}

int32_t DFCF_INTEGRACAO_LeListaServico_V09(SessaoERP* session, const REG_DFCF_LISTA<uint32_t>* keys, uint32_t batch,
                                           REG_DFCF_LISTA<Item>* list, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error,
                 [&](Call& call) { ReadBatch(call, "services", {}, Batch(*keys, batch, kProdutosPorLoteERP), list); });
}

int32_t DFCF_INTEGRACAO_GetListaTabelaPreco_V08(SessaoERP* session, const REG_DFCF_FILTRO_TABELA_PRECO_V08* filter,
                                                REG_DFCF_LISTA<REG_DFCF_TABELA_PRECO_V08>* list, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        Answer answer(list, call.List("priceTables").size());
        bool seenProductTable = false;
        for (const Json& element : call.List("priceTables")) {
            Own<REG_DFCF_TABELA_PRECO_V08> table(WithTemplate(call.Company(), element));
            const bool pricesGenerated =
                table->TipoProdutoServico == TipoProdutoServico::Produto && !std::exchange(seenProductTable, true);
            if (!Passes(*filter, *table.Get()))
                continue;
            if (!filter->LerItensTabelaPreco)
                LiberaBlocosERP(*table.Get());
            else if (pricesGenerated)
                AddGeneratedPrices(GeneratedOf(call.Company()), table.Get());
            answer.Add() = std::exchange(*table.Get(), {});
        }
    });
}
