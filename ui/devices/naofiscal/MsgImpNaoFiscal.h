/*
 * Defines numbers for messages about the non-fiscal printer as typed compile-time constants; being
 * inline, they can be included by several sources.
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem ImpNaoFiscalNaoConfigurada = 367;
inline constexpr NumeroMensagem ImpNaoFiscalModeloRecusado = 485;
inline constexpr NumeroMensagem ImpNaoFiscalPortaNaoAberta = 486;
inline constexpr NumeroMensagem ImpNaoFiscalSemEstado = 487;
inline constexpr NumeroMensagem ImpNaoFiscalConfiguracaoNaoLida = 488;
inline constexpr NumeroMensagem ImpNaoFiscalTicketNaoImpresso = 489;

}  // namespace Msg
