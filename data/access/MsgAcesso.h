#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem NaoInicializado = 1990;
}  // namespace Msg
