/*
 * Walks a printf-like format from left to right and builds the text piece by piece.
 * FormataArgumentos copies plain text and hands each directive to Leitor, which eats the format
 * and the argument list from the front, so the order of its reads is the order in which arguments
 * are used up. The Diretiva it returns goes with one argument to Escreve, which picks a writer by
 * the argument's own kind first and by the conversion letter second. The writers for integers,
 * reals and texts all end in EscreveAlinhado, the one place that pads.
 */
#include "base/text/Formata.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/printf.h>

namespace {

using Tipo = ArgumentoFormato::Tipo;

// Far beyond any field, yet small enough that a damaged format cannot exhaust the memory.
constexpr int64_t kLarguraMaxima = 1 << 20;

// One parsed directive. A width of 0 pads nothing, while an absent precision differs from a
// precision of 0: "%.0f" writes no decimals and "%f" writes six.
struct Diretiva {
    bool aEsquerda = false;
    bool comZeros = false;
    bool alternativa = false;
    std::string_view sinalPositivo;
    size_t largura = 0;
    std::optional<size_t> precisao;
    int bits = 32;
    char conversao = 0;
};

// What is still unread of a format and of its arguments.
struct Leitor {
    std::string_view formato;
    std::span<const ArgumentoFormato> argumentos;

    bool Consome(std::string_view prefixo) {
        if (!formato.starts_with(prefixo))
            return false;
        formato.remove_prefix(prefixo.size());
        return true;
    }

    const ArgumentoFormato* ProximoArgumento() {
        if (argumentos.empty())
            return nullptr;
        // The pointer stays good after the span moves on, because it points into the caller's
        // list.
        const ArgumentoFormato* argumento = &argumentos.front();
        argumentos = argumentos.subspan(1);
        return argumento;
    }

    // Reads a width or a precision, either from digits or, for "*", from the next argument. No
    // digits give 0, and so do a missing argument and one that is a text or a real, whose integer
    // field is 0. Clamping at each digit keeps a long run of digits from overflowing.
    int64_t LeMedida() {
        if (Consome("*")) {
            const ArgumentoFormato* argumento = ProximoArgumento();
            return argumento ? std::clamp<int64_t>(argumento->inteiro, -kLarguraMaxima, kLarguraMaxima) : 0;
        }
        int64_t medida = 0;
        for (; !formato.empty() && formato[0] >= '0' && formato[0] <= '9'; formato.remove_prefix(1))
            medida = std::min(medida * 10 + (formato[0] - '0'), kLarguraMaxima);
        return medida;
    }

    // Flags may come in any order and repeat. A plus beats a blank whichever comes first, so "%+
    // d" and "% +d" both write "+5".
    void LeIndicadores(Diretiva& diretiva) {
        for (;;) {
            if (Consome("0"))
                diretiva.comZeros = true;
            else if (Consome("-"))
                diretiva.aEsquerda = true;
            else if (Consome("#"))
                diretiva.alternativa = true;
            else if (Consome("+"))
                diretiva.sinalPositivo = "+";
            else if (Consome(" "))
                diretiva.sinalPositivo = diretiva.sinalPositivo.empty() ? " " : diretiva.sinalPositivo;
            else
                return;
        }
    }

    int LeBits() {
        // The first match wins, so a longer prefix must stand before its own beginning: with "l"
        // ahead of "ll", "%lld" would leave an "l" where the conversion is expected.
        static constexpr std::pair<std::string_view, int> kTamanhos[] = {
            {"I64", 64}, {"I32", 32}, {"ll", 64}, {"l", 32}, {"hh", 8}, {"h", 16}, {"z", 64}};
        for (const auto& [prefixo, bits] : kTamanhos) {
            if (Consome(prefixo))
                return bits;
        }
        return 32;
    }

