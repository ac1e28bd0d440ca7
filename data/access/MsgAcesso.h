/*
 * Names two message numbers as constants that all includers share.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem NaoInicializado = 1990;
inline constexpr NumeroMensagem ProibidoNaBaseLocal = 2004;
}  // namespace Msg
