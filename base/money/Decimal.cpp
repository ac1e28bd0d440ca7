/*
 * Does decimal arithmetic on a whole-number magnitude and a count of decimal places. Sums and
 * products are first formed exactly in 192 bits, and quotients are carried one digit too far;
 * Ajusta then brings them back to 96 bits and 28 places with a single rounding. Comparison and
 * conversion to integers first bring magnitudes to a common scale with ComCasas. The pointer
 * functions at the end only forward to the class.
 */
#include "base/money/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text/Texto.h"

namespace {

using uint128 = unsigned __int128;

constexpr int kMaximoCasas = 28;
constexpr int kCasasCurrency = 4;
constexpr int kCasasCentavo = 2;
constexpr int kDigitosDouble = 15;
constexpr uint128 kMaiorModulo = (uint128{1} << 96) - 1;

// The largest entry, 10^28, is still below 2^96, so each entry is a valid factor for
// Largo::Produto.
constexpr auto kPotenciasDeDez = [] {
    std::array<uint128, kMaximoCasas + 1> potencias{1};
    for (size_t i = 1; i < potencias.size(); ++i)
        potencias[i] = potencias[i - 1] * 10;
    return potencias;
}();

}  // namespace

// An unsigned integer of 192 bits: room for the product of two magnitudes, and for their sum at any common scale.
class DECIMAL::Largo {
public:
    // Left implicit on purpose of use: plain magnitudes are passed to Ajusta and compared with a
    // Largo directly.
    Largo(uint128 valor) : m_alto(valor >> 64), m_baixo(static_cast<uint64_t>(valor)) {}

    // Both factors must be below 2^96.
    static Largo Produto(uint128 a, uint128 b) {
        // The high halves are below 2^32, so each cross product stays below 2^96 and the shifted
        // a1 * b1 below 2^128. Larger factors would lose bits in the upper part.
        const uint128 a0 = static_cast<uint64_t>(a), a1 = a >> 64;
        const uint128 b0 = static_cast<uint64_t>(b), b1 = b >> 64;
        Largo produto(a0 * b0);
        produto.m_alto += a0 * b1 + a1 * b0 + (a1 * b1 << 64);
        return produto;
    }

    Largo operator+(const Largo& outro) const {
        // The low halves are added in 128 bits, and the constructor moves the carry into the upper
        // part.
        Largo soma(uint128{m_baixo} + outro.m_baixo);
        soma.m_alto += m_alto + outro.m_alto;
        return soma;
    }

    // `menor` must not be greater than this number.
    Largo operator-(const Largo& menor) const {
        // The low half may wrap around; the comparison in the next statement then takes the borrow
        // from the upper part.
        Largo diferenca(m_baixo - menor.m_baixo);
        diferenca.m_alto = m_alto - menor.m_alto - (m_baixo < menor.m_baixo);
        return diferenca;
    }

    // Compares the members in the order of their declaration, so m_alto must stay declared before
    // m_baixo.
    auto operator<=>(const Largo&) const = default;

    // Divides by ten and returns the remainder.
    int TiraDigito() {
        // The remainder of the upper part goes in front of the lower one, as in long division by
        // hand. It is below 10, so the new low half fits in 64 bits.
        const uint128 resto = (m_alto % 10) << 64 | m_baixo;
        m_alto /= 10;
        m_baixo = static_cast<uint64_t>(resto / 10);
        return static_cast<int>(resto % 10);
    }

    // Keeps only the low 128 bits, so callers first make sure that the number is small enough.
    uint128 Estreito() const { return m_alto << 64 | m_baixo; }

private:
    uint128 m_alto;
    uint64_t m_baixo;
};

// Clearing the sign of zero matters to the comparison, which looks at signs first and would
// otherwise place a negative zero below zero. Neither the magnitude nor the places are checked
// here.
DECIMAL::DECIMAL(Modulo modulo, int casas, bool negativo)
    : m_modulo(modulo), m_casas(static_cast<uint8_t>(casas)), m_negativo(negativo && modulo != 0) {}

