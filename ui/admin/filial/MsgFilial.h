#pragma once

#include "base/text/Mensagens.h"

// What the screens of a branch's settings tell the user.
namespace Msg {
inline constexpr NumeroMensagem UsuarioJaTemLimiteDesconto = 716;
inline constexpr NumeroMensagem LimiteDescontoNaoSelecionado = 719;
}  // namespace Msg
