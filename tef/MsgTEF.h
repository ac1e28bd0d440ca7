#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem SolicitacaoTEFNaoGravada = 268;
inline constexpr NumeroMensagem GerenciadorTEFNaoResponde = 271;
inline constexpr NumeroMensagem StatusTEFNaoRemovido = 272;
inline constexpr NumeroMensagem RespostaTEFNaoRemovida = 273;
inline constexpr NumeroMensagem SolicitacaoTEFNaoRemovida = 299;
inline constexpr NumeroMensagem GerenciadorPayGoInativo = 423;
inline constexpr NumeroMensagem GerenciadorTEFNaoAtendido = 424;
inline constexpr NumeroMensagem RespostaTEFNaoLida = 428;
}  // namespace Msg