// Drops decimal places until the number fits. `inexato` says that something non-zero follows its last digit.
DECIMAL DECIMAL::Ajusta(Largo modulo, int casas, bool negativo, bool inexato) {
    // Holds only the last digit dropped; earlier ones survive in `inexato`. From 30 places, 251
    // drops 1 and then 5, and 2 becomes 3 because something followed the 5. With 250 the tie is
    // exact and the even 2 stays.
    int descartado = 0;
    for (; modulo > kMaiorModulo || casas > kMaximoCasas; --casas) {
        inexato |= descartado != 0;
        descartado = modulo.TiraDigito();
    }
    // Negative places mean that digits of the integer part had to go, which is an overflow.
    if (casas < 0)
        return {};
    Modulo ajustado = modulo.Estreito();
    if (descartado > 5 || (descartado == 5 && (inexato || ajustado % 2 == 1)))
        ++ajustado;
    // Rounding up the largest magnitude gives 2^96, which no longer fits and goes through once
    // more to lose another digit.
    return ajustado > kMaiorModulo ? Ajusta(ajustado, casas, negativo) : DECIMAL(ajustado, casas, negativo);
}

// The magnitude counted in a unit at least as fine as its own.
DECIMAL::Largo DECIMAL::ComCasas(int casas) const {
    // `casas` must not be less than m_casas, or the index into the powers would be negative.
    return Largo::Produto(m_modulo, kPotenciasDeDez[casas - m_casas]);
}

int64_t DECIMAL::ParaEscala(int casas) const {
    // Rounding handles a value with too many places, scaling one with too few: 1.5 at 4 places is
    // not rounded and becomes 15000.
    const Largo modulo = Arredondado(casas).ComCasas(casas);
    // A negative value may reach one further, as the lowest int64_t has the magnitude 2^63.
    if (modulo > uint128{INT64_MAX} + m_negativo)
        return 0;
    return static_cast<int64_t>(m_negativo ? -modulo.Estreito() : modulo.Estreito());
}

DECIMAL DECIMAL::DeCurrency(CURRENCY valor) {
    DECIMAL decimal = DeInteiro(valor);
    // The integer already counts ten-thousandths, so only the places are set: 1.5 arrives as 15000
    // and stays 15000 at 4 places.
    decimal.m_casas = kCasasCurrency;
    return decimal;
}

DECIMAL DECIMAL::DeInteiro(int64_t valor) {
    const auto bits = static_cast<uint64_t>(valor);
    // The negation is done unsigned, because the lowest int64_t has no positive counterpart.
    return {valor < 0 ? -bits : bits, 0, valor < 0};
}

DECIMAL DECIMAL::DeDouble(double valor) {
    // Written as a negation so that NaN, for which the comparison is false, gives zero too.
    if (!(std::abs(valor) < static_cast<double>(kMaiorModulo)))
        return {};
    char espaco[32];
    const std::string_view texto(
        espaco, std::to_chars(espaco, std::end(espaco), valor, std::chars_format::scientific, kDigitosDouble - 1).ptr);
    const size_t expoente = texto.find('e');
    const Modulo digitos = InteiroInicial64(MantemDigitos(texto.substr(0, expoente)));
    // 0.1 is written as 1.00000000000000e-01, which gives the digits 100000000000000 and 14 + 1 =
    // 15 places. For a large number the places come out negative, and the digits are multiplied up
    // instead.
    const int casas = kDigitosDouble - 1 - InteiroInicial(texto.substr(expoente + 1));
    return Ajusta(digitos * kPotenciasDeDez[std::max(-casas, 0)], std::max(casas, 0), valor < 0);
}

