/*
 * Gives names to message numbers, so that code can write Msg::LeituraXEmitida instead of 24. The
 * constants are inline, so the sources that include them share one definition. The number is what
 * identifies the message: changing it makes the name stand for another one.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem LeituraXEmitida = 24;
inline constexpr NumeroMensagem AvisoParametrosConfiguracao = 25;
inline constexpr NumeroMensagem ParametrosConfiguracaoImpressos = 26;
inline constexpr NumeroMensagem ImpressoraFiscalNaoConectada = 31;
inline constexpr NumeroMensagem SemIndiceTecnicoProducao = 34;
inline constexpr NumeroMensagem ProdutoNaoEscolhido = 160;
inline constexpr NumeroMensagem LinhaNaoEscolhida = 161;
inline constexpr NumeroMensagem ArquivoGravadoPeloTalvo = 190;
inline constexpr NumeroMensagem ArquivoGeradoEm = 191;
inline constexpr NumeroMensagem ConfirmaDadosLocais = 194;
inline constexpr NumeroMensagem MapaResumoNaoEncontrado = 365;
inline constexpr NumeroMensagem PerfilNaoEscolhido = 390;
inline constexpr NumeroMensagem FinalidadeNaoEscolhida = 391;
inline constexpr NumeroMensagem LeituraMemoriaFiscalEmitida = 409;
inline constexpr NumeroMensagem ECFNaoAutorizadoPAF = 655;
inline constexpr NumeroMensagem ConfirmaArquivoMemoria = 724;
inline constexpr NumeroMensagem DocumentoInvalido = 729;
inline constexpr NumeroMensagem MesEstoqueNaoInformado = 784;
inline constexpr NumeroMensagem ArquivoEstoqueGerado = 785;
// The numeric order breaks here, as 787 stands before 786. Look through the whole list before
// adding a number.
inline constexpr NumeroMensagem ArquivoEstoqueJaEnviado = 787;
inline constexpr NumeroMensagem ArquivoReducaoZGerado = 786;
inline constexpr NumeroMensagem CRZInicialAposFinal = 941;
inline constexpr NumeroMensagem ArquivoReducaoZJaEnviado = 1021;

}  // namespace Msg
