#pragma once

#include <functional>
#include <map>

#include "base/money/CFCurrencyEx.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "rules/CFTrataDados.h"

class CCFDadosCondicaoPagto;
class CCFDadosFilial;
class CCFDadosMestre;
class CCFDadosProdutoServico;

// The entries of the pre-sale and DAV screens that a refusal points to.
namespace CampoPVDAV {
enum : uint16_t {
    Nenhum = 0,
    TipoDocumento = 1,
    Filial = 2,
    Vendedor = 3,
    Cliente = 4,
    TabelaPreco = 5,
    NumeroFicha = 8,
    TipoItem = 9,
    ProdutoServico = 10,
    Quantidade = 11,
    ValorUnitario = 12,
    Desconto = 13,
    TipoDesconto = 14,
    CondicaoPagto = 15,
    Vencimento = 16,
    ValorParcela = 17,
    FormaPagto = 18,
    TotalAPagar = 19,
    TipoItemConserto = 20,
    Renavam = 21,
    Placa = 22,
    Ano = 23,
    Marca = 24,
    Modelo = 25,
    NumeroSerie = 26,
};
}

// The rules that pre-sales, DAVs and service orders share. They change the caller's document in place and keep its
// totals equal to the sums of its active items; a refusal leaves the document as it was.
//
// Every change of items drops the payment condition, which the caller applies again. DAVs and service orders log each
// change. A register that must exist and cannot be read ends the process (ErroFatal).
class CCFTrataDadosPVDAV : public CCFTrataDados {
public:
    // Whether the document is of the kind that the class stores.
    virtual bool ValidaTipoRegistro(const CCFDadosPVDAV* pv) = 0;

    // ---- Items

    // Completes the item with taxes, components and totals, and appends a copy. After a question about the stock, the
    // caller inserts the same item again without `validarEstoque`.
    virtual bool InsereItemPVDAV(CCFDadosPVDAV* pv, CCFDadosPVDAVItem* item, bool validarEstoque, bool buscarIPI);
    // Gives a kit item the components that it has in the branch, and adds their prices to `total`, which becomes the
    // price of an item that has none.
    bool InsereItemComposicaoPVDAV(const CCFDadosPVDAV* pv, CCFDadosPVDAVItem* item,
                                   const CCFDadosProdutoServico* produto, CCFCurrencyEx& total,
                                   const CCFDadosFilial* filial);
    // Checks the item and computes its discount and totals.
    bool ValidarDadosItem(CCFDadosPVDAVItem* item);
    // Puts `novo` in the totals in place of `atual`, an item of the list, which the caller then replaces. A cancelled
    // `atual` is refused without a message.
    bool AlteraItemPVDAV(CCFDadosPVDAV* pv, const CCFDadosPVDAVItem* atual, CCFDadosPVDAVItem* novo);
    bool CancelaItemPVDAV(CCFDadosPVDAV* pv, CCFDadosPVDAVItem* item);
    // The caller then takes the item out of the list.
    bool RemoveItemPVDAV(CCFDadosPVDAV* pv, const CCFDadosPVDAVItem* item);

    // ---- Stock, checked only when the settings ask for it. A shortfall is Msg::ConfirmaVendaSemSaldo, a question, or
    // Msg::VendaSemSaldoBloqueada for a pre-sale that the settings block and that was not `confirmado`.

    // For an item that is not yet in the document.
    bool ValidarSaldoEstoque(const CCFDadosPVDAV* pv, const CCFDadosPVDAVItem* item, bool confirmado);
    bool ValidarSaldoEstoqueComposicao(const CCFDadosPVDAV* pv, const CCFDadosPVDAVItem* item, bool confirmado);
    // For all the items that have not been stored.
    bool VerificaTotalEstoque(const CCFDadosPVDAV* pv, bool confirmado);
    // What is free after the document's own items. Having no balance at all is a shortfall.
    bool GetSaldoEstoque(const CCFDadosPVDAV* pv, uint32_t produto, CURRENCY* saldo, bool bloquear);
    // The ERP's balance of the item's lot.
    bool GetSaldoLoteEstoque(const CCFDadosPVDAV* pv, const CCFDadosPVDAVItem* item, CURRENCY* saldo, bool bloquear);

    // ---- Discounts

