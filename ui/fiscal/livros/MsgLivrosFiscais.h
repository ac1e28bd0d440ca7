#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem DataInicialNaoInformada = 353;
inline constexpr NumeroMensagem DataFinalNaoInformada = 354;
inline constexpr NumeroMensagem ArquivoLFPDNaoGerado = 395;

}  // namespace Msg
