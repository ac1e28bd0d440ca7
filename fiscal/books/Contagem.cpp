/*
 * Writes the opening and closing records of a book's blocks and the totals at its end. For each
 * block, AbreBloco must run before EncerraBloco, whose total would otherwise miss the opening
 * line. EncerraArquivo comes last, since it counts the lines already there.
 */
#include "fiscal/books/Contagem.h"

#include <vector>

#include "base/text/Texto.h"

namespace Leiaute {
namespace {

constexpr auto k9900 = Delimitado("9900", {{"REG_BLC", Texto, 4}, {"QTD_REG_BLC", NumeroLivre}});

}  // namespace
}  // namespace Leiaute

namespace {

constexpr int kComDados = 0;
constexpr int kSemDados = 1;

using Contagem = std::pair<std::string, int64_t>;

std::string LinhaDeControle(const std::string& tipo, int64_t numero) {
    return "|" + tipo + "|" + std::to_string(numero) + "|";
}

void AdicionaControle(CCFLinhas& linhas, const std::string& tipo, int64_t numero) {
    linhas.AdicionaPronta(tipo, LinhaDeControle(tipo, numero));
}

// Every record type of the finished file, with its number of lines.
std::vector<Contagem> ContagensFinais(const CCFLinhas& arquivo, Registro9990 registro9990) {
    CCFLinhas::Contagens contagens = arquivo.GetContagens();
    contagens.insert({{"9001", 1}, {"9900", 0}, {"9999", 1}});
    if (registro9990 == Registro9990::Listado)
        contagens["9990"] = 1;
    // Taken once 9900 itself is in the table, as each type gets one 9900 line, its own included.
    // Three types in the file give 3 + 3 = 6 lines, or 7 with 9990 listed.
    contagens["9900"] = std::ssize(contagens);

    std::vector<Contagem> lista(contagens.begin(), contagens.end());
    std::ranges::stable_partition(lista, [](const Contagem& c) { return c.first[0] == '0' || !EhDigito(c.first[0]); });
    return lista;
}

}  // namespace

int IndicadorMovimento(const CCFLinhas& bloco) {
    return bloco.GetQuantidade() > 0 ? kComDados : kSemDados;
}

void AbreBloco(char nome, CCFLinhas& bloco) {
    const std::string tipo = nome + std::string("001");
    bloco.AdicionaProntaNoInicio(tipo, LinhaDeControle(tipo, IndicadorMovimento(bloco)));
}

void EncerraBloco(char nome, CCFLinhas& bloco) {
    // One more for the closing line, not yet added when the count is taken.
    AdicionaControle(bloco, nome + std::string("990"), bloco.GetQuantidade() + 1);
}

void EncerraArquivo(CCFLinhas& arquivo, Registro9990 registro9990) {
    CCFLinhas bloco;
    for (const auto& [tipo, linhas] : ContagensFinais(arquivo, registro9990))
        bloco.Adiciona<Leiaute::k9900>("REG_BLC"_c = tipo, "QTD_REG_BLC"_c = linhas);
    AbreBloco('9', bloco);
    // With seven 9900 lines and 9001 the block holds 8 lines, so 9990 states 10.
    AdicionaControle(bloco, "9990", bloco.GetQuantidade() + 2);  // 9999 counts as a line of block 9
    arquivo.Anexa(std::move(bloco));
    AdicionaControle(arquivo, "9999", arquivo.GetQuantidade() + 1);
}
