/*
 * Numbers the messages that the check and conversion of a company's data files show.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem PerguntaConverterDados = 1993;
inline constexpr NumeroMensagem DadosDeVersaoMaisNova = 1994;
inline constexpr NumeroMensagem ConversaoNaoFeita = 1995;

}  // namespace Msg
