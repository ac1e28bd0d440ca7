/*
 * Holds the message number for an LFPD file that was not generated.
 */
#pragma once

#include "base/Tipos.h"
#include "ui/framework/util/MsgTela.h"

namespace Msg {

inline constexpr NumeroMensagem ArquivoLFPDNaoGerado = 395;

}  // namespace Msg