DECIMAL DECIMAL::DeTexto(std::string_view texto) {
    const bool negativo = texto.starts_with('-');
    texto.remove_prefix(negativo);
    Modulo modulo = 0;
    int casas = 0;
    bool fracao = false;
    bool inexato = false;
    for (const char c : texto) {
        // Once full, the magnitude holds one digit more than fits, which Ajusta needs for
        // rounding. Further fraction digits only mark the value as inexact, while a further
        // integer digit makes the text fail.
        const bool cheio = modulo > kMaiorModulo || casas > kMaximoCasas;
        if (c == '.' && !fracao) {
            fracao = true;
        } else if (!EhDigito(c) || (cheio && !fracao)) {
            return {};
        } else if (cheio) {
            inexato |= c != '0';
        } else {
            modulo = modulo * 10 + (c - '0');
            casas += fracao;
        }
    }
    return Ajusta(modulo, casas, negativo, inexato);
}

CURRENCY DECIMAL::ParaCurrency() const {
    return ParaEscala(kCasasCurrency);
}

int64_t DECIMAL::ParaInteiro() const {
    return ParaEscala(0);
}

// Through text, which rounds only once.
double DECIMAL::ParaDouble() const {
    const std::string texto = ParaTexto();
    double valor = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return valor;
}

std::string DECIMAL::ParaTexto() const {
    std::string texto;
    // Keeps going until a digit stands before the point: 5 at 2 places becomes 005 and then 0.05.
    for (Modulo resto = m_modulo; resto != 0 || texto.size() <= m_casas; resto /= 10)
        texto.insert(0, 1, static_cast<char>('0' + resto % 10));
    texto.insert(texto.size() - m_casas, ".");
    // The point is present even at 0 places, so trimming zeros stops there and 100 keeps its own.
    return (m_negativo ? "-" : "") + AparaDireita(AparaDireita(texto, "0"), ".");
}

DECIMAL DECIMAL::Arredondado(int casas) const {
    if (casas < 0 || casas >= m_casas)
        return *this;
    const Modulo unidade = kPotenciasDeDez[m_casas - casas];
    const Modulo inteiro = m_modulo / unidade;
    // Adding the parity of the kept part settles ties in one comparison: for 2.5, 10 + 0 > 10
    // fails and 2 stays; for 3.5, 10 + 1 > 10 holds and gives 4.
    const bool sobe = 2 * (m_modulo % unidade) + inteiro % 2 > unidade;
    return {inteiro + sobe, casas, m_negativo};
}

DECIMAL DECIMAL::Truncado(int casas) const {
    if (casas < 0 || casas >= m_casas)
        return *this;
    return {m_modulo / kPotenciasDeDez[m_casas - casas], casas, m_negativo};
}

DECIMAL DECIMAL::operator-() const {
    return {m_modulo, m_casas, !m_negativo};
}

DECIMAL DECIMAL::operator+(const DECIMAL& outro) const {
    const int casas = std::max(m_casas, outro.m_casas);
    const Largo a = ComCasas(casas);
    const Largo b = outro.ComCasas(casas);
    if (m_negativo == outro.m_negativo)
        return Ajusta(a + b, casas, m_negativo);
    // The smaller magnitude is taken from the larger, as Largo cannot go below zero, and the
    // larger one gives the sign.
    return a > b ? Ajusta(a - b, casas, m_negativo) : Ajusta(b - a, casas, outro.m_negativo);
}

DECIMAL DECIMAL::operator*(const DECIMAL& outro) const {
    // The places add up to as many as 56 before Ajusta cuts them back.
    return Ajusta(Largo::Produto(m_modulo, outro.m_modulo), m_casas + outro.m_casas, m_negativo != outro.m_negativo);
}

