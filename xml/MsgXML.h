/*
 * Gives fixed numbers to two messages on signing and certificates.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem AssinadorAusente = 791;
inline constexpr NumeroMensagem CertificadoNaoLido = 792;
}  // namespace Msg
