/*
 * Gives names in namespace Msg to the numbers by which rules refuse settings, export layouts and
 * daily summaries. Rules pass these constants around as NumeroMensagem values, so a caller can
 * compare a refusal with a name instead of a bare number.
 */
#pragma once

#include "rules/MsgVenda.h"

// The refusals of settings, export layouts and daily summaries.
namespace Msg {
// Each number is written out, in rising order with gaps, such as 114 to 116 and 641 to 645, so a
// new entry never shifts the others. The compiler rejects a name declared twice in Msg, but lets
// two names share a number without a word.
inline constexpr NumeroMensagem OpcaoComValorInvalido = 16;
inline constexpr NumeroMensagem FilialNaoInformada = 102;
inline constexpr NumeroMensagem HorarioVeraoSemInicio = 110;
inline constexpr NumeroMensagem HorarioVeraoSemTermino = 111;
inline constexpr NumeroMensagem HorarioVeraoInvertido = 112;
inline constexpr NumeroMensagem DatasSemHorarioVerao = 113;
inline constexpr NumeroMensagem TipoLimiteDescontoInvalido = 114;
// From here to 120 the order is that of the entries in CampoTelaMestreFilial, but the numbers are
// unrelated: 116 goes with field 2 and 120 with field 7, so neither can be worked out from the
// other.
inline constexpr NumeroMensagem TabPrecoProdutoNaoDiferenciada = 116;
inline constexpr NumeroMensagem TabPrecoServicoNaoDiferenciada = 117;
inline constexpr NumeroMensagem CondicaoPagtoNaoDiferenciada = 118;
inline constexpr NumeroMensagem FormaPagtoNaoDiferenciada = 119;
inline constexpr NumeroMensagem LimiteDescontoNaoDiferenciado = 120;
inline constexpr NumeroMensagem DataEmissaoNaoInformada = 192;
inline constexpr NumeroMensagem CancelamentoPVParcelado = 288;
inline constexpr NumeroMensagem CancelamentoPVSemDinheiro = 289;
inline constexpr NumeroMensagem COOInicialAposFinal = 290;
inline constexpr NumeroMensagem MapaSemCOOReducaoZ = 291;
inline constexpr NumeroMensagem MapaSemCOOInicial = 292;
inline constexpr NumeroMensagem MapaSemCOOFinal = 293;
inline constexpr NumeroMensagem MapaSemDataMovimentacao = 294;
inline constexpr NumeroMensagem MapaResumoJaExiste = 362;
inline constexpr NumeroMensagem EtiquetaSemDigitosCodigo = 494;
inline constexpr NumeroMensagem EtiquetaSemDigitosInformacao = 495;
inline constexpr NumeroMensagem EtiquetaComDecimaisDemais = 496;
inline constexpr NumeroMensagem AtualizacaoAutomaticaSemIntervalo = 633;
inline constexpr NumeroMensagem AtualizacaoAutomaticaSemCadastros = 634;
inline constexpr NumeroMensagem AtualizacaoDadosSemIntervalo = 635;
inline constexpr NumeroMensagem IntervaloSemAtualizacaoDados = 636;
inline constexpr NumeroMensagem ExportacaoSemCodigo = 637;
inline constexpr NumeroMensagem ExportacaoSemCampos = 638;
inline constexpr NumeroMensagem ExportacaoSemCategorias = 639;
inline constexpr NumeroMensagem ExportacaoSemNome = 640;
inline constexpr NumeroMensagem CampoExportacaoSemTamanho = 641;
inline constexpr NumeroMensagem SeparadorNoCampoExportacao = 645;
inline constexpr NumeroMensagem LimiteDescontoSemUsuario = 717;
inline constexpr NumeroMensagem DiretorioIntranetInexistente = 748;
inline constexpr NumeroMensagem DiretorioIntranetNaoInformado = 750;
}  // namespace Msg
