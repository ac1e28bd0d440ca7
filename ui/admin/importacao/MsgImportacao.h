/*
 * Numbers the messages for an import that failed or finished.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem ImportacaoNaoConcluida = 14;
inline constexpr NumeroMensagem ImportacaoConcluida = 15;

}  // namespace Msg
