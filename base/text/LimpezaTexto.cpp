/*
 * Cleans text by replacing or removing single characters, with accent removal as the step shared
 * by searching and XML. The XML functions build on each other: FormataTextoXML escapes what
 * NormalizaTextoXML returns, which in turn maps typographic signs and passes the result to
 * LimpaTextoXML.
 */
#include "base/text/LimpezaTexto.h"

#include <algorithm>

#include "base/text/Texto.h"

namespace {

constexpr std::string_view kComAcento = "ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝàáâãäåçèéêëìíîïñòóôõöùúûüýÿ";
constexpr std::string_view kSemAcento = "AAAAAACEEEEIIIINOOOOOUUUUYaaaaaaceeeeiiiinooooouuuuyy";
// The tables pair up by position, one byte per letter. In an encoding that spends two bytes on an
// accented letter the sizes would differ and the build would stop here.
static_assert(kComAcento.size() == kSemAcento.size());

constexpr std::string_view kRecusadosNoXML = "\t\r\n´ªº§£¢¬°×Øæø™šœ˜\x8D\x8F\x90";

// Each character of `de` becomes the one at the same place in `para`.
std::string Troca(std::string_view texto, std::string_view de, std::string_view para) {
    // `para` must be at least as long as `de`, since it is indexed by the position found there.
    std::string trocado(texto);
    for (char& c : trocado) {
        if (const size_t posicao = de.find(c); posicao != std::string_view::npos)
            c = para[posicao];
    }
    return trocado;
}

}  // namespace

std::string CaracterParaTexto(char caracter) {
    // An unset letter field must not put a NUL into a line.
    return std::string(caracter == '\0' ? 0 : 1, caracter);
}

std::string SomenteNumeros(std::string_view texto) {
    return MantemDigitos(texto);
}

std::string RemoveAcentos(std::string_view texto) {
    return Troca(texto, kComAcento, kSemAcento);
}

bool ContemPalavras(std::string_view texto, std::string_view filtro) {
    // Users type without accents: "pao" finds "Pão", as "PÃO" finds "pao".
    const std::string semAcentos = RemoveAcentos(texto);
    return std::ranges::all_of(Separa(filtro, ' '),
                               [&](const auto& palavra) { return ContemSemCaixa(semAcentos, RemoveAcentos(palavra)); });
}

std::string LimpaTextoXML(std::string_view texto) {
    // Blanks are merged after the removals because these can bring two together: "a ª b" first
    // becomes "a", two blanks and "b".
    std::string limpo = RemoveAcentos(Troca(RemoveCaracteres(texto, kRecusadosNoXML), "¹²³", "123"));
    const auto repetidos = std::ranges::unique(limpo, [](char a, char b) { return a == ' ' && b == ' '; });
    limpo.erase(repetidos.begin(), repetidos.end());
    return Apara(limpo);
}

std::string NormalizaTextoXML(std::string_view texto) {
    // Line feeds must become blanks before the cleaning, which would delete them and join the
    // words on both sides.
    return LimpaTextoXML(Troca(texto, "‘“–\u00A0\n", "'\"-  "));
}

std::string FormataTextoXML(std::string_view texto) {
    // The ampersand comes first, or the entities put in for the other signs would be escaped
    // again, "&lt;" turning into "&amp;lt;".
    static constexpr std::pair<std::string_view, std::string_view> kEntidades[] = {
        {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&#39;"}};
    std::string escapado = NormalizaTextoXML(texto);
    for (const auto& [caractere, entidade] : kEntidades)
        escapado = Substitui(escapado, caractere, entidade);
    return escapado;
}
