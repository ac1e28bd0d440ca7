/*
 * Turns the pieces of a reply into members of the reduction record. Single values go through a
 * table of fields, while packed texts are consumed from the front in groups of fixed width. Rates
 * and non-fiscal totals are appended behind the counts kept in the record, so it must start with
 * those counts at zero, and MarcaISSQN must run after the rates are in.
 */
#include "printer/drivers/LeituraReducaoZ.h"

#include <algorithm>

#include "printer/FormatoImpressora.h"

using namespace FormatoImpressora;

namespace LeituraReducaoZ {
namespace {

// Shared by rates and non-fiscal totals; both lists of amounts are cut by this width.
constexpr size_t kLarguraValor = 14;

bool EhContador(const std::vector<std::string>& pedacos, size_t indice) {
    return indice < pedacos.size() && EhContadorDaResposta(pedacos[indice]);
}

// Returns how many groups were stored: "000100020003" gives 3. Groups beyond the end of the array
// are dropped without an error.
uint16_t LeGrupos(std::string_view texto, std::span<uint16_t> contadores) {
    uint16_t lidos = 0;
    while (!texto.empty() && lidos < contadores.size())
        LeCampoResposta(RetiraCampo(texto, 4), contadores[lidos++]);
    return lidos;
}

}  // namespace

void LeCampos(const std::vector<std::string>& pedacos, std::span<const Campo> campos, Dados& dados) {
    for (const Campo& campo : campos) {
        // The variant holds a pointer to a member, and visiting it picks the LeCampoResposta
        // overload for that member's type.
        if (campo.pedaco < pedacos.size())
            std::visit([&](auto membro) { LeCampoResposta(pedacos[campo.pedaco], dados.*membro); }, campo.membro);
    }
}

// An empty list of fields gives true, so the caller must name the pieces it depends on.
bool SaoContadores(const std::vector<std::string>& pedacos, std::span<const Campo> campos) {
    return std::ranges::all_of(campos, [&](const Campo& campo) { return EhContador(pedacos, campo.pedaco); });
}

bool SaoContadores(const std::vector<std::string>& pedacos, std::initializer_list<size_t> indices) {
    return std::ranges::all_of(indices, [&](size_t indice) { return EhContador(pedacos, indice); });
}

std::string_view Pedaco(const std::vector<std::string>& pedacos, size_t indice) {
    return indice < pedacos.size() ? pedacos[indice] : std::string_view();
}

void LeContadores(std::string_view naoFiscais, std::string_view relatorios, Dados& dados) {
    dados.usQuantidadeContadoresNaoFiscais = LeGrupos(naoFiscais, dados.usContadorTotalizadorNaoFiscal);
    dados.usQuantidadeContadoresRelatorio = LeGrupos(relatorios, dados.usContadorRelatorio);
}

void LeAliquotas(std::string_view aliquotas, size_t larguraAliquota, std::string_view valores, Dados& dados) {
    while (!aliquotas.empty()) {
        const CURRENCY aliquota = ConverteTextoDecimaisParaCY(RetiraCampo(aliquotas, larguraAliquota));
        // Taken off before the rate is tested, so that an unused slot uses up its amount too. With
        // rates 18, 0 and 5, the third amount then goes to 5; skipping earlier would give it the
        // second.
        const CURRENCY valor = ConverteTextoDecimaisParaCY(RetiraCampo(valores, kLarguraValor));
        if (aliquota != 0)
            IncluiAliquota(aliquota, valor, false, dados);
    }
}

// An empty name also uses up its 14 digits, which keeps the later names with their own amounts.
// Totals that find no room are dropped.
void LeNaoFiscais(const std::vector<std::string>& nomes, std::string_view valores, Dados& dados) {
    for (const std::string& nome : nomes) {
        const CURRENCY valor = ConverteTextoDecimaisParaCY(RetiraCampo(valores, kLarguraValor));
        if (!nome.empty())
            IncluiNaoFiscal(nome, valor, dados);
    }
}

void MarcaISSQN(const REG_PXPRINT_LISTA_ALIQUOTAS& programadas, Dados& dados) {
    size_t totalizador = 0;
    for (const REG_PXPRINT_ALIQUOTA& programada : programadas) {
        // The index moves only for rates that are not zero: with 18, 0 and 5 programmed, 5 marks
        // the second totaliser. The bound covers a record with fewer totalisers than programmed
        // rates.
        if (programada.vAliquota != 0 && totalizador < dados.usQuantidadeAliquotas)
            dados.TotalizadorAliquota[totalizador++].cISSQN = programada.cISSQN;
    }
}

bool IncluiAliquota(CURRENCY aliquota, CURRENCY valor, bool issqn, Dados& dados) {
    if (dados.usQuantidadeAliquotas >= std::size(dados.TotalizadorAliquota))
        return false;
    dados.TotalizadorAliquota[dados.usQuantidadeAliquotas++] = {aliquota, valor, issqn};
    return true;
}

// The count grows as the entry is taken, so the entry must be filled completely here; the name is
// cut to 19 characters.
bool IncluiNaoFiscal(std::string_view nome, CURRENCY valor, Dados& dados) {
    if (dados.usQuantidadeTotalizadoresNaoFiscais >= std::size(dados.TotalizadorNaoFiscal))
        return false;
    Dados::NaoFiscal& totalizador = dados.TotalizadorNaoFiscal[dados.usQuantidadeTotalizadoresNaoFiscais++];
    totalizador.vValor = valor;
    GravaCampo(totalizador.szNome, Esquerda(nome, 19));
    return true;
}

}  // namespace LeituraReducaoZ
