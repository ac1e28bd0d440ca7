#pragma once

#include "base/Tipos.h"

namespace Msg {

// A count of the scale's bar codes, kept in one byte.
inline constexpr NumeroMensagem QuantidadeDigitosInvalida = 1997;

}  // namespace Msg
