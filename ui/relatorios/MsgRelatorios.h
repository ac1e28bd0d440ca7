#pragma once

#include "base/Mensagens.h"

namespace Msg {

inline constexpr NumeroMensagem ArquivoDAVsGerado = 191;
inline constexpr NumeroMensagem DAVsNaoLidos = 382;
inline constexpr NumeroMensagem RelatorioGerencialImpresso = 383;

}  // namespace Msg
