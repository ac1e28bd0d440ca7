/*
 * Defines the numbers of the warnings that the programming dialogs show.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem FormaPagtoParaProgramar = 350;
inline constexpr NumeroMensagem AliquotasNaoProgramadas = 351;

}  // namespace Msg
