#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Tipos.h"

// Arithmetic, rounding and texts of CURRENCY values. A result that does not fit, or a division by zero, gives 0.

// Exact, then rounded half to even at the fourth place.
CURRENCY MultiplicaCY(CURRENCY a, CURRENCY b);
CURRENCY DivideCY(CURRENCY dividendo, CURRENCY divisor);

constexpr CURRENCY InteiroParaCY(int64_t inteiro) {
    CURRENCY valor = 0;
    return __builtin_mul_overflow(inteiro, kEscalaCurrency, &valor) ? 0 : valor;
}

// To the nearest integer, half to even.
int64_t CYParaInt64(CURRENCY valor);
int32_t CYParaInt32(CURRENCY valor);
uint32_t CYParaUInt32(CURRENCY valor);
uint16_t CYParaUInt16(CURRENCY valor);

// Only for the rules that are stated in double. The way back rounds half to even at the fourth place.
double CYParaDouble(CURRENCY valor);
CURRENCY DoubleParaCY(double valor);

enum class ModoArredondamento : int32_t {
    MeioParaFora = 0,  // half away from zero
    Trunca = 1,        // toward zero
    MeioParaPar = 2,
};

// Rounds to 2 or to 0 decimals; any other number of decimals leaves the value as it is. At 0 decimals MeioParaFora goes
// by way of the cent, so 2.4950 gives 3.
CURRENCY ArredondaCY(CURRENCY valor, int decimais, ModoArredondamento modo);

CURRENCY TruncaCentavos(CURRENCY valor);
CURRENCY ArredondaCentavos(CURRENCY valor);     // half away from zero
CURRENCY ArredondaCentavosPar(CURRENCY valor);  // half to even

// The magnitude in ten-thousandths, with at least five digits.
std::string ConverteCYParaDigitos(CURRENCY valor);

// The decimal separator is the last ',' or, when there is none, the first '.'. A '-' anywhere makes the value negative,
// other characters are skipped, and decimals beyond the fourth are cut.
CURRENCY ConverteTextoParaCY(std::string_view texto);
uint32_t ConverteTextoParaInteiro(std::string_view texto);

// Two to four decimals: "1234,50" and "1.234,50".
std::string ConverteCYParaTexto(CURRENCY valor);
std::string FormataValorMonetario(CURRENCY valor);

// Thousands separators and exactly that many decimals, cut and not rounded: "1.234,500".
std::string FormataValorDecimais(CURRENCY valor, int decimais);