// Long division, carried on until it is exact or has one digit more than fits.
DECIMAL DECIMAL::operator/(const DECIMAL& outro) const {
    if (outro.EhZero())
        return {};
    Modulo quociente = m_modulo / outro.m_modulo;
    Modulo resto = m_modulo % outro.m_modulo;
    int casas = m_casas - outro.m_casas;
    // Negative places keep the loop running even without a remainder. For 6 / 0.5 the magnitudes 6
    // and 5 give 1, remainder 1, at -1 places; one step makes 10 + 10 / 5 = 12 at 0 places.
    for (; (resto != 0 || casas < 0) && quociente <= kMaiorModulo && casas <= kMaximoCasas; ++casas) {
        quociente = quociente * 10 + resto * 10 / outro.m_modulo;
        resto = resto * 10 % outro.m_modulo;
    }
    return Ajusta(quociente, casas, m_negativo != outro.m_negativo, resto != 0);
}

std::weak_ordering DECIMAL::operator<=>(const DECIMAL& outro) const {
    if (m_negativo != outro.m_negativo)
        return outro.m_negativo <=> m_negativo;
    const int casas = std::max(m_casas, outro.m_casas);
    const auto ordem = ComCasas(casas) <=> outro.ComCasas(casas);
    // Between two negative numbers the larger magnitude is the smaller value, so the order is
    // reversed.
    return m_negativo ? 0 <=> ordem : ordem;
}

void ZeraDecimal(DECIMAL* valor) {
    *valor = {};
}

// The operator finishes its result before the assignment, which is why the output may also be an
// operand. The same holds for the functions below.
void SomaDecimal(const DECIMAL* esquerda, DECIMAL* resultado, const DECIMAL* direita) {
    *resultado = *esquerda + *direita;
}

void SubtraiDecimal(const DECIMAL* esquerda, DECIMAL* resultado, const DECIMAL* direita) {
    *resultado = *esquerda - *direita;
}

void MultiplicaDecimal(const DECIMAL* esquerda, DECIMAL* resultado, const DECIMAL* direita) {
    *resultado = *esquerda * *direita;
}

void DivideDecimal(const DECIMAL* esquerda, DECIMAL* resultado, const DECIMAL* direita) {
    *resultado = *esquerda / *direita;
}

// A power that is NaN or too large comes back from DeDouble as zero.
void PotenciaDecimal(const DECIMAL* base, DECIMAL* resultado, const DECIMAL* expoente) {
    *resultado = DECIMAL::DeDouble(std::pow(base->ParaDouble(), expoente->ParaDouble()));
}

// A tie goes to the even cent: 2.345 gives 2.34 and 2.355 gives 2.36.
void ArredondaDecimal(const DECIMAL* valor, DECIMAL* resultado) {
    *resultado = valor->Arredondado(kCasasCentavo);
}

void TruncaDecimal(const DECIMAL* valor, DECIMAL* resultado) {
    *resultado = valor->Truncado(kCasasCentavo);
}

// The result is the first argument here but the second in SomaDecimal. Swapped pointers to
// non-const objects would still compile, so check the order when changing a call.
DECIMAL* DecimalMais(DECIMAL* resultado, const DECIMAL* esquerda, const DECIMAL* direita) {
    SomaDecimal(esquerda, resultado, direita);
    return resultado;
}

DECIMAL* DecimalMenos(DECIMAL* resultado, const DECIMAL* esquerda, const DECIMAL* direita) {
    SubtraiDecimal(esquerda, resultado, direita);
    return resultado;
}

DECIMAL* DecimalVezes(DECIMAL* resultado, const DECIMAL* esquerda, const DECIMAL* direita) {
    MultiplicaDecimal(esquerda, resultado, direita);
    return resultado;
}

DECIMAL* DecimalDividido(DECIMAL* resultado, const DECIMAL* esquerda, const DECIMAL* direita) {
    DivideDecimal(esquerda, resultado, direita);
    return resultado;
}

// Here too the order is the reverse of the function it calls, and the returned pointer is the
// caller's own.
DECIMAL* DecimalArredondado(DECIMAL* resultado, const DECIMAL* valor) {
    ArredondaDecimal(valor, resultado);
    return resultado;
}

DECIMAL* DecimalTruncado(DECIMAL* resultado, const DECIMAL* valor) {
    TruncaDecimal(valor, resultado);
    return resultado;
}