    // From the typed value. The total to pay follows in AtualizaCondicaoPagto.
    void CalcularValorDescontoEspecial(CCFDadosPVDAV* pv);
    bool ValidarDescontos(CCFDadosRegBase* dados, uint32_t usuario) override;
    // Each item on its own. Sets no message.
    bool ValidarDescontosItens(const CCFDadosPVDAV* pv, CURRENCY limite, bool percentual);

    // ---- Payment

    // Computes the special discount, the total and the instalments from today. Condition 0 gives no instalments.
    void AtualizaCondicaoPagto(uint32_t condicao, CCFDadosPVDAV* pv);
    // Spreads the difference over the later instalments or, from the last one, over the earlier ones.
    bool AlteraParcela(uint32_t condicao, CCFDadosPVDAV* pv, int32_t indice, const CCFDadosPVDAVParcela* nova);
    bool ValidarPagamento(const CCFDadosPVDAV* pv);

    // ---- The whole document

    // Whether there is a price table for each kind of item. Sets no message.
    bool ValidarTabelasPreco(const CCFDadosPVDAV* pv);
    // Cancels a stored document and its items.
    bool CancelaDAV(uint64_t chave);
    // Prepares a stored document to be saved as a new one, whose items are all new. May show a message box.
    bool CopiarPVDAV(CCFDadosPVDAV* pv);

protected:
    // `tipo` is a TipoAlteracaoPVDAV. Does nothing to a pre-sale.
    void InsereLogAlteracao(CCFDadosPVDAV* pv, const CCFDadosPVDAVItem* item, uint8_t tipo);

    // The frame of ValidarGravacao: `valida` works on a copy, which replaces the document when it passes.
    bool ValidaDocumento(CCFDadosRegBase* dados,
                         const std::function<bool(CCFDadosPVDAV&, const CCFDadosMestre&)>& valida);
    bool ValidaTabelasETipo(const CCFDadosPVDAV& pv);
    // Checks every item again, recomputes the totals and checks the payment.
    bool ValidaValores(CCFDadosPVDAV& pv);

    static bool EstaAtivo(const CCFDadosPVDAVItem& item);

private:
    // By product key: what the items of a document take from the stock, less what they give back.
    using Consumo = std::map<uint32_t, CURRENCY>;

    struct ControleEstoque {
        bool verifica = false;
        bool bloqueia = false;
    };

    // `local` names the caller in the report of a failure. The product is the cache's, until the next buffered read.
    const CCFDadosProdutoServico& VeProduto(uint32_t chave, int32_t local);
    CCFDadosCondicaoPagto LeCondicao(uint32_t condicao, int32_t local);

    bool CompletaItem(const CCFDadosPVDAV& pv, CCFDadosPVDAVItem& item, bool buscarIPI, bool alteracao, bool& ehKit);
    bool CompletaKit(const CCFDadosPVDAV& pv, CCFDadosPVDAVItem& item, const CCFDadosProdutoServico& produto,
                     const CCFDadosFilial& filial);
    bool RecusaItemSemPreco(uint8_t tipoItem);

    ControleEstoque GetControleEstoque(const CCFDadosPVDAV& pv, bool confirmado, int32_t local);
    Consumo GetConsumo(const CCFDadosPVDAV& pv, const CCFDadosPVDAVItem* substituido = nullptr);
    bool ValidaEstoqueItem(const CCFDadosPVDAV& pv, const CCFDadosPVDAVItem& item, bool ehKit, bool confirmado,
                           const CCFDadosPVDAVItem* substituido = nullptr);
    bool TemSaldoProduto(const CCFDadosPVDAV& pv, const CCFDadosPVDAVItem& item, CURRENCY quantidade,
                         const Consumo& consumo, bool bloquear, const CCFDadosPVDAVItem* substituido = nullptr);
    bool TemSaldoComponentes(const CCFDadosPVDAV& pv, const CCFDadosPVDAVItem& kit, CURRENCY quantidade,
                             const Consumo& consumo, bool bloquear);
    bool GetSaldoLivre(uint32_t filial, uint32_t produto, const Consumo& consumo, CURRENCY* saldo, bool bloquear);
    bool RecusaFaltaDeSaldo(uint32_t produto, CURRENCY saldo, bool bloquear);
};
