// Records C300 to C390: the sales that were typed in, declared as consumer sale notes.

#include <deque>

#include "fiscal/books/sped/Acumuladores.h"
#include "fiscal/books/sped/Escrituracao.h"
#include "fiscal/paf/Leituras.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto kC300 = Delimitado("C300", {
    {"COD_MOD", Texto, 2}, {"SER", TextoAparado, 4}, {"SUB", TextoAparado, 3, Opcional},
    {"NUM_DOC_INI", NumeroLivre, 6}, {"NUM_DOC_FIN", NumeroLivre}, {"DT_DOC", DataDMA}, {"VL_DOC", ValorVirgula},
    {"VL_PIS", ValorVirgula}, {"VL_COFINS", ValorVirgula}, {"COD_CTA", TextoAparado, 255, Opcional},
});
constexpr auto kC310 = Delimitado("C310", {{"NUM_DOC_CANC", NumeroLivre}});
// C320 and C390 share this table, so a change to a field here alters both the daily groups of
// profile B and the groups of each note of profile A.
constexpr Campo kAnalitico[] = {
    {"CST_ICMS", TextoZeros, 3}, {"CFOP", TextoZeros, 4}, {"ALIQ_ICMS", ValorVirgula, 6}, {"VL_OPR", ValorVirgula},
    {"VL_BC_ICMS", ValorVirgula}, {"VL_ICMS", ValorVirgula}, {"VL_RED_BC", ValorVirgula, 0, Opcional},
    {"COD_OBS", NumeroLivre, 6, Opcional},
};
constexpr auto kC320 = Delimitado("C320", kAnalitico);
constexpr auto kC321 = Delimitado("C321", {
    {"COD_ITEM", TextoLivre}, {"QTD", ValorVirgula, 0, Decimais{3}}, {"UNID", TextoAparado, 6},
    {"VL_ITEM", ValorVirgula}, {"VL_DESC", ValorVirgula}, {"VL_BC_ICMS", ValorVirgula}, {"VL_ICMS", ValorVirgula},
    {"VL_PIS", ValorVirgula}, {"VL_COFINS", ValorVirgula},
});
// SUB_SER and COD_CTA are optional, and CarregarNota gives neither. A field added here without
// Opcional needs a value there too.
constexpr auto kC350 = Delimitado("C350", {
    {"SER", TextoAparado, 3}, {"SUB_SER", TextoAparado, 3, Opcional}, {"NUM_DOC", NumeroLivre, 6}, {"DT_DOC", DataDMA},
    {"CNPJ_CPF", TextoSemMascara, 14}, {"VL_MERC", ValorVirgula}, {"VL_DOC", ValorVirgula}, {"VL_DESC", ValorVirgula},
    {"VL_PIS", ValorVirgula}, {"VL_COFINS", ValorVirgula}, {"COD_CTA", TextoAparado, 255, Opcional},
});
constexpr auto kC370 = Delimitado("C370", {
    {"NUM_ITEM", NumeroLivre, 3}, {"COD_ITEM", TextoLivre}, {"QTD", ValorVirgula, 0, Decimais{3}},
    {"UNID", TextoAparado, 6}, {"VL_ITEM", ValorVirgula}, {"VL_DESC", ValorVirgula},
});
constexpr auto kC390 = Delimitado("C390", kAnalitico);
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace Sped {
namespace {

constexpr std::string_view kModeloNota = "02";
constexpr std::string_view kSerieUnica = "U";

// Both profiles read through this one filter, so they select the same notes. The items are
// requested because both walk the item list of a note. The visitor returns false to report a
// failure, such as a product that cannot be read.
bool ParaCadaNota(Escrituracao& livro, const std::function<bool(const CCFDadosCupom&)>& visita) {
    return ParaCadaCupom(livro.dados, livro.FiltroPorEmissao(kOrigensNotaConsumidor), LeituraCupom::Itens, visita);
}

// ---- Profile A: note by note

bool CarregarNota(Escrituracao& livro, const CCFDadosCupom& nota, CCFLinhas& linhas) {
    // The C370 lines wait in a list of their own because C350 must come before them, yet its
    // VL_MERC is known only after the loop. Nothing reaches linhas until the customer has been
    // read too, so a note that fails leaves no partial lines.
    CCFLinhas itens;
    CPXDATAAcumuladorAnalitico analitico;
    CURRENCY mercadorias = 0;
    for (const CCFDadosCupomItem& item : nota.GetRefListaItem()) {
        if (EstaCancelado(item))
            continue;
        const _REG_CF_CUPOM_ITEMPS& reg = item.GetDados();
        const ItemLivro* produto = livro.cadastros.GetProdutoServico(reg.ulPonteiroProdutoServicoChave, Uso::Citacao);
        if (produto == nullptr)
            return false;
        mercadorias += reg.vVlrFinalItem;
        analitico.Acumula(item, reg.vVlrAliquota);
        itens.Adiciona<Leiaute::kC370>("NUM_ITEM"_c = reg.ulNumeroItem,
                                       CamposItem(*produto, reg.vQuantidade, reg.vVlrFinalItem),
                                       "VL_DESC"_c = reg.vVlrTotalDesconto);
    }

    const _REG_CF_CUPOMPS& reg = nota.GetDados();
    // The customer is looked up but not cited, since C350 carries the CNPJ or CPF itself and no
    // participant code.
    const CCFDadosCliente* cliente = livro.cadastros.GetCliente(reg.ulPonteiroCliente, Uso::Consulta);
    if (cliente == nullptr)
        return false;
    linhas.Adiciona<Leiaute::kC350>(
        "SER"_c = kSerieUnica, "NUM_DOC"_c = reg.ulNumeroCOO, "DT_DOC"_c = reg.ulDataEmissao,
        "CNPJ_CPF"_c = cliente->GetCnpjCpf(), "VL_MERC"_c = mercadorias, "VL_DOC"_c = reg.vVlrTotalAPagar,
        "VL_DESC"_c = reg.vVlrTotalDescontosItens + reg.vVlrDescontoEspecial + reg.vVlrDescontoCondicaoPgto,
        "VL_PIS"_c = reg.vVlrTotalPis, "VL_COFINS"_c = reg.vVlrTotalCofins);
    linhas.Anexa(std::move(itens));
    // The groups come after the items of the note. What Escreve returns joins livro.debitoICMS,
    // the running total that CarregarBlocoE declares.
    livro.debitoICMS += analitico.Escreve<Leiaute::kC390>(linhas);
    return true;
}

bool CarregarSubBlocoC3_PerfilA(Escrituracao& livro, CCFLinhas& linhas) {
    // A cancelled note counts as handled: the || skips CarregarNota and yields true, so the note
    // gets no line and the reading does not fail.
    return ParaCadaNota(
        livro, [&](const CCFDadosCupom& nota) { return EstaCancelado(nota) || CarregarNota(livro, nota, linhas); });
}

// ---- Profile B: the goods of each day

// A run of notes issued on one day.
struct CPXDATAAcumuladorDiario {
    uint32_t ulDataEmissao = 0;
    // Starting at the largest value lets the first note set the range through std::min with no
    // special case. Notes 120, 118 and 125 give a range of 118 to 125.
    uint32_t ulNumeroInicial = UINT32_MAX;
    uint32_t ulNumeroFinal = 0;
    CURRENCY vValorDocumento = 0;
    CURRENCY vValorPIS = 0;
    CURRENCY vValorCOFINS = 0;
    std::vector<uint32_t> canceladas;
    CPXDATAAcumuladorAnalitico analitico;
};

void AcumulaMercadoria(CPXDATAAcumuladorDiario& dia, const ItemLivro& produto, const CCFDadosCupomItem& item) {
    const _REG_CF_CUPOM_ITEMPS& reg = item.GetDados();
    dia.vValorDocumento += reg.vVlrFinalItem;
    dia.vValorPIS += reg.vVlrPis;
    dia.vValorCOFINS += reg.vVlrCofins;

    // As under a note of profile A and a printer's day: an item exempt or under substitution owes no ICMS here,
    // whatever rate its product states.
    const bool tributado = reg.cSituacaoTributaria == SituacaoTributaria::Tributado && reg.vAliquota > 0;
    // An untaxed item has no base and no tax, but its value still counts in the operation. An
    // exempt item of 50.00 adds 50.00 to vValorOperacao and 0 to vBaseCalculoICMS.
    const CURRENCY base = tributado ? reg.vVlrFinalItem : 0;
    const CURRENCY icms = tributado ? ICMSDoItem(item) : 0;
    REG_PXDATA_ACUMULADOR_ANALITICO& grupo = dia.analitico.Grupo(TributacaoDoItem(item));
    grupo.vValorOperacao += reg.vVlrFinalItem;
    grupo.vBaseCalculoICMS += base;
    grupo.vValorICMS += icms;
    // The items are kept inside their tax group, so a product sold under two taxations has an
    // entry in each. Base and ICMS are added here with the same amounts as in the group above,
    // which keeps the C321 lines adding up to their C320.
    REG_PXDATA_ACUMULADOR_ITENS& soma = AcumulaItem(grupo.itens, produto, item);
    soma.vBaseCalculoICMS += base;
    soma.vValorICMS += icms;
}

bool AcumulaNota(Escrituracao& livro, const CCFDadosCupom& nota, CPXDATAAcumuladorDiario& dia) {
    dia.ulNumeroInicial = std::min(dia.ulNumeroInicial, nota.GetNumeroCOO());
    dia.ulNumeroFinal = std::max(dia.ulNumeroFinal, nota.GetNumeroCOO());
    // A cancelled note is in the range and listed in C310, but its sale did not happen: none of it is summed.
    if (EstaCancelado(nota)) {
        dia.canceladas.push_back(nota.GetNumeroCOO());
        return true;
    }
    for (const CCFDadosCupomItem& item : nota.GetRefListaItem()) {
        // Services are skipped, and the C300 totals are summed from the items instead of the
        // note's own totals, so those totals cover goods only.
        if (EstaCancelado(item) || item.GetTipoProdutoServico() != TipoProdutoServico::Produto)
            continue;
        const ItemLivro* produto =
            livro.cadastros.GetProdutoServico(item.GetPonteiroProdutoServicoChave(), Uso::Citacao);
        if (produto == nullptr)
            return false;
        AcumulaMercadoria(dia, *produto, item);
    }
    return true;
}

void CarregarDia(Escrituracao& livro, CPXDATAAcumuladorDiario& dia, CCFLinhas& linhas) {
    linhas.Adiciona<Leiaute::kC300>("COD_MOD"_c = kModeloNota, "SER"_c = kSerieUnica,
                                    "NUM_DOC_INI"_c = dia.ulNumeroInicial, "NUM_DOC_FIN"_c = dia.ulNumeroFinal,
                                    "DT_DOC"_c = dia.ulDataEmissao, "VL_DOC"_c = dia.vValorDocumento,
                                    "VL_PIS"_c = dia.vValorPIS, "VL_COFINS"_c = dia.vValorCOFINS);
    for (const uint32_t numero : dia.canceladas)
        linhas.Adiciona<Leiaute::kC310>("NUM_DOC_CANC"_c = numero);

    const auto reducao = [](const REG_PXDATA_ACUMULADOR_ANALITICO& grupo) {
        return "VL_RED_BC"_c = grupo.vReducaoBaseCalculo;
    };
    // Writes the goods of the one group it is given. It is handed to Escreve instead of being run
    // afterwards because C321 details a single C320, not the whole day.
    const auto itens = [&](const REG_PXDATA_ACUMULADOR_ANALITICO& grupo) {
        for (const auto& [codigo, soma] : grupo.itens) {
            linhas.Adiciona<Leiaute::kC321>(CamposItem(soma), "VL_DESC"_c = soma.vValorDesconto,
                                            "VL_BC_ICMS"_c = soma.vBaseCalculoICMS, "VL_ICMS"_c = soma.vValorICMS,
                                            "VL_PIS"_c = soma.vValorPIS, "VL_COFINS"_c = soma.vValorCOFINS);
        }
    };
    livro.debitoICMS += dia.analitico.Escreve<Leiaute::kC320>(linhas, reducao, itens);
}

bool CarregarSubBlocoC3_PerfilB(Escrituracao& livro, CCFLinhas& linhas) {
    std::deque<CPXDATAAcumuladorDiario> dias;
    const bool lidas = ParaCadaNota(livro, [&](const CCFDadosCupom& nota) {
        // A new day starts whenever the date differs from that of the previous note, so the notes
        // must arrive grouped by date. Dates 3, 3, 4 give two days, but 3, 4, 3 would give three
        // and declare day 3 twice. The empty() test comes first because back() needs an element.
        if (dias.empty() || dias.back().ulDataEmissao != nota.GetDataEmissao())
            dias.emplace_back().ulDataEmissao = nota.GetDataEmissao();
        return AcumulaNota(livro, nota, dias.back());
    });
    // Days are written only after all the notes have been read, so a failed read leaves both
    // linhas and livro.debitoICMS as they were.
    if (!lidas)
        return false;
    for (CPXDATAAcumuladorDiario& dia : dias)
        CarregarDia(livro, dia, linhas);
    return true;
}

}  // namespace

bool CarregarSubBlocoC3(Escrituracao& livro, CCFLinhas& linhas) {
    switch (livro.parametros.ucPerfil) {
        case PerfilCotepe0908::A: return CarregarSubBlocoC3_PerfilA(livro, linhas);
        case PerfilCotepe0908::B: return CarregarSubBlocoC3_PerfilB(livro, linhas);
        // Another profile gets no C3 lines, and this still counts as success.
        default: return true;
    }
}

}  // namespace Sped
