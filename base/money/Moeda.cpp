/*
 * Calculates with amounts held as whole ten-thousandths. Products, quotients and parsed digits are
 * formed in 128 bits, rounded there where needed, and narrowed by OuZero, which turns a result
 * that does not fit into 0. Texts are built from the digit string of the magnitude, with sign and
 * separators added afterwards. Reading a text goes the other way, by joining integer and fraction
 * digits into one number.
 */
#include "base/money/Moeda.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/text/Formata.h"
#include "base/text/Texto.h"

namespace {

using int128 = __int128;

constexpr int kCasas = 4;
constexpr CURRENCY kCentavo = 0.01_cy;
// Bounds the number parsed: 25 digits and 4 of fraction stay far below the limit of 128 bits.
constexpr size_t kMaximoCaracteresLidos = 25;

template <class T>
T OuZero(int128 valor) {
    const bool cabe = valor >= std::numeric_limits<T>::min() && valor <= std::numeric_limits<T>::max();
    return cabe ? static_cast<T>(valor) : 0;
}

// Works in 128 bits so that the lowest CURRENCY also has a magnitude.
int128 Modulo(int128 valor) {
    return valor < 0 ? -valor : valor;
}

int128 DivideMeioParaPar(int128 dividendo, int128 divisor) {
    const int128 quociente = dividendo / divisor;
    // The parity of the quotient decides ties: 25 / 10 has 10 + 0 <= 10 and stays 2, while 35 / 10
    // has 10 + 1 > 10 and becomes 4. The divisor must not be zero.
    if (2 * Modulo(dividendo % divisor) + Modulo(quociente % 2) <= Modulo(divisor))
        return quociente;
    // The direction comes from the operands because the quotient may be 0 and carry no sign: -3 /
    // 5 must become -1.
    return (dividendo < 0) == (divisor < 0) ? quociente + 1 : quociente - 1;
}

int128 MultiploMeioParaFora(int128 valor, CURRENCY unidade) {
    return (valor + (valor < 0 ? -unidade : unidade) / 2) / unidade * unidade;
}

// The sign and the integer part, then the fraction with as many decimals as asked for.
std::string MontaTexto(CURRENCY valor, int decimais, bool agrupaMilhares) {
    const std::string digitos = ConverteCYParaDigitos(valor);
    // Relies on at least five digits, so that one is left for the integer part.
    std::string texto = Esquerda(digitos, std::ssize(digitos) - kCasas);
    // Separators go in from right to left, so the positions still to come do not shift: 1234567
    // takes them at 4 and then at 1.
    for (int64_t posicao = std::ssize(texto) - 3; agrupaMilhares && posicao > 0; posicao -= 3)
        texto.insert(posicao, ".");
    if (valor < 0)
        texto.insert(0, "-");
    if (decimais > 0)
        texto += ',' + PreencheDireita(Esquerda(Direita(digitos, kCasas), decimais), decimais, '0');
    return texto;
}

int DecimaisNecessarios(CURRENCY valor) {
    return valor % 100 == 0 ? 2 : valor % 10 == 0 ? 3 : 4;
}

}  // namespace

CURRENCY MultiplicaCY(CURRENCY a, CURRENCY b) {
    // Both factors carry the scale, so it is divided out once: 1.5 * 1.5 is 15000 * 15000 / 10000
    // = 22500, or 2.25.
    return OuZero<CURRENCY>(DivideMeioParaPar(int128{a} * b, kEscalaCurrency));
}

CURRENCY DivideCY(CURRENCY dividendo, CURRENCY divisor) {
    // The dividend is scaled up first to keep four places: 1 / 3 is 10000 * 10000 / 30000 = 3333.
    return divisor == 0 ? 0 : OuZero<CURRENCY>(DivideMeioParaPar(int128{dividendo} * kEscalaCurrency, divisor));
}

int64_t CYParaInt64(CURRENCY valor) {
    return static_cast<int64_t>(DivideMeioParaPar(valor, kEscalaCurrency));
}

int32_t CYParaInt32(CURRENCY valor) {
    return OuZero<int32_t>(CYParaInt64(valor));
}

