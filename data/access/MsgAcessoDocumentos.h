/*
 * Each number tells the user why an operation was refused on the current road. A name ending in
 * SoNoServidor fits CCFOperacao::SoRemota, which refuses when the connection is local; one ending
 * in SoNaBaseLocal fits SoLocal, which refuses when it is not. With
 * SoRemota(Msg::GravaPVDAVSoNoServidor) on a local connection, Recusa gets 318 and Chama then
 * returns S_OK without reaching the service, so the result alone does not show the refusal.
 */
#pragma once

#include "base/Tipos.h"

// The operations on coupons, pre-sales and daily summaries that only one of the two roads serves.
namespace Msg {
inline constexpr NumeroMensagem BuscaPonteirosPVDAVSoNoServidor = 316;
inline constexpr NumeroMensagem LePonteirosPVDAVSoNoServidor = 317;
inline constexpr NumeroMensagem GravaPVDAVSoNoServidor = 318;
inline constexpr NumeroMensagem RelacionaPVDAVCupomSoNoServidor = 319;
inline constexpr NumeroMensagem AlteraSituacaoPVDAVSoNoServidor = 320;
inline constexpr NumeroMensagem ImprimeDAVSoNoServidor = 322;
inline constexpr NumeroMensagem BuscaPVDAVSoNoServidor = 323;
inline constexpr NumeroMensagem GravaListaCupomFiscalSoNoServidor = 325;
inline constexpr NumeroMensagem GravaListaMovimentoCaixaSoNoServidor = 328;
inline constexpr NumeroMensagem GravaListaMapaResumoSoNoServidor = 329;
inline constexpr NumeroMensagem ImprimeMapaResumoSoNoServidor = 331;
inline constexpr NumeroMensagem BuscaNumeroMapaResumoSoNoServidor = 332;
inline constexpr NumeroMensagem GravaImpressaoMapaResumoSoNoServidor = 333;
inline constexpr NumeroMensagem SetIntegracaoCupomFiscalSoNaBaseLocal = 340;
inline constexpr NumeroMensagem SetIntegracaoMovimentoCaixaSoNaBaseLocal = 342;
inline constexpr NumeroMensagem SetIntegracaoChequeSoNaBaseLocal = 343;
inline constexpr NumeroMensagem SetIntegracaoMapaResumoSoNaBaseLocal = 344;
inline constexpr NumeroMensagem GravarDadosNotaFiscalSoNoServidor = 521;
inline constexpr NumeroMensagem GravaIntegracaoNotaSoNoServidor = 522;
inline constexpr NumeroMensagem AtualizaStatusMapaResumoSoNoServidor = 528;
inline constexpr NumeroMensagem AtualizaStatusCupomFiscalSoNoServidor = 530;
inline constexpr NumeroMensagem RemoveCupomFiscalSoNoServidor = 531;
// The list is not in numeric order: 506 follows 531. Look through all of it, and the other message
// headers, before taking a number; a gap such as 321 does not prove that it is free.
inline constexpr NumeroMensagem BuscaDAVsSubstituidosSoNoServidor = 506;
inline constexpr NumeroMensagem BuscaQuantidadesPreBaixadasSoNoServidor = 547;
inline constexpr NumeroMensagem BuscaStatusSincronizacaoSoNoServidor = 551;
inline constexpr NumeroMensagem AdquirePVDAVSoNoServidor = 555;
inline constexpr NumeroMensagem DesfazIntegracaoNotaFiscalSoNoServidor = 558;
inline constexpr NumeroMensagem GravaIntegradoIntranetSoNoServidor = 749;
}  // namespace Msg
