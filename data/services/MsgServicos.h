#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem ChamadaProibida = 2006;
}  // namespace Msg
