/*
 * Names the message numbers for printer conditions, so that other code can refer to a message by
 * name instead of by a bare number. The constants are inline, so the source files that include the
 * header share one definition. Most numbers lie between 50 and 85, where none is free, but 21, 99,
 * 772 and 773 stand apart. A new number therefore has to be compared with the whole list.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem ImpressoraNaoConfigurada = 21;
inline constexpr NumeroMensagem ImpressoraBibliotecaAusente = 50;
inline constexpr NumeroMensagem ImpressoraFuncaoAusente = 51;
inline constexpr NumeroMensagem ImpressoraBibliotecaIncompativel = 52;
inline constexpr NumeroMensagem ImpressoraNaoSuportado = 53;
inline constexpr NumeroMensagem ImpressoraComunicacao = 54;
inline constexpr NumeroMensagem ImpressoraPorta = 55;
inline constexpr NumeroMensagem ImpressoraDesligada = 56;
inline constexpr NumeroMensagem ImpressoraParametroInvalido = 57;
inline constexpr NumeroMensagem ImpressoraRespostaInvalida = 58;
inline constexpr NumeroMensagem ImpressoraComandoRecusado = 59;
inline constexpr NumeroMensagem ImpressoraExecucao = 60;
inline constexpr NumeroMensagem ImpressoraConfiguracaoAusente = 61;
inline constexpr NumeroMensagem ImpressoraArquivoRetorno = 62;
inline constexpr NumeroMensagem ImpressoraFormaPagamentoNaoProgramada = 63;
inline constexpr NumeroMensagem ImpressoraPagamentoIncompleto = 64;
inline constexpr NumeroMensagem ImpressoraAliquotaNaoProgramada = 65;
inline constexpr NumeroMensagem ImpressoraTotalizadorNaoProgramado = 66;
inline constexpr NumeroMensagem ImpressoraBancoNaoCadastrado = 67;
inline constexpr NumeroMensagem ImpressoraOperacaoNaoPermitida = 68;
inline constexpr NumeroMensagem ImpressoraTotalizadorInvalido = 69;
// The maker's messages 29 to 31 and 34 to 39 take 70 to 78 in order, without a place for 32 and
// 33. The number can't be worked out by adding a constant: 31 gives 72, but 34 gives 73.
inline constexpr NumeroMensagem ImpressoraFabricante29 = 70;
inline constexpr NumeroMensagem ImpressoraFabricante30 = 71;
inline constexpr NumeroMensagem ImpressoraFabricante31 = 72;
inline constexpr NumeroMensagem ImpressoraFabricante34 = 73;
inline constexpr NumeroMensagem ImpressoraFabricante35 = 74;
inline constexpr NumeroMensagem ImpressoraFabricante36 = 75;
inline constexpr NumeroMensagem ImpressoraFabricante37 = 76;
inline constexpr NumeroMensagem ImpressoraFabricante38 = 77;
inline constexpr NumeroMensagem ImpressoraFabricante39 = 78;
inline constexpr NumeroMensagem ImpressoraFimPapel = 79;
inline constexpr NumeroMensagem ImpressoraRelogio = 80;
inline constexpr NumeroMensagem ImpressoraEmErro = 81;
inline constexpr NumeroMensagem ImpressoraMemoriaFiscalCheia = 82;
inline constexpr NumeroMensagem ImpressoraMemoriaTrabalho = 83;
inline constexpr NumeroMensagem ImpressoraCupomAberto = 84;
inline constexpr NumeroMensagem ImpressoraCupomFechado = 85;
inline constexpr NumeroMensagem ImpressoraDesconhecido = 99;
// These two complete the maker's messages between 31 and 34, outside the run of the others.
inline constexpr NumeroMensagem ImpressoraFabricante32 = 772;
inline constexpr NumeroMensagem ImpressoraFabricante33 = 773;

}  // namespace Msg
