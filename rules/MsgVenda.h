/*
 * Gives names to message numbers, so that a rule can refuse by number and leave the wording to the
 * message texts. The numbers ascend, with gaps between the groups. Other headers open the same
 * namespace, so a new name must differ from theirs wherever both are included, while a number used
 * twice would compile unnoticed. CCFCalculoItens passes two of these to SetCodigoErro when a kit
 * can't be calculated.
 */
#pragma once

#include "base/Tipos.h"

// The refusals of the sale rules that do not depend on the kind of document.
namespace Msg {
inline constexpr NumeroMensagem ProdutoDaVendaNaoEncontrado = 105;
inline constexpr NumeroMensagem ServicoDaVendaNaoEncontrado = 106;
inline constexpr NumeroMensagem PercentualDescontoInvalido = 115;
inline constexpr NumeroMensagem TipoItemInvalido = 122;
inline constexpr NumeroMensagem ItemSemProdutoServico = 123;
inline constexpr NumeroMensagem QuantidadeItemInvalida = 124;
inline constexpr NumeroMensagem VlrUnitarioInvalido = 125;
inline constexpr NumeroMensagem DescontoNegativo = 126;
inline constexpr NumeroMensagem TipoDescontoInvalido = 127;
inline constexpr NumeroMensagem DescontoExcedeItem = 128;
inline constexpr NumeroMensagem VendaSemFilial = 129;
inline constexpr NumeroMensagem ParametrosVendaIlegiveis = 134;
inline constexpr NumeroMensagem VendaSemTabelaPreco = 135;
inline constexpr NumeroMensagem VencimentoAntesDaParcelaAnterior = 137;
inline constexpr NumeroMensagem VlrInvalidoParaParcela = 138;
inline constexpr NumeroMensagem VendaSemCondicaoPagto = 139;
inline constexpr NumeroMensagem ParcelaSemVencimento = 140;
inline constexpr NumeroMensagem VencimentosForaDeOrdem = 141;
inline constexpr NumeroMensagem ParcelaSemValor = 142;
inline constexpr NumeroMensagem VendaSemFormaPagto = 143;
inline constexpr NumeroMensagem VencimentoForaDoCalendario = 144;
inline constexpr NumeroMensagem TotalAPagarInvalido = 145;
inline constexpr NumeroMensagem ParcelasDiferemDoTotal = 147;
// The kit's unit price exceeds what its components cost separately, summed and cut to the cent. An
// equal price passes: with components of 2 x 3.00 and 1 x 4.00, a kit at 10.00 is accepted and one
// at 10.01 refused.
inline constexpr NumeroMensagem KitMaisCaroQueComponentes = 153;
inline constexpr NumeroMensagem DescontoAcimaDoLimite = 156;
inline constexpr NumeroMensagem ProdutoDoKitNaoEncontrado = 206;
inline constexpr NumeroMensagem FilialDaVendaNaoEncontrada = 207;
inline constexpr NumeroMensagem CupomSemEmissorECF = 208;
inline constexpr NumeroMensagem PrecoVendaNaoEncontrado = 210;
inline constexpr NumeroMensagem CondicaoPagtoDaVendaNaoEncontrada = 211;
inline constexpr NumeroMensagem FormaPagtoDaVendaNaoEncontrada = 213;
inline constexpr NumeroMensagem UnidadeDoItemNaoEncontrada = 220;
inline constexpr NumeroMensagem SemTabelaPrecoPadrao = 248;
inline constexpr NumeroMensagem ItemInexistente = 256;
inline constexpr NumeroMensagem ItemJaCancelado = 257;
// Tested on the component's quantity in one kit times the number of kits, not on the quantity in
// one kit. Reaching kLimiteQuantidadeComponente is already a refusal.
inline constexpr NumeroMensagem QuantidadeComponenteExcessiva = 278;
inline constexpr NumeroMensagem VendaExigeClienteIdentificado = 393;
inline constexpr NumeroMensagem ItemSemSituacaoTributaria = 405;
inline constexpr NumeroMensagem ItemTributadoSemAliquota = 406;
inline constexpr NumeroMensagem VlrFinalItemInvalido = 472;
inline constexpr NumeroMensagem QuantidadeComDecimaisDemais = 604;
inline constexpr NumeroMensagem ConsultaCreditoFalhou = 732;
inline constexpr NumeroMensagem DescontoEmServicoProibido = 734;
inline constexpr NumeroMensagem ConfirmaVendaSemSaldo = 770;
inline constexpr NumeroMensagem VendaSemSaldoBloqueada = 780;
}  // namespace Msg
