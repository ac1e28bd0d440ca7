/*
 * Names message numbers for product, stock and fiscal operations as constants fixed at compile
 * time, with nothing executed here. The numbers come from one series that the sibling headers also
 * draw on, so a new one has to be checked against them all.
 */
#pragma once

#include "base/Tipos.h"

// The operations on products, stock and fiscal data that a replica does not serve.
namespace Msg {
// A report is refused with 324 as well, so a change to this number or its text reaches beyond the
// stock balance.
inline constexpr NumeroMensagem AtualizaSaldoEstoqueSoNoServidor = 324;
inline constexpr NumeroMensagem BuscaListaNotaFiscalSoNoServidor = 330;
inline constexpr NumeroMensagem GetDadosAtoCotepeSoNoServidor = 334;
inline constexpr NumeroMensagem BuscaSaldoEstoquePeriodoSoNoServidor = 336;
inline constexpr NumeroMensagem BuscaSaldoLoteEstoqueSoNoServidor = 349;
inline constexpr NumeroMensagem LeCategoriaProdutoSoNoServidor = 508;
inline constexpr NumeroMensagem ExisteCategoriaProdutoSoNoServidor = 509;
inline constexpr NumeroMensagem BuscaCategoriaProdutoSoNoServidor = 510;
inline constexpr NumeroMensagem BuscaLoteEstoqueSoNoServidor = 515;
inline constexpr NumeroMensagem BuscaProdutoServicoPorCategoriaSoNoServidor = 516;
inline constexpr NumeroMensagem LeNaturezaOperacaoSoNoServidor = 520;
inline constexpr NumeroMensagem GetPosicaoFinanceiraSoNoServidor = 548;
inline constexpr NumeroMensagem GetLimiteCreditoSoNoServidor = 549;
inline constexpr NumeroMensagem AtualizaUltimaRDZSoNoServidor = 565;
inline constexpr NumeroMensagem AtualizaMesAnoEstoqueEnvioFiscoSoNoServidor = 568;
}  // namespace Msg
