/*
 * Numbers of the warnings shown when a new shortcut is refused.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem AtalhoJaUsado = 490;
inline constexpr NumeroMensagem AtalhoInvalido = 491;
inline constexpr NumeroMensagem AtalhoDoMenuFiscal = 926;

}  // namespace Msg
