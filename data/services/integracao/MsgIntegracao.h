/*
 * Gives names to the message numbers of the integration code; being inline, each constant is one
 * definition shared by all includers.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem ClienteNaoImportado = 103;
inline constexpr NumeroMensagem AcrescimoNegativo = 1070;
inline constexpr NumeroMensagem ReducaoZSemMapaResumo = 1150;
inline constexpr NumeroMensagem ReducaoZNaoGeradaParaEnvio = 1151;
inline constexpr NumeroMensagem ReducaoZForaDaCadeia = 1240;
inline constexpr NumeroMensagem ChaveDeIntegracaoInvalida = 2019;
}  // namespace Msg
