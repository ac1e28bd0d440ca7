#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem ArquivoMestreAusente = 2176;
}  // namespace Msg
