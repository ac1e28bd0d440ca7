/*
 * Names the message numbers used to refuse an operation on a coupon, so that rule code passes a
 * symbol and not a bare figure. The constants are inline constexpr, so the sources that include
 * them share one definition and no .cpp is needed. The values rise from 12 to 790 with gaps, and
 * none repeats. The namespace Msg is also opened by rules/fiscal/MsgInfoFiscal.h, so a name
 * declared in both would not compile in a source that includes both.
 */
#pragma once

#include "base/Tipos.h"

// The refusals that only a fiscal coupon can meet.
namespace Msg {
inline constexpr NumeroMensagem OperadorNaoInformado = 12;
inline constexpr NumeroMensagem OperadorNaoEmiteCupom = 158;
inline constexpr NumeroMensagem ItemJaTemDesconto = 196;
inline constexpr NumeroMensagem DescontoEmItemCancelado = 197;
inline constexpr NumeroMensagem EmissorDoCupomNaoEncontrado = 209;
inline constexpr NumeroMensagem PagamentoInexistente = 214;
inline constexpr NumeroMensagem FormaPagtoNaoEscolhida = 215;
inline constexpr NumeroMensagem VlrPagoInvalido = 216;
inline constexpr NumeroMensagem VlrPagoExcessivo = 218;
inline constexpr NumeroMensagem DinheiroSomenteNaEntrada = 219;
inline constexpr NumeroMensagem PagamentoSemParcelas = 224;
inline constexpr NumeroMensagem PagamentoSomenteComEntrada = 225;
inline constexpr NumeroMensagem VlrPagoExcedeParcelas = 226;
inline constexpr NumeroMensagem ParcelaInexistente = 228;
// The numbers 230 to 240 are consecutive, so a further cheque refusal cannot be slotted in between
// and has to take a free number elsewhere.
inline constexpr NumeroMensagem FormaPagtoNaoEhCheque = 230;
inline constexpr NumeroMensagem PagamentoSemDadosCheque = 231;
inline constexpr NumeroMensagem ChequeSemBanco = 232;
inline constexpr NumeroMensagem ChequeSemAgencia = 233;
inline constexpr NumeroMensagem ChequeSemConta = 234;
inline constexpr NumeroMensagem ChequeSemNumero = 235;
inline constexpr NumeroMensagem ChequeSemEmissao = 236;
inline constexpr NumeroMensagem ChequeEmitidoAposCupom = 237;
inline constexpr NumeroMensagem ChequeSemVencimento = 238;
inline constexpr NumeroMensagem ChequeVenceAntesDaEmissao = 239;
inline constexpr NumeroMensagem ChequeSemValor = 240;
inline constexpr NumeroMensagem COODeOutroCupom = 251;
inline constexpr NumeroMensagem CupomNaoCancelavel = 254;
inline constexpr NumeroMensagem OperadorJaEhOAtual = 397;
inline constexpr NumeroMensagem CupomDaNotaNaoEncontrado = 400;
inline constexpr NumeroMensagem CupomDaNotaNaoEstaEmitido = 401;
inline constexpr NumeroMensagem NotaExigeClienteCadastrado = 402;
inline constexpr NumeroMensagem ItemSemCFOP = 404;
inline constexpr NumeroMensagem CupomSemValorAPagar = 407;
inline constexpr NumeroMensagem CupomSemCOO = 408;
inline constexpr NumeroMensagem LimiteTransacoesTEF = 410;
inline constexpr NumeroMensagem TransacoesTEFDeTiposDiferentes = 411;
inline constexpr NumeroMensagem PagamentoJaIniciado = 416;
inline constexpr NumeroMensagem KitEmNotaAvulsa = 470;
inline constexpr NumeroMensagem ServicoEmNotaAvulsa = 471;
inline constexpr NumeroMensagem CupomSemItens = 473;
inline constexpr NumeroMensagem NotaAvulsaSemValor = 474;
inline constexpr NumeroMensagem UsuarioSemAcessoAFilial = 733;
// The gap between 733 and 746 is not free: rules/fiscal/MsgInfoFiscal.h holds 735, 739, 742 and
// 744. Look there too before giving out a new number.
inline constexpr NumeroMensagem PagamentoIncompleto = 746;
inline constexpr NumeroMensagem TrocoCartaoExigeCliente = 763;
inline constexpr NumeroMensagem TrocoCartaoExigeFormaUnica = 764;
inline constexpr NumeroMensagem TrocoCartaoComEntradaEParcelas = 765;
inline constexpr NumeroMensagem TrocoCartaoAcimaDoLimite = 766;
inline constexpr NumeroMensagem TrocoExcedeUltimoPagamento = 769;
inline constexpr NumeroMensagem NFCeSomenteDeNotaAvulsa = 788;
inline constexpr NumeroMensagem NFCeComServico = 789;
inline constexpr NumeroMensagem NFCeDeOutroDia = 790;
}  // namespace Msg
