#pragma once

#include "base/Tipos.h"

// The refresh of stored fiscal data.
namespace Msg {
inline constexpr NumeroMensagem PeriodoInvertido = 148;
inline constexpr NumeroMensagem AtualizacaoFiscalSemProdutos = 735;
inline constexpr NumeroMensagem AtualizacaoFiscalSemInformacoes = 739;
inline constexpr NumeroMensagem LogAtualizacaoFiscalNaoGravado = 742;
inline constexpr NumeroMensagem NenhumaInfoFiscalAtualizada = 744;
}  // namespace Msg
