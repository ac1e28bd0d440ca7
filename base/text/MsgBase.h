#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem FalhaAoGravarConfiguracao = 18;
}  // namespace Msg
