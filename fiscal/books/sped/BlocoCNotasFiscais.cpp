// Records C100 to C195: the invoices that the branch issued.

#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "data/records/notafiscal/ConsultaNotaFiscal.h"
#include "fiscal/books/sped/Acumuladores.h"
#include "fiscal/books/sped/Escrituracao.h"
#include "fiscal/paf/Leituras.h"
#include "rules/CFRotinasAuxiliares.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto kC100 = Delimitado("C100", {
    {"IND_OPER", Numero, 1}, {"IND_EMIT", Numero, 1}, {"COD_PART", TextoAparado, 60}, {"COD_MOD", TextoAparado, 2},
    {"COD_SIT", Numero, 2}, {"SER", TextoZeros, 3}, {"NUM_DOC", NumeroLivre, 9}, {"CHV_NFE", Texto, 44},
    {"DT_DOC", DataDMA}, {"DT_E_S", DataDMA, 8, Opcional}, {"VL_DOC", ValorVirgula}, {"IND_PGTO", Numero, 1},
    {"VL_DESC", ValorVirgula}, {"VL_ABAT_NT", ValorVirgula}, {"VL_MERC", ValorVirgula}, {"IND_FRT", Numero, 1},
    {"VL_FRT", ValorVirgula}, {"VL_SEG", ValorVirgula}, {"VL_OUT_DA", ValorVirgula}, {"VL_BC_ICMS", ValorVirgula},
    {"VL_ICMS", ValorVirgula}, {"VL_BC_ICMS_ST", ValorVirgula}, {"VL_ICMS_ST", ValorVirgula}, {"VL_IPI", ValorVirgula},
    {"VL_PIS", ValorVirgula}, {"VL_COFINS", ValorVirgula}, {"VL_PIS_ST", ValorVirgula}, {"VL_COFINS_ST", ValorVirgula},
});
// Values are matched to these fields by name, not by position: CarregarCamposC170 gives
// DESCR_COMPL after the quantity and value, though it stands third here. COD_ENQ and COD_CTA are
// optional and are not given.
constexpr auto kC170 = Delimitado("C170", {
    {"NUM_ITEM", NumeroLivre, 3}, {"COD_ITEM", TextoLivre}, {"DESCR_COMPL", TextoAparado, 255},
    {"QTD", ValorVirgula, 0, Decimais{5}}, {"UNID", TextoAparado, 6}, {"VL_ITEM", ValorVirgula},
    {"VL_DESC", ValorVirgula}, {"IND_MOV", Numero, 1}, {"CST_ICMS", TextoAparado, 3}, {"CFOP", TextoZeros, 4},
    {"COD_NAT", TextoAparado, 10}, {"VL_BC_ICMS", ValorVirgula}, {"ALIQ_ICMS", ValorVirgula, 6},
    {"VL_ICMS", ValorVirgula}, {"VL_BC_ICMS_ST", ValorVirgula}, {"ALIQ_ST", ValorVirgula}, {"VL_ICMS_ST", ValorVirgula},
    {"IND_APUR", Numero, 1}, {"CST_IPI", TextoAparado, 2}, {"COD_ENQ", TextoAparado, 3, Opcional},
    {"VL_BC_IPI", ValorVirgula}, {"ALIQ_IPI", ValorVirgula, 6}, {"VL_IPI", ValorVirgula},
    {"CST_PIS", Numero, 2}, {"VL_BC_PIS", ValorVirgula}, {"ALIQ_PIS", ValorVirgula, 8, Decimais{4}},
    {"QUANT_BC_PIS", ValorVirgula, 0, Decimais{3}}, {"ALIQ_PIS_REAIS", ValorVirgula, 0, Decimais{4}},
    {"VL_PIS", ValorVirgula},
    {"CST_COFINS", Numero, 2}, {"VL_BC_COFINS", ValorVirgula}, {"ALIQ_COFINS", ValorVirgula, 8, Decimais{4}},
    {"QUANT_BC_COFINS", ValorVirgula, 0, Decimais{3}}, {"ALIQ_COFINS_REAIS", ValorVirgula, 0, Decimais{4}},
    {"VL_COFINS", ValorVirgula}, {"COD_CTA", TextoAparado, 255, Opcional},
});
// Unlike the groups of the consumer notes, these also carry tax substitution, base reduction and
// IPI. Those four values come from the lambda that CarregarNota hands to Escreve, so a required
// field added here must be supplied there.
constexpr auto kC190 = Delimitado("C190", {
    {"CST_ICMS", Texto, 3}, {"CFOP", TextoZeros, 4}, {"ALIQ_ICMS", ValorVirgula, 6}, {"VL_OPR", ValorVirgula},
    {"VL_BC_ICMS", ValorVirgula}, {"VL_ICMS", ValorVirgula}, {"VL_BC_ICMS_ST", ValorVirgula},
    {"VL_ICMS_ST", ValorVirgula}, {"VL_RED_BC", ValorVirgula}, {"VL_IPI", ValorVirgula},
    {"COD_OBS", NumeroLivre, 6, Opcional},
});
// Only the code is written in C195. The text it stands for is kept in livro.observacoes.
constexpr auto kC195 = Delimitado("C195", {{"COD_OBS", NumeroLivre, 6}, {"TXT_COMPL", TextoAparado, 255, Opcional}});
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace Sped {
namespace {

using Leiaute::Se;

// Two characters each, which is why CarregarNota pads the model before it compares. An invoice of
// a model outside this list is left out without an error.
constexpr std::string_view kModelosDeclarados[] = {"01", "1B", "04", "55", "65"};
constexpr int kOperacaoSaida = 1;
constexpr int kEmissaoPropria = 0;

// Three situations have a code of their own, and whatever else is stored is declared as regular.
SituacaoDocumento GetCodigoSituacaoNotaFiscal(const CCFDadosNotaFiscal& nota) {
    switch (nota.GetDados().ucSituacao) {
        case SituacaoNotaFiscal::Cancelada: return SituacaoDocumento::Cancelado;
        case SituacaoNotaFiscal::Denegada: return SituacaoDocumento::Denegado;
        case SituacaoNotaFiscal::Inutilizada: return SituacaoDocumento::Inutilizado;
        default: return SituacaoDocumento::Regular;
    }
}

// An invoice that does not stand shows only what identifies it. An NFC-e has no participant and no tax but the ICMS.
bool CarregarCamposC100(Escrituracao& livro, const CCFDadosNotaFiscal& nota, std::string_view modelo,
                        CCFLinhas& linhas) {
    const _REG_CF_NOTA_FISCALPS& reg = nota.GetDados();
    // Two levels decide what C100 shows: normal opens the dates and amounts of an invoice that
    // stands, and completa also asks that it is not an NFC-e. A field added to the record has to
    // be put under one of them, or be left unconditional if it identifies the invoice.
    const bool normal = reg.ucSituacao == SituacaoNotaFiscal::Normal;
    const bool completa = normal && !reg.ucEhNFCe;
    // An invoice that does not stand asks for key 0 instead of its own customer, so that customer
    // is not cited on its account. A null result ends the whole sub-block, so the lookup has to
    // yield a record for key 0 as well.
    const CCFDadosCliente* cliente = livro.cadastros.GetCliente(normal ? reg.ulPonteiroCliente : 0, Uso::Citacao);
    if (cliente == nullptr)
        return false;
    linhas.Adiciona<Leiaute::kC100>(
        "IND_OPER"_c = kOperacaoSaida, "IND_EMIT"_c = kEmissaoPropria,
        "COD_PART"_c = Se(completa, cliente->GetCodigo()), "COD_MOD"_c = modelo,
        "COD_SIT"_c = GetCodigoSituacaoNotaFiscal(nota), "SER"_c = nota.GetSerieNotaFiscal(),
        "NUM_DOC"_c = reg.ulNumeroNotaFiscal, "CHV_NFE"_c = nota.GetChaveNfe(),
        "DT_DOC"_c = Se(normal, reg.ulDataEmissao), "VL_DOC"_c = Se(normal, reg.vValorTotalLiquido),
        "IND_PGTO"_c = Se(normal, reg.ucIndicadorPagamento), "VL_DESC"_c = Se(normal, reg.vValorDesconto),
        "VL_ABAT_NT"_c = Se(normal, reg.vValorAbatimentoNaoTributado), "VL_MERC"_c = Se(normal, reg.vValorTotalBruto),
        "IND_FRT"_c = Se(normal, reg.ucIndicadorFrete), "VL_FRT"_c = Se(normal, reg.vValorFrete),
        "VL_SEG"_c = Se(normal, reg.vValorSeguro), "VL_OUT_DA"_c = Se(normal, reg.vValorDespesasAcessorias),
        "VL_BC_ICMS"_c = Se(normal, reg.vValorBaseCalculoICMS), "VL_ICMS"_c = Se(normal, reg.vValorICMS),
        "VL_BC_ICMS_ST"_c = Se(completa, reg.vValorBaseCalculoICMSST), "VL_ICMS_ST"_c = Se(completa, reg.vValorICMSST),
        "VL_IPI"_c = Se(completa, reg.vValorIPI), "VL_PIS"_c = Se(completa, reg.vValorPIS),
        "VL_COFINS"_c = Se(completa, reg.vValorCOFINS), "VL_PIS_ST"_c = Se(completa, reg.vValorPISST),
        "VL_COFINS_ST"_c = Se(completa, reg.vValorCOFINSST));
    return true;
}

// The invoice item has one rate field per tax, and the CST decides how it is declared. With
// PorUnidade, a quantity of 12 and a rate of 0.5 go to QUANT_BC_PIS and ALIQ_PIS_REAIS, and
// ALIQ_PIS is withheld; with another CST the rate goes to ALIQ_PIS and the other two are withheld.
// PIS and COFINS are decided separately, so one item can use both forms.
auto CamposPisCofins(const _REG_CF_NOTA_FISCAL_ITEMPS& reg) {
    const bool pisPorUnidade = reg.usCSTPIS == CSTPisCofins::PorUnidade;
    const bool cofinsPorUnidade = reg.usCSTCOFINS == CSTPisCofins::PorUnidade;
    return std::tuple(
        "CST_PIS"_c = reg.usCSTPIS, "VL_BC_PIS"_c = reg.vValorBaseCalculoPIS,
        "ALIQ_PIS"_c = Se(!pisPorUnidade, reg.vAliquotaPIS), "QUANT_BC_PIS"_c = Se(pisPorUnidade, reg.vQuantidade),
        "ALIQ_PIS_REAIS"_c = Se(pisPorUnidade, reg.vAliquotaPIS), "VL_PIS"_c = reg.vValorPIS,
        "CST_COFINS"_c = reg.usCSTCOFINS, "VL_BC_COFINS"_c = reg.vValorBaseCalculoCOFINS,
        "ALIQ_COFINS"_c = Se(!cofinsPorUnidade, reg.vAliquotaCOFINS),
        "QUANT_BC_COFINS"_c = Se(cofinsPorUnidade, reg.vQuantidade),
        "ALIQ_COFINS_REAIS"_c = Se(cofinsPorUnidade, reg.vAliquotaCOFINS), "VL_COFINS"_c = reg.vValorCOFINS);
}

// Must run only after CarregarItens has read the product, since the pointer is dereferenced
// without a test. The lookup is repeated with Uso::Citacao because this line names the item,
// whereas the caller only consulted it.
void CarregarCamposC170(Escrituracao& livro, const CCFDadosNotaFiscalItem& item, int numero, std::string_view cfop,
                        CCFLinhas& linhas) {
    const _REG_CF_NOTA_FISCAL_ITEMPS& reg = item.GetDados();
    // The caller has read it.
    const ItemLivro& produto = *livro.cadastros.GetProdutoServico(reg.ulPonteiroProdutoServico, Uso::Citacao);
    CCFDadosProdutoServicoIPI ipi;
    // This record supplies nothing but the assessment period, IND_APUR. The base, rate and value
    // of the IPI come from the invoice item, so they stay as they were invoiced.
    CCFRotinasAuxiliares::GetAliquotaIPI(livro.parametros.ulPonteiroFilial, &produto.produto, &ipi);
    linhas.Adiciona<Leiaute::kC170>(
        "NUM_ITEM"_c = numero, CamposItem(produto, reg.vQuantidade, reg.vValorTotalBruto),
        "DESCR_COMPL"_c = item.GetComplemento(), "VL_DESC"_c = reg.vValorDescontoTotal,
        "IND_MOV"_c = reg.ucIndicadorMovimentacao, "CST_ICMS"_c = item.GetSituacaoTributaria(), "CFOP"_c = cfop,
        "COD_NAT"_c = item.GetClassificacaoCFOP(), "VL_BC_ICMS"_c = reg.vValorBaseCalculoICMS,
        "ALIQ_ICMS"_c = reg.vAliquotaICMS, "VL_ICMS"_c = reg.vValorICMS,
        "VL_BC_ICMS_ST"_c = reg.vValorBaseCalculoICMSST, "ALIQ_ST"_c = reg.vAliquotaICMSST,
        "VL_ICMS_ST"_c = reg.vValorICMSST, "IND_APUR"_c = ipi.GetDados().cCodigoPeriodoApuracaoIPI,
        "CST_IPI"_c = item.GetCodigoTributacaoIPI(), "VL_BC_IPI"_c = reg.vValorBaseCalculoIPI,
        "ALIQ_IPI"_c = reg.vAliquotaIPI, "VL_IPI"_c = reg.vValorIPI, CamposPisCofins(reg));
}

void Acumula(CPXDATAAcumuladorAnalitico& analitico, const CCFDadosNotaFiscalItem& item, const std::string& cfop) {
    const _REG_CF_NOTA_FISCAL_ITEMPS& reg = item.GetDados();
    // Items share a group only when tax situation, CFOP and rate all agree. Two items of 100.00
    // and 50.00 with the same three make one C190 of 150.00; if one of them had another rate,
    // there would be two lines.
    REG_PXDATA_ACUMULADOR_ANALITICO& grupo = analitico.Grupo({item.GetSituacaoTributaria(), cfop, reg.vAliquotaICMS});
    // The group sums the net value, while C170 shows the gross value with its discount beside it.
    // The two records therefore differ whenever an item has a discount.
    grupo.vValorOperacao += reg.vValorTotalLiquido;
    grupo.vBaseCalculoICMS += reg.vValorBaseCalculoICMS;
    grupo.vValorICMS += reg.vValorICMS;
    grupo.vBaseCalculoICMSST += reg.vValorBaseCalculoICMSST;
    grupo.vValorICMSST += reg.vValorICMSST;
    grupo.vValorIPI += reg.vValorIPI;
    grupo.vReducaoBaseCalculo += reg.vValorReducaoBaseCalculoICMS;
}

// Sums the goods, and lists them for an invoice on paper: the tax office already has the items of an electronic one.
bool CarregarItens(Escrituracao& livro, const CCFDadosNotaFiscal& nota, CPXDATAAcumuladorAnalitico& analitico,
                   CCFLinhas& linhas) {
    const bool emPapel = !nota.GetDados().ucEhNFe && !nota.GetDados().ucEhNFCe;
    int numero = 0;
    for (const CCFDadosNotaFiscalItem& item : nota.GetRefListaItem()) {
        // Counted before anything is skipped, so NUM_ITEM keeps the item's position on the
        // invoice. If the second of three items is a service, the C170 lines are numbered 1 and 3.
        ++numero;
        const uint32_t chave = item.GetDados().ulPonteiroProdutoServico;
        // An item tied to no product is passed over, whereas a product key that cannot be read
        // fails the whole sub-block.
        if (chave == 0)
            continue;
        const ItemLivro* produto = livro.cadastros.GetProdutoServico(chave, Uso::Consulta);
        if (produto == nullptr)
            return false;
        if (produto->produto.GetTipoProdutoServico() != TipoProdutoServico::Produto)
            continue;
        // COD_NAT appears only in C170, so the nature of operation is cited just for invoices on
        // paper. An electronic one still needs it read, because its CFOP is part of the group's
        // key.
        const CCFDadosNaturezaOperacao* natureza =
            livro.cadastros.GetNaturezaOperacao(item.GetClassificacaoCFOP(), emPapel ? Uso::Citacao : Uso::Consulta);
        if (natureza == nullptr)
            return false;
        if (emPapel)
            CarregarCamposC170(livro, item, numero, natureza->GetCFOP(), linhas);
        if (item.GetDados().ucTipoProdutoServico == TipoProdutoServico::Produto)
            Acumula(analitico, item, natureza->GetCFOP());
    }
    return true;
}

bool CarregarNota(Escrituracao& livro, const CCFDadosNotaFiscal& nota, CCFLinhas& linhas) {
    // A model stored as "1" becomes "01" and so matches the list. The comparison ignores case, so
    // "1b" is accepted as well.
    const std::string modelo = PreencheEsquerda(nota.GetCodigoModelo(), 2, '0');
    if (std::ranges::none_of(kModelosDeclarados, [&](std::string_view outro) { return IgualSemCaixa(modelo, outro); }))
        return true;
    CPXDATAAcumuladorAnalitico analitico;
    // C100 goes in first because the item lines belong under it. The || stops at the first
    // failure, but lines already added stay in linhas, so a caller that gets false must not use
    // them.
    if (!CarregarCamposC100(livro, nota, modelo, linhas) || !CarregarItens(livro, nota, analitico, linhas))
        return false;
    // The items of an invoice that does not stand may have been summed above, but their groups are
    // dropped here: they give no C190 and add nothing to the ICMS debit.
    if (nota.GetDados().ucSituacao == SituacaoNotaFiscal::Normal) {
        livro.debitoICMS += analitico.Escreve<Leiaute::kC190>(linhas, [](const REG_PXDATA_ACUMULADOR_ANALITICO& grupo) {
            return std::tuple("VL_BC_ICMS_ST"_c = grupo.vBaseCalculoICMSST, "VL_ICMS_ST"_c = grupo.vValorICMSST,
                              "VL_RED_BC"_c = grupo.vReducaoBaseCalculo, "VL_IPI"_c = grupo.vValorIPI);
        });
    }
    if (!nota.GetMensagensInformadas().empty()) {
        // The text is stored before the code is taken, so codes start at 1: the first observation
        // leaves a size of 1 and is cited as 1. The code is a position in the list, so entries
        // must not be removed or reordered afterwards.
        livro.observacoes.push_back(nota.GetMensagensInformadas());
        linhas.Adiciona<Leiaute::kC195>("COD_OBS"_c = livro.observacoes.size());
    }
    return true;
}

}  // namespace

bool CarregarSubBlocoC1(Escrituracao& livro, CCFLinhas& linhas) {
    const _REG_CF_FILTRO_NOTA_FISCALPS filtro{.ulPonteiroFilial = livro.parametros.ulPonteiroFilial,
                                              .ulDataInicial = livro.parametros.ulDataInicial,
                                              .ulDataFinal = livro.parametros.ulDataFinal};
    CCFArray<CCFDadosNotaFiscal> notas;
    // The invoices are visited only if the query succeeded, and all_of stops at the first one that
    // fails. With an empty list it is true, so a period without invoices adds no lines.
    return FoiAtendida(livro.dados, livro.dados.BuscaListaNotaFiscal(&filtro, &notas)) &&
           std::ranges::all_of(notas,
                               [&](const CCFDadosNotaFiscal& nota) { return CarregarNota(livro, nota, linhas); });
}

}  // namespace Sped
