#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem HoraDigitadaInvalida = 49;
inline constexpr NumeroMensagem DataDigitadaInvalida = 109;
inline constexpr NumeroMensagem ArquivoOuPastaNaoEncontrado = 274;
inline constexpr NumeroMensagem ClassificacaoNaoAceita = 755;
inline constexpr NumeroMensagem SistemaNaoInstalado = 16217;

}  // namespace Msg
