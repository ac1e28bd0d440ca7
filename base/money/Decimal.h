#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Tipos.h"

// An exact decimal for intermediate results: a sign, a 96-bit magnitude (28 digits or a little more) and 0 to 28
// decimal places. A result with more digits is rounded half to even. An operation or conversion that fails, by overflow
// or by division by zero, gives zero.
//
// A CURRENCY is an integer too, so no integer converts by itself: say DeCurrency or DeInteiro.
class DECIMAL {
public:
    DECIMAL() = default;

    static DECIMAL DeCurrency(CURRENCY valor);
    static DECIMAL DeInteiro(int64_t valor);
    // Keeps 15 significant digits, so that 0.1 is exactly a tenth.
    static DECIMAL DeDouble(double valor);
    // An optional '-', digits and an optional '.'; any other text gives zero.
    static DECIMAL DeTexto(std::string_view texto);

    // These two round half to even.
    CURRENCY ParaCurrency() const;
    int64_t ParaInteiro() const;
    double ParaDouble() const;
    // As DeTexto reads it, without trailing zeros in the fraction.
    std::string ParaTexto() const;

    DECIMAL Arredondado(int casas) const;   // half to even
    DECIMAL Truncado(int casas = 0) const;  // toward zero

    bool EhZero() const { return m_modulo == 0; }

    DECIMAL operator-() const;
    DECIMAL operator+(const DECIMAL& outro) const;
    DECIMAL operator-(const DECIMAL& outro) const { return *this + -outro; }
    DECIMAL operator*(const DECIMAL& outro) const;
    DECIMAL operator/(const DECIMAL& outro) const;
    DECIMAL& operator+=(const DECIMAL& outro) { return *this = *this + outro; }
    DECIMAL& operator-=(const DECIMAL& outro) { return *this = *this - outro; }
    DECIMAL& operator*=(const DECIMAL& outro) { return *this = *this * outro; }
    DECIMAL& operator/=(const DECIMAL& outro) { return *this = *this / outro; }

    // By value: 1.50 equals 1.5.
    std::weak_ordering operator<=>(const DECIMAL& outro) const;
    bool operator==(const DECIMAL& outro) const { return (*this <=> outro) == 0; }

private:
    using Modulo = unsigned __int128;
    class Largo;

    DECIMAL(Modulo modulo, int casas, bool negativo);
    static DECIMAL Ajusta(Largo modulo, int casas, bool negativo, bool inexato = false);
    Largo ComCasas(int casas) const;
    int64_t ParaEscala(int casas) const;

    Modulo m_modulo = 0;
    uint8_t m_casas = 0;
    bool m_negativo = false;  // never set on zero
};

// A decimal in the source: 100_dec, 0.5_dec.
inline DECIMAL operator""_dec(const char* literal) {
    return DECIMAL::DeTexto(literal);
}

// The same operations through pointers. The result may be the same object as an operand.
void ZeraDecimal(DECIMAL* valor);
void SomaDecimal(const DECIMAL* esquerda, DECIMAL* resultado, const DECIMAL* direita);
void SubtraiDecimal(const DECIMAL* esquerda, DECIMAL* resultado, const DECIMAL* direita);
void MultiplicaDecimal(const DECIMAL* esquerda, DECIMAL* resultado, const DECIMAL* direita);
void DivideDecimal(const DECIMAL* esquerda, DECIMAL* resultado, const DECIMAL* direita);
// Computed in double, so good for 15 digits.
void PotenciaDecimal(const DECIMAL* base, DECIMAL* resultado, const DECIMAL* expoente);
// To the cent: half to even, and toward zero.
void ArredondaDecimal(const DECIMAL* valor, DECIMAL* resultado);
void TruncaDecimal(const DECIMAL* valor, DECIMAL* resultado);

// With the result first, which they return.
DECIMAL* DecimalMais(DECIMAL* resultado, const DECIMAL* esquerda, const DECIMAL* direita);
DECIMAL* DecimalMenos(DECIMAL* resultado, const DECIMAL* esquerda, const DECIMAL* direita);
DECIMAL* DecimalVezes(DECIMAL* resultado, const DECIMAL* esquerda, const DECIMAL* direita);
DECIMAL* DecimalDividido(DECIMAL* resultado, const DECIMAL* esquerda, const DECIMAL* direita);
DECIMAL* DecimalArredondado(DECIMAL* resultado, const DECIMAL* valor);
DECIMAL* DecimalTruncado(DECIMAL* resultado, const DECIMAL* valor);
