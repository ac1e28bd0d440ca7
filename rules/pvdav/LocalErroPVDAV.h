#pragma once

#include <cstdint>

// The numbers by which a fatal report tells the support which read or write failed.
namespace LocalErroPVDAV {
enum : int32_t {
    ProdutoInserido = 380997,
    FilialInsercao = 389706,
    ProdutoAlterado = 404349,
    FilialAlteracao = 404357,
    Componente = 381004,
    MestreEstoque = 381012,
    MestreEstoqueKit = 381021,
    SaldoLote = 392715,
    Saldo = 381039,
    ProdutoConsumido = 381047,
    ProdutoSemSaldo = 420514,
    UnidadeSemSaldo = 420522,
    CondicaoAplicada = 369462,
    CondicaoParcela = 420549,
    MestreFilialDesconto = 380989,
    MestreDesconto = 403792,
    LeituraCancelamento = 381055,
    GravacaoCancelamento = 381063,
};
}
