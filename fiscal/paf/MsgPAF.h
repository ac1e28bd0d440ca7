/*
 * Gives names to the message numbers that the fiscal generators and their checks report. A caller
 * hands one to FalhaCom or FalhaDeLeitura, which puts it in the connection's failed result, where
 * callers may test for it. A changed value thus changes both the text shown and what such tests
 * match.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem ArquivoEletronicoNaoGravado = 384;
inline constexpr NumeroMensagem SemPagamentosNoPeriodo = 385;
inline constexpr NumeroMensagem SaldoNegativoForaDoInventario = 468;
inline constexpr NumeroMensagem ArquivoFiscalNaoGerado = 469;
inline constexpr NumeroMensagem NotasFiscaisNaoLidas = 601;
inline constexpr NumeroMensagem ParcelaDoPagamentoInexistente = 642;
inline constexpr NumeroMensagem CampoExportacaoDesconhecido = 643;
inline constexpr NumeroMensagem NaturezaOperacaoNaoInformada = 644;
// FalhaFormaDaParcela tells this case, a form that is not registered, from an instalment that
// names none.
inline constexpr NumeroMensagem FormaPagamentoDaNotaNaoEncontrada = 721;
inline constexpr NumeroMensagem SemECFParaRegistrosPAF = 900;
// ParaCadaCupom refuses a repeat within one printer's day; a COO comes round, so the same number
// on another day need not be a copy.
inline constexpr NumeroMensagem COORepetidoNoPeriodo = 959;
inline constexpr NumeroMensagem ArquivoNaoLidoParaMD5 = 991;
inline constexpr NumeroMensagem ParcelaSemFormaPagamento = 1090;
inline constexpr NumeroMensagem CampoNaoCabeNoLeiaute = 1091;
inline constexpr NumeroMensagem COOsNaoGravados = 1140;
inline constexpr NumeroMensagem COOsForaDaReducaoZ = 1141;
inline constexpr NumeroMensagem COOsSemLog = 1142;
inline constexpr NumeroMensagem COOAnteriorNoTempo = 1143;
inline constexpr NumeroMensagem VendaInterrompida = 1144;
inline constexpr NumeroMensagem CompradorSemVendas = 1152;
inline constexpr NumeroMensagem MapaResumoNaoFecha = 1210;
inline constexpr NumeroMensagem MapaResumoDifereDosCupons = 1211;
inline constexpr NumeroMensagem MapaResumoAusente = 1213;
inline constexpr NumeroMensagem MapaResumoForaDaSequencia = 1214;
inline constexpr NumeroMensagem MapaResumoSemLog = 1215;
inline constexpr NumeroMensagem MapaResumoDifereDoLog = 1216;
// CCFReducoesDoDia skips a second summary of the same CRZ without any message.
inline constexpr NumeroMensagem MapaResumoRepetido = 1217;
inline constexpr NumeroMensagem MapaResumoIlegivel = 1218;
inline constexpr NumeroMensagem UltimoLogCOOAusente = 1219;
inline constexpr NumeroMensagem CupomNaoConfere = 1221;
// FalhaDeLeitura can take this with CuponsNaoLidos and one list of values, so both texts must
// accept the same values.
inline constexpr NumeroMensagem CuponsIlegiveis = 1222;
inline constexpr NumeroMensagem CupomNaoDeclarado = 1223;
inline constexpr NumeroMensagem CupomEmSituacaoDesconhecida = 1226;
inline constexpr NumeroMensagem ContadorDoCupomDifereDoLog = 1227;
// With reductions at COO 120 and 180, DaReducao(200) gives 2, past the last, while DoCOO still
// gives the summary of 180.
inline constexpr NumeroMensagem UltimoCOOAposReducaoZ = 1228;
inline constexpr NumeroMensagem LogCOODoPeriodoAusente = 1229;
// As CuponsIlegiveis and MapaResumoIlegivel, for a read that failed the run: the files may be sound.
inline constexpr NumeroMensagem CuponsNaoLidos = 1230;
inline constexpr NumeroMensagem MapasResumoNaoLidos = 1231;
inline constexpr NumeroMensagem LogCOOForaDaSequencia = 1241;
inline constexpr NumeroMensagem ECFSemLogCOO = 1242;
inline constexpr NumeroMensagem UltimoCOOForaDaReducaoZ = 1243;
inline constexpr NumeroMensagem PrimeiroCOOAposReducaoZ = 1245;
inline constexpr NumeroMensagem CupomDeOutraFilial = 1246;
}  // namespace Msg
