#pragma once

#include <cstdint>

// How a typed discount is meant, on an item or on a whole document.
namespace TipoDesconto {
enum : uint8_t { Valor = 1, Percentual = 2 };
}

// The entry of the coupon's screens that a refusal points at.
namespace CampoCupom {
enum : uint16_t {
    Nenhum = 0,
    Cupom = 1,
    EmissorECF = 2,
    Filial = 3,
    Cliente = 4,
    TipoItem = 6,
    ProdutoServico = 7,
    Quantidade = 8,
    VlrUnitario = 9,
    VlrDesconto = 10,
    Descontos = 11,  // the kind of discount, or the discounts' total
    CondicaoPagto = 12,
    FormaPagto = 13,
    VlrPago = 14,
    ListaFormasPagto = 15,
    VencimentoParcela = 16,
    VlrParcela = 17,
    BancoCheque = 18,
    AgenciaCheque = 19,
    ContaCheque = 20,
    NumeroCheque = 21,
    EmissaoCheque = 22,
    VencimentoCheque = 23,
    VlrCheque = 24,
    TabelaPreco = 26,
};
}

// The entries of a coupon's mirror list.
namespace MovimentoEspelho {
enum : uint8_t { Venda = 1, Desconto = 2, Acrescimo = 4, Cancelamento = 6 };
}
