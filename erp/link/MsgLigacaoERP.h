/*
 * Numbers the messages about the link to the ERP, so that code can name a failure by a constant.
 * One group tells why binding failed and another which entry point was not found. No two constants
 * share a number, so the number alone identifies the message. The values follow no order, and a
 * new one cannot be had by counting on from its neighbour.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem ERPNaoCarregado = 1985;
inline constexpr NumeroMensagem ERPSemFuncao = 1986;
inline constexpr NumeroMensagem ERPRecusou = 2067;
// A record of a table whose records the ERP names by key came without one.
inline constexpr NumeroMensagem ERPRegistroSemChave = 2068;

// Why the library could not be bound.
inline constexpr NumeroMensagem ERPBibliotecaAusente = 2;
// The ERP and its integration library have separate versions and therefore a message each;
// PXERPLINK.h holds the versions expected, 98 and 9.
inline constexpr NumeroMensagem ERPDeOutraVersao = 803;
inline constexpr NumeroMensagem ERPBibliotecaDeOutraVersao = 8;

// Which entry point it lacks.
inline constexpr NumeroMensagem ERPSemVersaoTalvo = 805;
inline constexpr NumeroMensagem ERPSemVersaoBiblioteca = 7;
inline constexpr NumeroMensagem ERPSemInicializa = 4;
inline constexpr NumeroMensagem ERPSemFinaliza = 5;
// The function behind this one is never called, but it must be present, hence a message for its
// absence.
inline constexpr NumeroMensagem ERPSemGenerico = 6;
inline constexpr NumeroMensagem ERPSemEmpresas = 3;
inline constexpr NumeroMensagem ERPSemLogin = 10;
inline constexpr NumeroMensagem ERPSemRazaoSocial = 13;
inline constexpr NumeroMensagem ERPSemEncerraSessao = 433349;
inline constexpr NumeroMensagem ERPSemUsuarios = 368351;
inline constexpr NumeroMensagem ERPSemFiliais = 368369;
inline constexpr NumeroMensagem ERPSemLogo = 384810;
inline constexpr NumeroMensagem ERPSemChavesClientes = 411922;
inline constexpr NumeroMensagem ERPSemClientes = 411931;
inline constexpr NumeroMensagem ERPSemFornecedor = 368377;
inline constexpr NumeroMensagem ERPSemVendedores = 368385;
inline constexpr NumeroMensagem ERPSemFormasPagto = 368393;
inline constexpr NumeroMensagem ERPSemCondicoesPagto = 368407;
inline constexpr NumeroMensagem ERPSemMensagens = 368415;
inline constexpr NumeroMensagem ERPSemTabelasPreco = 368423;
inline constexpr NumeroMensagem ERPSemUnidades = 368431;
// Serves products and services alike, since a single function lists the keys of both. The two
// functions that read the records have a message each.
inline constexpr NumeroMensagem ERPSemChavesProdutos = 411949;
inline constexpr NumeroMensagem ERPSemProdutos = 411957;
inline constexpr NumeroMensagem ERPSemServicos = 411965;
inline constexpr NumeroMensagem ERPSemGrades = 368466;
inline constexpr NumeroMensagem ERPSemSaldoEstoque = 368474;
inline constexpr NumeroMensagem ERPSemLotes = 392910;
inline constexpr NumeroMensagem ERPSemEmissoresECF = 369691;
// Shared by two entry points, the one that saves an ECF and the one that prints a DAV, so the
// number does not tell which of them is absent.
inline constexpr NumeroMensagem ERPSemGravaECFOuImprimeDAV = 383198;
inline constexpr NumeroMensagem ERPSemNumeroCaixa = 419516;
inline constexpr NumeroMensagem ERPSemConfiguracoes = 407216;
inline constexpr NumeroMensagem ERPSemNotasFiscais = 383341;
inline constexpr NumeroMensagem ERPSemAtoCotepe = 383368;
inline constexpr NumeroMensagem ERPSemCertificado = 438154;
inline constexpr NumeroMensagem ERPSemNatureza = 383384;
inline constexpr NumeroMensagem ERPSemPosicaoFinanceira = 408841;
inline constexpr NumeroMensagem ERPSemLimiteCredito = 410756;
inline constexpr NumeroMensagem ERPSemImprimeNFCe = 433357;
inline constexpr NumeroMensagem ERPSemImprimeMapaResumo = 383210;
inline constexpr NumeroMensagem ERPSemGeraNotaFiscal = 383228;
inline constexpr NumeroMensagem ERPSemGeraNFCe = 433365;
inline constexpr NumeroMensagem ERPSemConvenio5795 = 398519;
inline constexpr NumeroMensagem ERPSemCotepe0908 = 401471;
inline constexpr NumeroMensagem ERPSemIntegraPVDAV = 387517;
inline constexpr NumeroMensagem ERPSemIntegraMapaResumo = 383236;
inline constexpr NumeroMensagem ERPSemIntegraCupomFiscal = 383252;
// From here on the messages concern the report functions, those with the DFCF_RELATORIO_ prefix.
inline constexpr NumeroMensagem ERPSemInicializaRelatorio = 383279;
inline constexpr NumeroMensagem ERPSemInicializaGerador = 383287;
inline constexpr NumeroMensagem ERPSemConfiguracaoGerador = 383295;
inline constexpr NumeroMensagem ERPSemCampoEscolhido = 383309;
inline constexpr NumeroMensagem ERPSemComandoGerador = 383317;
inline constexpr NumeroMensagem ERPSemValorGerador = 383325;
inline constexpr NumeroMensagem ERPSemDetalheGerador = 383333;
}  // namespace Msg
