#pragma once

#include "base/Tipos.h"

// The integrity check of the record files.
namespace Msg {
inline constexpr NumeroMensagem VerificacaoSemArquivos = 728;
}  // namespace Msg
