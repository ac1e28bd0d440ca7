#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem ClienteNaoImportado = 103;
inline constexpr NumeroMensagem ChaveDeIntegracaoInvalida = 2019;
}  // namespace Msg
