/*
 * Names message numbers for the master service as compile-time constants, in ascending order and
 * without state. The suffix splits them in two groups: 341, 346 and 348 end in SoNaBaseLocal, the
 * others in SoNoServidor. The namespace is reopened by the sibling headers, so a name repeated in
 * two of them fails to compile once both are included, while a repeated number compiles unnoticed.
 */
#pragma once

#include "base/Tipos.h"

// The operations of the master service that one of the roads does not serve. 339 and 341 refuse two reports as well.
namespace Msg {
inline constexpr NumeroMensagem GravaMestreSoNoServidor = 309;
inline constexpr NumeroMensagem GravaDataAtualizacoesSoNoServidor = 310;
inline constexpr NumeroMensagem GravaMestreFilialSoNoServidor = 311;
inline constexpr NumeroMensagem BuscaListaArquivosSoNoServidor = 312;
inline constexpr NumeroMensagem EnviaArquivoServidorSoNoServidor = 313;
inline constexpr NumeroMensagem BuscaArquivoServidorSoNoServidor = 314;
inline constexpr NumeroMensagem RemoveArquivoServidorSoNoServidor = 315;
inline constexpr NumeroMensagem GravaListaControleECFSoNoServidor = 326;
inline constexpr NumeroMensagem AtualizaDataSincronizacaoSoNoServidor = 339;
inline constexpr NumeroMensagem SetIntegracaoControleECFSoNaBaseLocal = 341;
// 342 to 344 are not free: MsgAcessoRelatorios.h lists them among the numbers that refuse reports
// too.
inline constexpr NumeroMensagem BuscaMonitoramentoSincronizacaoSoNoServidor = 345;
// The range of a number does not tell its group: 347 ends in SoNoServidor between two that end in
// SoNaBaseLocal.
inline constexpr NumeroMensagem GravaTrocaOperadorSoNaBaseLocal = 346;
inline constexpr NumeroMensagem GravaListaTrocaOperadorSoNoServidor = 347;
inline constexpr NumeroMensagem SetIntegracaoTrocaOperadorSoNaBaseLocal = 348;
inline constexpr NumeroMensagem GravaAtalhosSoNoServidor = 507;
inline constexpr NumeroMensagem GravaExportacaoSoNoServidor = 511;
inline constexpr NumeroMensagem BuscaPonteirosExportacaoSoNoServidor = 512;
inline constexpr NumeroMensagem BuscaExportacaoSoNoServidor = 513;
inline constexpr NumeroMensagem LePonteirosExportacaoSoNoServidor = 514;
inline constexpr NumeroMensagem ExcluirExportacaoSoNoServidor = 517;
inline constexpr NumeroMensagem LeParametrosIntegracaoZafirelaSoNoServidor = 550;
inline constexpr NumeroMensagem GravaMestreAuxiliarSoNoServidor = 556;
inline constexpr NumeroMensagem LeMestreAuxiliarSoNoServidor = 557;
inline constexpr NumeroMensagem ExecutaAtualizaInfoFiscalSoNoServidor = 736;
inline constexpr NumeroMensagem ExecutaCheckSoNoServidor = 740;
inline constexpr NumeroMensagem GravaParametrosIntegracaoZafirelaSoNoServidor = 747;
}  // namespace Msg