// A negative amount gives 0, unless it already rounds to 0.
uint32_t CYParaUInt32(CURRENCY valor) {
    return OuZero<uint32_t>(CYParaInt64(valor));
}

uint16_t CYParaUInt16(CURRENCY valor) {
    return OuZero<uint16_t>(CYParaInt64(valor));
}

double CYParaDouble(CURRENCY valor) {
    return static_cast<double>(valor) / kEscalaCurrency;
}

CURRENCY DoubleParaCY(double valor) {
    const double escalado = std::nearbyint(valor * kEscalaCurrency);
    // The range is tested before the cast, which is undefined for a double that does not fit. NaN
    // fails the test and gives 0.
    return std::abs(escalado) < 0x1p63 ? static_cast<CURRENCY>(escalado) : 0;
}

CURRENCY ArredondaCY(CURRENCY valor, int decimais, ModoArredondamento modo) {
    if (decimais != 0 && decimais != 2)
        return valor;
    const CURRENCY unidade = decimais == 2 ? kCentavo : kEscalaCurrency;
    switch (modo) {
        case ModoArredondamento::MeioParaFora:
            // At 0 decimals 24950 first becomes 25000 and then 30000; a single step would give
            // 20000. At 2 decimals the second pass changes nothing.
            return OuZero<CURRENCY>(MultiploMeioParaFora(MultiploMeioParaFora(valor, kCentavo), unidade));
        case ModoArredondamento::Trunca: return valor / unidade * unidade;
        case ModoArredondamento::MeioParaPar: return OuZero<CURRENCY>(DivideMeioParaPar(valor, unidade) * unidade);
    }
    return valor;
}

CURRENCY TruncaCentavos(CURRENCY valor) {
    return ArredondaCY(valor, 2, ModoArredondamento::Trunca);
}

CURRENCY ArredondaCentavos(CURRENCY valor) {
    return ArredondaCY(valor, 2, ModoArredondamento::MeioParaFora);
}

CURRENCY ArredondaCentavosPar(CURRENCY valor) {
    return ArredondaCY(valor, 2, ModoArredondamento::MeioParaPar);
}

std::string ConverteCYParaDigitos(CURRENCY valor) {
    return Formata("%05I64u", static_cast<uint64_t>(Modulo(valor)));
}

CURRENCY ConverteTextoParaCY(std::string_view texto) {
    std::string numero(texto);
    // The sign is removed before the length is cut, so it does not use up one of the characters
    // read.
    const size_t sinal = numero.find('-');
    if (sinal != std::string::npos)
        numero.erase(sinal, 1);
    numero.resize(std::min(numero.size(), kMaximoCaracteresLidos));

    const size_t virgula = numero.rfind(',');
    // Without a separator the position is the end of the text, which leaves the fraction empty. In
    // 1.234,50 the comma wins and the point is dropped with the other non-digits.
    const size_t separador = virgula != std::string::npos ? virgula : std::min(numero.find('.'), numero.size());
    std::string fracao = MantemDigitos(numero.substr(separador));
    // Cutting or padding to four digits sets the scale: 12,5 becomes 12 followed by 5000, which is
    // 125000.
    fracao.resize(kCasas, '0');

    int128 valor = 0;
    for (const char digito : MantemDigitos(numero.substr(0, separador)) + fracao)
        valor = valor * 10 + (digito - '0');
    return OuZero<CURRENCY>(sinal != std::string::npos ? -valor : valor);
}

uint32_t ConverteTextoParaInteiro(std::string_view texto) {
    return CYParaUInt32(ConverteTextoParaCY(texto));
}

std::string ConverteCYParaTexto(CURRENCY valor) {
    return MontaTexto(valor, DecimaisNecessarios(valor), false);
}

std::string FormataValorMonetario(CURRENCY valor) {
    return MontaTexto(valor, DecimaisNecessarios(valor), true);
}

std::string FormataValorDecimais(CURRENCY valor, int decimais) {
    return MontaTexto(valor, decimais, true);
}
