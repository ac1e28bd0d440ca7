/*
 * Trims, compares, cuts, splits, joins and pads text, and reads the number at its start. Arguments
 * come in as views and text results go out as new strings, so a result never points into the
 * caller's buffer. Three small helpers carry the bounds checks: positions, counts and widths pass
 * through them before they reach substr or a fill, which is why negative or oversized requests
 * need no handling elsewhere. Case rules are left to Cp1252, and nothing here keeps state between
 * calls.
 */
#include "base/text/Texto.h"

#include <algorithm>
#include <charconv>

#include "platform/Cp1252.h"

namespace {

constexpr size_t kNenhum = std::string_view::npos;

// The result never exceeds the size, so substr accepts it as a position without throwing: for
// "abc", -4 gives 0 and 9 gives 3.
size_t AteOTamanho(int64_t quantidade, std::string_view texto) {
    return std::clamp<int64_t>(quantidade, 0, std::ssize(texto));
}

// The comparison is signed and comes before the subtraction, so a negative or too small width
// gives 0 instead of wrapping to a huge unsigned count.
size_t Folga(std::string_view texto, int64_t largura) {
    return largura > std::ssize(texto) ? largura - texto.size() : 0;
}

// When every character is stripped the search gives npos, which substr would reject with an
// exception; the minimum turns it into the size, and so into an empty view.
std::string_view SemInicio(std::string_view texto, std::string_view caracteres) {
    return texto.substr(std::min(texto.find_first_not_of(caracteres), texto.size()));
}

}  // namespace

bool TemSoDigitos(std::string_view texto) {
    return !texto.empty() && std::ranges::all_of(texto, EhDigito);
}

std::string Apara(std::string_view texto, std::string_view caracteres) {
    return AparaDireita(SemInicio(texto, caracteres), caracteres);
}

std::string AparaEsquerda(std::string_view texto, std::string_view caracteres) {
    return std::string(SemInicio(texto, caracteres));
}

std::string AparaDireita(std::string_view texto, std::string_view caracteres) {
    const size_t ultimo = texto.find_last_not_of(caracteres);
    return std::string(texto.substr(0, ultimo == kNenhum ? 0 : ultimo + 1));
}

std::string Maiusculas(std::string_view texto) {
    return Cp1252::ToUpper(texto);
}

std::string Minusculas(std::string_view texto) {
    return Cp1252::ToLower(texto);
}

bool IgualSemCaixa(std::string_view a, std::string_view b) {
    return Cp1252::EqualNoCase(a, b);
}

int ComparaSemCaixa(std::string_view a, std::string_view b) {
    return Cp1252::CompareNoCase(a, b);
}

bool ComecaSemCaixa(std::string_view texto, std::string_view prefixo) {
    return IgualSemCaixa(texto.substr(0, prefixo.size()), prefixo);
}

bool ContemSemCaixa(std::string_view texto, std::string_view trecho) {
    return Contem(Minusculas(texto), Minusculas(trecho));
}

// An empty `trecho` is found at position 0, so it counts as contained in any text, even an empty
// one.
bool Contem(std::string_view texto, std::string_view trecho) {
    return texto.find(trecho) != kNenhum;
}

std::string Esquerda(std::string_view texto, int64_t quantidade) {
    return Meio(texto, 0, quantidade);
}

// Counts back from the end: for "abcde" and 2 the cut starts at 5 - 2 = 3 and gives "de".
std::string Direita(std::string_view texto, int64_t quantidade) {
    return std::string(texto.substr(texto.size() - AteOTamanho(quantidade, texto)));
}

// The quantity is limited to the whole size, not to what follows `inicio`; substr cuts the rest.
// "abcde" from 3 for 10 becomes substr(3, 5), which is "de".
std::string Meio(std::string_view texto, int64_t inicio, int64_t quantidade) {
    return std::string(texto.substr(AteOTamanho(inicio, texto), AteOTamanho(quantidade, texto)));
}

