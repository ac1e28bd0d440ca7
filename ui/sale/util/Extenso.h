#pragma once

#include <string>

#include "base/Tipos.h"

// Amounts in Portuguese words, with a capital first letter. Fractions of a cent are dropped.

// "Mil e cem reais e cinco centavos".
std::string ValorPorExtenso(CURRENCY valor);
// The same without "real" or "reais": "Mil e cem".
std::string NumeroPorExtenso(CURRENCY valor);
