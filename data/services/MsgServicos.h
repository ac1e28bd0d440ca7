#pragma once

#include "base/Tipos.h"
#include "data/files/MsgArquivos.h"

namespace Msg {
inline constexpr NumeroMensagem PVDAVNaoPodeSerAlterado = 779;
inline constexpr NumeroMensagem OutroCupomNaPosicao = 1080;
// The printer, the COO and the day.
inline constexpr NumeroMensagem CupomComOutroConteudo = 1160;
// The printer, the COO and the day of the refused coupon.
inline constexpr NumeroMensagem COOGravadoEmOutroDia = 1161;
inline constexpr NumeroMensagem CRZJaGravado = 1162;
inline constexpr NumeroMensagem ChamadaProibida = 2006;
}  // namespace Msg
