#pragma once

#include "base/Tipos.h"

// The small steps that the sale rules share. Those in double keep four places, half to even, before any cut or rounding
// to the cent, so that the binary error never reaches a cent.

CURRENCY MultiplicaEmDouble(CURRENCY a, CURRENCY b);
// 0 when the divisor is 0.
CURRENCY DivideEmDouble(CURRENCY dividendo, CURRENCY divisor);

// That many per cent of `base`, to the cent, halves away from zero.
CURRENCY PercentualDe(CURRENCY percentual, CURRENCY base);

// A discount typed on a coupon or on its item, as money. What was typed is first cut to two decimals; a negative one
// gives 0. `tipo` is a TipoDesconto.
CURRENCY ValorDescontoDigitado(CURRENCY digitado, uint8_t tipo, CURRENCY base);
