#pragma once

#include "base/Tipos.h"

namespace Msg {

// Names the screen, both commands and their combination.
inline constexpr NumeroMensagem AtalhoRepetidoNaTela = 958;

}  // namespace Msg