    // Reads what follows a '%'. The conversion stays 0 when it is not a known one.
    Diretiva LeDiretiva() {
        Diretiva diretiva;
        LeIndicadores(diretiva);
        const int64_t largura = LeMedida();
        // Only "*" can give a negative width, since a typed minus is taken as a flag: -8 means
        // eight columns, aligned left. A negative precision counts as none.
        diretiva.aEsquerda |= largura < 0;
        diretiva.largura = std::abs(largura);
        if (Consome(".")) {
            if (const int64_t precisao = LeMedida(); precisao >= 0)
                diretiva.precisao = precisao;
        }
        diretiva.bits = LeBits();
        // An unknown letter stays unread, so the caller goes on with it as plain text.
        if (!formato.empty() && std::string_view("sdiuxXocfeEgG").find(formato[0]) != std::string_view::npos) {
            diretiva.conversao = formato[0];
            formato.remove_prefix(1);
        }
        return diretiva;
    }
};

// Zeros go between the sign and the digits, blanks outside both: "-" and "42" in six columns give
// "-00042" or "   -42". Left alignment overrides the zeros.
void EscreveAlinhado(std::string& saida, const Diretiva& diretiva, std::string_view prefixo, std::string_view corpo) {
    // The min keeps this unsigned subtraction from wrapping when the content is wider than the
    // field.
    const size_t folga = diretiva.largura - std::min(diretiva.largura, prefixo.size() + corpo.size());
    if (diretiva.aEsquerda)
        saida.append(prefixo).append(corpo).append(folga, ' ');
    else if (diretiva.comZeros)
        saida.append(prefixo).append(folga, '0').append(corpo);
    else
        saida.append(folga, ' ').append(prefixo).append(corpo);
}

void EscreveInteiro(std::string& saida, Diretiva diretiva, const ArgumentoFormato& argumento) {
    const char conversao = diretiva.conversao;
    const bool comSinal =
        conversao == 'd' || conversao == 'i' || (conversao == 's' && argumento.tipo == Tipo::ComSinal);
    const int base = conversao == 'x' || conversao == 'X' ? 16 : conversao == 'o' ? 8 : 10;
    // Shifting the value to the top and back cuts it to the asked size and, for signed values,
    // spreads its sign bit. With "%hd" 48 bits are surplus, so 40000 (0x9C40) reads as -25536. A
    // 64-bit argument under a 32-bit directive is shifted by 0 and stays whole.
    const int bitsSobrando = diretiva.bits == 32 && argumento.tem64Bits ? 0 : 64 - diretiva.bits;

    const uint64_t noTopo = argumento.inteiro << bitsSobrando;
    const int64_t valorComSinal = static_cast<int64_t>(noTopo) >> bitsSobrando;
    const bool negativo = comSinal && valorComSinal < 0;
    // Negating as unsigned keeps the lowest 64-bit value defined, whose magnitude has no signed
    // form.
    const uint64_t modulo = negativo ? -static_cast<uint64_t>(valorComSinal) : noTopo >> bitsSobrando;

    // The longest case, 64 bits in octal, takes 22 digits.
    char espaco[24];
    std::string digitos(espaco, std::to_chars(espaco, std::end(espaco), modulo, base).ptr);
    if (conversao == 'X')
        std::ranges::transform(digitos, digitos.begin(), [](char c) -> char { return c >= 'a' ? c - 'a' + 'A' : c; });
    // For integers the precision is a least number of digits and switches zero padding off: "%.3d"
    // writes 5 as "005". Zero has no digits of its own, so "%.0d" writes it as nothing.
    if (diretiva.precisao) {
        diretiva.comZeros = false;
        if (modulo == 0)
            digitos.clear();
        digitos.insert(0, *diretiva.precisao - std::min(*diretiva.precisao, digitos.size()), '0');
    }

    std::string_view prefixo = negativo ? "-" : comSinal ? diretiva.sinalPositivo : "";
    if (diretiva.alternativa && base != 10 && modulo != 0)
        prefixo = base == 8 ? "0" : conversao == 'x' ? "0x" : "0X";
    EscreveAlinhado(saida, diretiva, prefixo, digitos);
}

bool EhConversaoReal(char conversao) {
    return std::string_view("feEgG").find(conversao) != std::string_view::npos;
}

// Formats the magnitude only and leaves sign and width to EscreveAlinhado. An exact tie is nudged
// up to the next double first: 0.125 with two decimals scales to 1, an odd number, and becomes
// "0.13" where rounding to even would give "0.12".
void EscreveReal(std::string& saida, const Diretiva& diretiva, double valor) {
    const char conversao = EhConversaoReal(diretiva.conversao) ? diretiva.conversao : 'g';
    const int casas = static_cast<int>(diretiva.precisao.value_or(6));
    double modulo = std::abs(valor);
    // A double lies exactly half way at n decimals when it is an odd multiple of 2^-(n+1).
    if (conversao == 'f' && std::fmod(std::ldexp(modulo, casas + 1), 2) == 1 && modulo * std::pow(10, casas) < 1e15)
        modulo = std::nextafter(modulo, HUGE_VAL);
    const std::string formato = std::string(diretiva.alternativa ? "%#.*" : "%.*") + conversao;
    EscreveAlinhado(saida, diretiva, std::signbit(valor) ? "-" : diretiva.sinalPositivo,
                    fmt::sprintf(formato, casas, modulo));
}

// The argument's kind decides before the letter does, so a text under "%d" is written as text and
// a real under "%d" as "%g". For a text the precision is the greatest length.
void Escreve(std::string& saida, const Diretiva& diretiva, const ArgumentoFormato& argumento) {
    if (argumento.tipo == Tipo::Texto) {
        EscreveAlinhado(saida, diretiva, "", argumento.texto.substr(0, diretiva.precisao.value_or(std::string::npos)));
    } else if (argumento.tipo == Tipo::Real) {
        EscreveReal(saida, diretiva, argumento.real);
    } else if (EhConversaoReal(diretiva.conversao)) {
        EscreveReal(saida, diretiva,
                    argumento.tipo == Tipo::ComSinal ? static_cast<double>(static_cast<int64_t>(argumento.inteiro))
                                                     : static_cast<double>(argumento.inteiro));
    } else if (diretiva.conversao == 'c') {
        const char caractere = static_cast<char>(argumento.inteiro);
        EscreveAlinhado(saida, diretiva, "", {&caractere, 1});
    } else {
        EscreveInteiro(saida, diretiva, argumento);
    }
}

}  // namespace

std::string FormataArgumentos(std::string_view formato, std::span<const ArgumentoFormato> argumentos) {
    std::string saida;
    Leitor leitor{formato, argumentos};
    for (size_t posicao; (posicao = leitor.formato.find('%')) != std::string_view::npos;) {
        saida.append(leitor.formato.substr(0, posicao));
        // The format only shrinks from the front, so the span from here to its new start is
        // exactly the directive as typed.
        const char* inicio = leitor.formato.data() + posicao;
        leitor.formato.remove_prefix(posicao + 1);
        if (leitor.Consome("%")) {
            saida += '%';
            continue;
        }
        const Diretiva diretiva = leitor.LeDiretiva();
        // The value is taken after any "*" arguments, and only for a known conversion, so an
        // unknown directive leaves it for the next one.
        if (const ArgumentoFormato* argumento = diretiva.conversao ? leitor.ProximoArgumento() : nullptr)
            Escreve(saida, diretiva, *argumento);
        else
            saida.append(inicio, leitor.formato.data());
    }
    saida.append(leitor.formato);
    return saida;
}
