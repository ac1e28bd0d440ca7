/*
 * Numbers the messages that the printer settings dialog shows through Falhou, from a missing maker
 * to a serial number that could not be stored.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem FabricanteNaoGravado = 19;
inline constexpr NumeroMensagem ConfiguracaoFabricanteNaoGravada = 20;
inline constexpr NumeroMensagem EstadoImpressoraNaoLido = 22;
inline constexpr NumeroMensagem NumeroSerieNaoLido = 23;
inline constexpr NumeroMensagem FabricanteNaoEscolhido = 150;
inline constexpr NumeroMensagem NumeroSerieNaoGravado = 164;

}  // namespace Msg
