/*
 * Names the message numbers that the fiscal printer code shows to the user or hands on as an
 * error, so that callers write a name instead of a figure. The values are plain constants without
 * logic or state, and a caller passes one to a function such as ExibeMensagem. The namespace is
 * shared with other message headers, so a name added here must not clash with theirs.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {

// A number identifies its message, so changing one makes the callers show another text. Zero is
// not used here: the printer information dialog takes an error code of 0 to mean that no message
// was left.
inline constexpr NumeroMensagem ECFSemControle = 36;
inline constexpr NumeroMensagem ControleECFNaoGravado = 38;
inline constexpr NumeroMensagem ControleECFNaoLido = 39;
inline constexpr NumeroMensagem ReducaoZPendente = 40;
inline constexpr NumeroMensagem DiaSemMovimentoOuReduzido = 45;
inline constexpr NumeroMensagem DiaNaoAberto = 46;
inline constexpr NumeroMensagem DiaJaAberto = 47;
inline constexpr NumeroMensagem InformacoesECFNaoAtualizadas = 162;
inline constexpr NumeroMensagem ECFDiferenteDoConfigurado = 165;
inline constexpr NumeroMensagem ECFNaoCadastrado = 173;
inline constexpr NumeroMensagem CupomAbertoImpedeOperacao = 180;
inline constexpr NumeroMensagem MapaResumoNaoGravado = 181;
inline constexpr NumeroMensagem ReducaoZNaoLidaDoECF = 182;
inline constexpr NumeroMensagem ItemNaoRegistradoNoECF = 193;
inline constexpr NumeroMensagem GavetaAberta = 195;
inline constexpr NumeroMensagem FormaPagamentoNaoLida = 222;
inline constexpr NumeroMensagem UltimoCupomNaoLido = 252;
inline constexpr NumeroMensagem CupomAbertoNaReducaoZ = 259;
inline constexpr NumeroMensagem CupomAbertoNoSuprimento = 263;
inline constexpr NumeroMensagem CupomAbertoNaSangria = 277;
inline constexpr NumeroMensagem MapaResumoNaoMontado = 295;
inline constexpr NumeroMensagem ImpressoraPoucoPapel = 392;
inline constexpr NumeroMensagem GrandeTotalPAFNaoGravado = 605;
inline constexpr NumeroMensagem NumeroSeriePAFNaoGravado = 607;
inline constexpr NumeroMensagem NumeroCaixaEmUso = 761;
inline constexpr NumeroMensagem ECFSemDocumentos = 767;
inline constexpr NumeroMensagem CRZEnviadoNaoLido = 794;
inline constexpr NumeroMensagem CRZEnviadoNaoGravado = 795;
inline constexpr NumeroMensagem ArquivosRDZEnviadosFisco = 796;
// Out of numeric order on purpose of reading: it is the singular of the entry above, 796 for
// several files and 1020 for one.
inline constexpr NumeroMensagem ArquivoRDZEnviadoFisco = 1020;
inline constexpr NumeroMensagem ArquivoEstoqueEnviadoFisco = 797;
inline constexpr NumeroMensagem NadaPendenteFisco = 798;
inline constexpr NumeroMensagem ControleEstoqueNaoLido = 802;
inline constexpr NumeroMensagem EnvioFiscoNaoConcluido = 804;
inline constexpr NumeroMensagem ArquivoECFSemDocumentos = 1212;

}  // namespace Msg
