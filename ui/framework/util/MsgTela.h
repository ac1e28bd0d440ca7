#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem SistemaNaoInstalado = 16217;

}  // namespace Msg
