/*
 * Turns an amount into Portuguese words by cutting it into whole reais and cents, wording each and
 * joining the two with "e". Whole numbers are split into groups of three digits, from trillions
 * down, and each group is worded by the same routine for numbers below a thousand. Both public
 * functions share this path and differ only in whether the currency is named after the reais.
 */
#include "ui/sale/util/Extenso.h"

#include "base/text/Texto.h"

namespace {

constexpr const char* kAteDezenove[] = {"zero",    "um",     "dois",      "três",      "quatro",  "cinco",   "seis",
                                        "sete",    "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
                                        "catorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
// The index is the tens digit. The first two stay blank because numbers below twenty come from the
// table above.
constexpr const char* kDezenas[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                    "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr const char* kCentenas[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                     "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

constexpr uint64_t kMil = 1'000;
constexpr uint64_t kMilhao = 1'000'000;

// A CURRENCY stays below a thousand of the first.
constexpr struct {
    // Must run from largest to smallest, as each step passes its remainder on. The singular is the
    // whole wording of a group of 1, hence "mil" and not "um mil"; the plural follows the group's
    // words, hence its leading space.
    uint64_t valor;
    const char* singular;
    const char* plural;
} kClasses[] = {
    {kMilhao * kMilhao, "um trilhão", " trilhões"},
    {kMilhao * kMil, "um bilhão", " bilhões"},
    {kMilhao, "um milhão", " milhões"},
    {kMil, "mil", " mil"},
    {1, "um", ""},
};

// Takes 1 to 999: 345 gives "trezentos", then calls itself with 45 for "quarenta e cinco". Exactly
// 100 is "cem", while 101 is "cento e um".
std::string AbaixoDeMil(uint64_t numero) {
    if (numero < std::size(kAteDezenove))
        return kAteDezenove[numero];
    if (numero == 100)
        return "cem";
    const std::string inicio = numero < 100 ? kDezenas[numero / 10] : kCentenas[numero / 100];
    const uint64_t resto = numero % (numero < 100 ? 10 : 100);
    return resto == 0 ? inicio : inicio + " e " + AbaixoDeMil(resto);
}

std::string Inteiro(uint64_t numero) {
    std::string texto;
    for (const auto& classe : kClasses) {
        const uint64_t grupo = numero / classe.valor;
        // From here `numero` is what is left below this group, so zero means that no further group
        // will be written.
        numero %= classe.valor;
        if (grupo == 0)
            continue;
        // Only the last group takes "e", and only when it is below a hundred or a round hundred.
        if (!texto.empty())
            texto += numero == 0 && (grupo < 100 || grupo % 100 == 0) ? " e " : " ";
        texto += grupo == 1 ? classe.singular : AbaixoDeMil(grupo) + classe.plural;
    }
    return texto.empty() ? kAteDezenove[0] : texto;
}

// Round millions take "de": 2,000,000 gives "de reais", 2,000,500 just "reais". Zero also divides
// evenly and is excluded by hand.
const char* Moeda(uint64_t reais) {
    if (reais == 1)
        return " real";
    return reais != 0 && reais % kMilhao == 0 ? " de reais" : " reais";
}

std::string PorExtenso(CURRENCY valor, bool comMoeda) {
    const uint64_t emCentavos = std::abs(valor / (kEscalaCurrency / 100));
    const uint64_t reais = emCentavos / 100;
    const uint64_t centavos = emCentavos % 100;
    std::vector<std::string> partes;
    // Zero reais are worded only when there are no cents either: 0.05 gives "Cinco centavos", 0
    // gives "Zero reais".
    if (reais != 0 || centavos == 0)
        partes.push_back(Inteiro(reais) + (comMoeda ? Moeda(reais) : ""));
    if (centavos != 0)
        partes.push_back(Inteiro(centavos) + (centavos == 1 ? " centavo" : " centavos"));
    // The sign is tested on the cents, so -0.009, cut to zero, does not become "Menos zero".
    const std::string texto = (valor < 0 && emCentavos != 0 ? "menos " : "") + Junta(partes, " e ");
    return Maiusculas(Esquerda(texto, 1)) + Meio(texto, 1);
}

}  // namespace

std::string ValorPorExtenso(CURRENCY valor) {
    return PorExtenso(valor, /*comMoeda=*/true);
}

std::string NumeroPorExtenso(CURRENCY valor) {
    return PorExtenso(valor, /*comMoeda=*/false);
}
