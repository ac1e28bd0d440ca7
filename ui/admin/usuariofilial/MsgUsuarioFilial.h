#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem PerguntaRepetirAtualizacaoUsuarios = 281;
inline constexpr NumeroMensagem UsuariosAtualizados = 283;

}  // namespace Msg
