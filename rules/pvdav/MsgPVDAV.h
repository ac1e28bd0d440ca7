#pragma once

#include "rules/MsgVenda.h"

// The refusals that only pre-sales, DAVs and service orders can meet.
namespace Msg {
inline constexpr NumeroMensagem DocumentoSemCliente = 130;
inline constexpr NumeroMensagem DocumentoSemVendedor = 131;
inline constexpr NumeroMensagem TipoDocumentoIncorreto = 136;
inline constexpr NumeroMensagem ClienteDoDocumentoNaoEncontrado = 221;
inline constexpr NumeroMensagem BuscaDePreVendasFalhou = 247;
inline constexpr NumeroMensagem ConfirmaCopiaDeItensCancelados = 453;
inline constexpr NumeroMensagem CopiaDeDocumentoCancelado = 454;
inline constexpr NumeroMensagem OrdemSemItemConserto = 460;
inline constexpr NumeroMensagem VeiculoSemRenavam = 461;
inline constexpr NumeroMensagem VeiculoSemPlaca = 462;
inline constexpr NumeroMensagem VeiculoSemAno = 463;
inline constexpr NumeroMensagem VeiculoSemMarca = 464;
inline constexpr NumeroMensagem VeiculoSemModelo = 465;
inline constexpr NumeroMensagem ItemConsertoSemNumeroSerie = 466;
inline constexpr NumeroMensagem ClienteComVendaBloqueada = 600;
inline constexpr NumeroMensagem FichaEmUso = 799;
inline constexpr NumeroMensagem PreVendaSemFicha = 801;
inline constexpr NumeroMensagem DAVExigeClienteCadastrado = 806;
}  // namespace Msg