std::string Substitui(std::string_view texto, std::string_view antigo, std::string_view novo) {
    std::string resultado;
    // An empty `antigo` would be found at 0 forever without shortening the text, so it skips the
    // loop and the text comes back unchanged.
    for (size_t posicao; !antigo.empty() && (posicao = texto.find(antigo)) != kNenhum;) {
        resultado.append(texto.substr(0, posicao)).append(novo);
        // Dropping the part already handled keeps matches from overlapping: replacing "aa" by "a"
        // in "aaa" gives "aa".
        texto.remove_prefix(posicao + antigo.size());
    }
    resultado.append(texto);
    return resultado;
}

std::string RemoveCaracteres(std::string_view texto, std::string_view caracteres) {
    std::string resultado(texto);
    std::erase_if(resultado, [&](char c) { return caracteres.find(c) != kNenhum; });
    return resultado;
}

std::string MantemCaracteres(std::string_view texto, std::string_view caracteres) {
    std::string resultado(texto);
    std::erase_if(resultado, [&](char c) { return caracteres.find(c) == kNenhum; });
    return resultado;
}

std::string MantemDigitos(std::string_view texto) {
    return MantemCaracteres(texto, "0123456789");
}

std::vector<std::string> Separa(std::string_view texto, char separador) {
    std::vector<std::string> pedacos;
    if (texto.empty())
        return pedacos;
    for (size_t posicao; (posicao = texto.find(separador)) != kNenhum; texto.remove_prefix(posicao + 1))
        pedacos.emplace_back(texto.substr(0, posicao));
    // What follows the last separator is a piece too, even when empty: "a;" gives "a" and "".
    pedacos.emplace_back(texto);
    return pedacos;
}

std::vector<std::string> SeparaLinhas(std::string_view texto) {
    std::vector<std::string> linhas = Separa(texto, '\n');
    // A final LF ends a line and doesn't begin another, so the empty piece that Separa leaves
    // after it goes: "a\r\nb\n" splits into "a\r", "b" and "", and ends as "a" and "b".
    if (texto.ends_with('\n'))
        linhas.pop_back();
    for (std::string& linha : linhas) {
        if (linha.ends_with('\r'))
            linha.pop_back();
    }
    return linhas;
}

std::string Junta(std::span<const std::string> pedacos, std::string_view separador) {
    std::string texto;
    for (size_t i = 0; i < pedacos.size(); ++i)
        texto.append(i == 0 ? "" : separador).append(pedacos[i]);
    return texto;
}

std::string PreencheEsquerda(std::string_view texto, int64_t largura, char enchimento) {
    return std::string(Folga(texto, largura), enchimento).append(texto);
}

std::string PreencheDireita(std::string_view texto, int64_t largura, char enchimento) {
    return std::string(texto).append(Folga(texto, largura), enchimento);
}

// Reads in 64 bits first and then limits, so "3000000000" gives 2147483647 instead of a wrapped
// value.
int32_t InteiroInicial(std::string_view texto) {
    return static_cast<int32_t>(std::clamp<int64_t>(InteiroInicial64(texto), INT32_MIN, INT32_MAX));
}

int64_t InteiroInicial64(std::string_view texto) {
    texto = SemInicio(texto, kBrancos);
    // from_chars takes a minus but no plus, so the plus is removed here. It stays before a minus,
    // or "+-5" would be read as -5; as it is, the parse fails and gives 0.
    if (texto.starts_with('+') && !texto.starts_with("+-"))
        texto.remove_prefix(1);
    int64_t valor = 0;
    // On overflow from_chars leaves `valor` untouched, so the limit is chosen by the sign still at
    // the front of the text. Text without a number also leaves it untouched, at 0.
    if (std::from_chars(texto.data(), texto.data() + texto.size(), valor).ec == std::errc::result_out_of_range)
        return texto.starts_with('-') ? INT64_MIN : INT64_MAX;
    return valor;
}
