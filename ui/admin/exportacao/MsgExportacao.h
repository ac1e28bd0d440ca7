#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem ArquivoGerado = 191;
inline constexpr NumeroMensagem DataInicialNaoInformada = 353;
inline constexpr NumeroMensagem DataFinalNaoInformada = 354;
inline constexpr NumeroMensagem ExportacaoNaoEncontrada = 358;
inline constexpr NumeroMensagem TabelaPrecoNaoInformada = 359;

}  // namespace Msg
