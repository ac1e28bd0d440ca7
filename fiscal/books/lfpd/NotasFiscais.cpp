// Records A020 and A200, C020 and C300: the invoices of the branch, of services and of goods, with their items.

#include "base/money/Moeda.h"
#include "data/access/CFBufferDados.h"
#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "data/records/notafiscal/ConsultaNotaFiscal.h"
#include "fiscal/books/RegrasLivros.h"
#include "fiscal/books/lfpd/Campos.h"
#include "fiscal/books/lfpd/Escrituracao.h"
#include "fiscal/paf/Leituras.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto kA020 = Delimitado("A020", {
    {"IND_OPER", NumeroLivre}, {"IND_EMIT", NumeroLivre}, {"COD_PART", TextoLivre}, {"COD_MOD", TextoZeros, 2},
    {"COD_SIT", Numero, 2}, {"SER", TextoLivre}, {"SUB", TextoLivre, 0, Opcional}, {"NUM_DOC", NumeroLivre},
    {"DT_DOC", DataDMA}, {"COP", TextoLivre}, {"COD_MUN_SERV", NumeroLivre, 7}, {"COD_NAT", TextoLivre},
    {"VL_DOC", ValorComSinal}, {"IND_PGTO", NumeroLivre}, {"VL_DED", ValorComSinal}, {"VL_DESC", ValorComSinal},
    {"VL_SERV", ValorComSinal}, {"VL_MAT", ValorComSinal}, {"VL_SUB", ValorComSinal}, {"VL_OUT_DA", ValorComSinal},
    {"VL_BC_ISS", ValorComSinal}, {"VL_ISS", ValorComSinal}, {"VL_BC_ISS_RT", ValorComSinal},
    {"VL_ISS_RT", ValorComSinal}, {"COD_INF_OBS", TextoLivre, 0, Opcional},
});
// Unit value and quantity carry three decimals, unlike the other amounts of the record.
constexpr auto kA200 = Delimitado("A200", {
    {"NUM_ITEM", NumeroLivre}, {"COD_ITEM", TextoLivre}, {"VL_UNIT", ValorComSinal, 0, Decimais{3}},
    {"QTD", ValorComSinal, 0, Decimais{3}}, {"UNID", TextoLivre}, {"VL_ITEM", ValorComSinal},
    {"VL_DESC", ValorComSinal}, {"COD_TRIB_ISS", TextoLivre}, {"VL_BC_ISS", ValorComSinal},
    {"ALIQ_ISS", ValorComSinal}, {"VL_ISS", ValorComSinal},
});
constexpr auto kC020 = Delimitado("C020", {
    {"IND_OPER", NumeroLivre}, {"IND_EMIT", NumeroLivre}, {"COD_PART", TextoLivre}, {"COD_MOD", TextoLivre},
    {"COD_SIT", Numero, 2}, {"SER", TextoLivre}, {"NUM_DOC", NumeroLivre}, {"DT_EMIS", DataDMA},
    {"DT_DOC", DataDMA}, {"COD_NAT", TextoLivre}, {"VL_DOC", ValorComSinal}, {"IND_PGTO", NumeroLivre},
    {"VL_DESC", ValorComSinal}, {"VL_MERC", ValorComSinal}, {"IND_FRT", NumeroLivre}, {"VL_FRT", ValorComSinal},
    {"VL_SEG", ValorComSinal}, {"VL_OUT_DA", ValorComSinal}, {"VL_BC_ICMS", ValorComSinal},
    {"VL_ICMS", ValorComSinal}, {"VL_BC_ST", ValorComSinal}, {"VL_ST", ValorComSinal}, {"VL_IPI", ValorComSinal},
    {"COD_INF_OBS", TextoLivre, 0, Opcional},
});
// COD_NCM, CST, CFOP and CST_IPI have no length here, so MontarRegistro_C300 has to cut them to
// size before passing them.
constexpr auto kC300 = Delimitado("C300", {
    {"NUM_ITEM", NumeroLivre}, {"COD_ITEM", TextoLivre}, {"VL_UNIT", ValorComSinal, 0, Decimais{3}},
    {"QTD", ValorComSinal, 0, Decimais{3}}, {"UNID", TextoLivre}, {"VL_ITEM", ValorComSinal},
    {"VL_DESC", ValorComSinal}, {"IND_MOV", NumeroLivre, 1}, {"COD_NCM", TextoLivre}, {"COD_TIPI", Numero, 2},
    {"EX_IPI", TextoLivre}, {"CST", TextoLivre}, {"CFOP", TextoLivre}, {"VL_BC_ICMS", ValorComSinal},
    {"ALIQ_ICMS", ValorComSinal}, {"VL_ICMS", ValorComSinal}, {"VL_BC_ST", ValorComSinal},
    {"ALIQ_ST", ValorComSinal}, {"VL_ICMS_ST", ValorComSinal}, {"CST_IPI", TextoLivre},
    {"VL_BC_IPI", ValorComSinal}, {"ALIQ_IPI", ValorComSinal}, {"VL_IPI", ValorComSinal},
});
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace Lfpd {
namespace {

// Both indicators are fixed: CamposNota writes them for the invoices of A020 and C020 without
// looking at the invoice itself.
constexpr int kOperacaoSaida = 1;
constexpr int kEmissaoPropria = 0;
// Only this value gives IND_PGTO 1; any other gives 0.
constexpr uint8_t kPagamentoAPrazo = 1;
// Only this letter gives IND_FRT 1; any other gives 0.
constexpr uint8_t kFreteDoDestinatario = 'D';
constexpr size_t kDigitosNCM = 8;
constexpr size_t kDigitosCST = 3;
constexpr size_t kDigitosCFOP = 4;
constexpr size_t kDigitosCSTIPI = 2;

using Itens = std::vector<const CCFDadosNotaFiscalItem*>;

// There are just two outcomes: whatever is not Normal is declared as cancelled.
SituacaoDocumento Situacao(const CCFDadosNotaFiscal& nota) {
    return nota.GetSituacao() == SituacaoNotaFiscal::Normal ? SituacaoDocumento::Regular : SituacaoDocumento::Cancelado;
}

// The items of that kind, in item order.
Itens ItensDoTipo(const CCFDadosNotaFiscal& nota, char tipo) {
    // Holds pointers into the invoice's own list, so the result must not outlive the invoice. Both
    // callers use it while the array of invoices is still in place.
    Itens itens;
    for (const CCFDadosNotaFiscalItem& item : nota.GetRefListaItem()) {
        if (item.GetTipoProdutoServico() == tipo)
            itens.push_back(&item);
    }
    return itens;
}

// The invoice's own, or else that of its last item of the kind.
std::string Classificacao(const std::string& daNota, const Itens& itens) {
    // The test for an empty list guards back(), which needs at least one element; without items
    // the invoice's empty text is returned. For an invoice without a classification and items with
    // 5102 and 5405, the result is 5405.
    return !daNota.empty() || itens.empty() ? daNota : itens.back()->GetClassificacaoCFOP();
}

// The gross value over the quantity. A quantity of 0 leaves the division without a result, written as 0.
CURRENCY ValorUnitario(CURRENCY bruto, CURRENCY quantidade) {
    // For example, 100.00 over a quantity of 3 is kept as 33.3333, as CURRENCY has four decimals,
    // and is written as 33.333 in the three decimals of VL_UNIT.
    return quantidade == 0 ? 0 : DoubleParaCY(CYParaDouble(bruto) / CYParaDouble(quantidade));
}

// The filter is taken by value: the caller sets only the flag for services or goods, and the
// branch and the period are filled in here, so that both searches cover the same invoices' range.
bool BuscaNotas(Escrituracao& livro, _REG_CF_FILTRO_NOTA_FISCALPS filtro, CCFArray<CCFDadosNotaFiscal>* notas) {
    filtro.ulPonteiroFilial = livro.ponteiroFilial;
    filtro.ulDataInicial = livro.dataInicial;
    filtro.ulDataFinal = livro.dataFinal;
    return FoiAtendida(livro.dados, livro.dados.BuscaListaNotaFiscal(&filtro, notas));
}

// The columns that A020 and C020 fill in the same way. COD_MOD and DT_DOC exist in both but are
// left to the callers, because each record derives them differently.
auto CamposNota(const CCFDadosNotaFiscal& nota, const CCFDadosCliente& cliente) {
    return std::tuple("IND_OPER"_c = kOperacaoSaida, "IND_EMIT"_c = kEmissaoPropria, "COD_PART"_c = cliente.GetCodigo(),
                      "COD_SIT"_c = Situacao(nota), "SER"_c = nota.GetSerieNotaFiscal(),
                      "NUM_DOC"_c = nota.GetNumeroNotaFiscal(), "VL_DOC"_c = nota.GetValorTotalBruto(),
                      "IND_PGTO"_c = nota.GetIndicadorPagamento() == kPagamentoAPrazo ? 1 : 0,
                      "VL_DESC"_c = nota.GetValorDesconto(), "VL_OUT_DA"_c = nota.GetValorDespesasAcessorias());
}

bool MontarRegistro_A200(Escrituracao& livro, const CCFDadosNotaFiscalItem& item, CCFLinhas& linhas) {
    const _REG_CF_NOTA_FISCAL_ITEMPS& reg = item.GetDados();
    // Looked up as a citation, since COD_ITEM refers to an item that block 0 has to list.
    const ItemLivro* servico = livro.cadastros.GetProdutoServico(reg.ulPonteiroProdutoServico, Uso::Citacao);
    if (servico == nullptr)
        return false;
    // The value before the discount is rebuilt from the net one. With 90.00 net, a discount of
    // 10.00 and a quantity of 4, the gross is 100.00 and VL_UNIT 25.00, while VL_ITEM stays at
    // 90.00.
    const CURRENCY bruto = reg.vValorTotalLiquido + reg.vValorDescontoTotal;
    linhas.Adiciona<Leiaute::kA200>(
        "NUM_ITEM"_c = reg.ulNumeroSequencia, "COD_ITEM"_c = servico->codigo,
        "VL_UNIT"_c = ValorUnitario(bruto, reg.vQuantidade), "QTD"_c = reg.vQuantidade, "UNID"_c = servico->unidade,
        "VL_ITEM"_c = reg.vValorTotalLiquido, "VL_DESC"_c = bruto - reg.vValorTotalBruto,
        "COD_TRIB_ISS"_c = item.GetCodigoTributacaoISS(), "VL_BC_ISS"_c = reg.vValorBaseCalculoISS,
        "ALIQ_ISS"_c = reg.vAliquotaISS, "VL_ISS"_c = reg.vValorISS);
    return true;
}

// Adds one line for one product, which must come right after the C020 of its invoice or after that
// invoice's previous item. False means that the product could not be obtained, and then no line is
// added.
bool MontarRegistro_C300(Escrituracao& livro, const CCFDadosNotaFiscalItem& item, CCFLinhas& linhas) {
    const _REG_CF_NOTA_FISCAL_ITEMPS& reg = item.GetDados();
    const ItemLivro* produto = livro.cadastros.GetProdutoServico(reg.ulPonteiroProdutoServico, Uso::Citacao);
    if (produto == nullptr)
        return false;
    // The unit value is taken before the discount and VL_ITEM after it, as in A200. Digitos drops
    // the punctuation and then cuts, so a CFOP of 5.102 becomes 5102; a code that is too short is
    // not filled up.
    linhas.Adiciona<Leiaute::kC300>(
        "NUM_ITEM"_c = reg.ulNumeroSequencia, "COD_ITEM"_c = produto->codigo,
        "VL_UNIT"_c = ValorUnitario(reg.vValorTotalLiquido + reg.vValorDescontoTotal, reg.vQuantidade),
        "QTD"_c = reg.vQuantidade, "UNID"_c = produto->unidade, "VL_ITEM"_c = reg.vValorTotalLiquido,
        "VL_DESC"_c = reg.vValorDescontoTotal, "IND_MOV"_c = reg.ucIndicadorMovimentacao,
        "COD_NCM"_c = Digitos(produto->produto.GetCodigoNCM(), kDigitosNCM),
        "COD_TIPI"_c = produto->produto.GetDados().usCodigoTIPI,
        "EX_IPI"_c = produto->produto.GetCodigoExImpostoImportacao(),
        "CST"_c = Digitos(item.GetSituacaoTributaria(), kDigitosCST),
        "CFOP"_c = Digitos(item.GetClassificacaoCFOP(), kDigitosCFOP), "VL_BC_ICMS"_c = reg.vValorBaseCalculoICMS,
        "ALIQ_ICMS"_c = reg.vAliquotaICMS, "VL_ICMS"_c = reg.vValorICMS, "VL_BC_ST"_c = reg.vValorBaseCalculoICMSST,
        "ALIQ_ST"_c = reg.vAliquotaICMSST, "VL_ICMS_ST"_c = reg.vValorICMSST,
        "CST_IPI"_c = Digitos(item.GetCodigoTributacaoIPI(), kDigitosCSTIPI), "VL_BC_IPI"_c = reg.vValorBaseCalculoIPI,
        "ALIQ_IPI"_c = reg.vAliquotaIPI, "VL_IPI"_c = reg.vValorIPI);
    return true;
}

}  // namespace

bool MontarRegistro_A020(Escrituracao& livro, CCFLinhas& linhas) {
    CCFArray<CCFDadosNotaFiscal> notas;
    if (!BuscaNotas(livro, {.cApenasNFsComServico = 1}, &notas))
        return false;
    // The position of a line is its only link to its invoice: A200 does not repeat the invoice
    // number, so the items have to follow their A020 before the next invoice begins.
    for (const CCFDadosNotaFiscal& nota : notas) {
        const _REG_CF_NOTA_FISCALPS& reg = nota.GetDados();
        // Cited, because COD_PART names a participant that block 0 lists. If it fails, the lines
        // already appended stay in linhas, and the caller has to discard them.
        const CCFDadosCliente* cliente = livro.cadastros.GetCliente(reg.ulPonteiroCliente, Uso::Citacao);
        if (cliente == nullptr)
            return false;
        // On an invoice with both kinds of item, only the services get an A200; the goods are left
        // to C020 and its C300.
        const Itens servicos = ItensDoTipo(nota, TipoProdutoServico::Servico);
        // The nature is the one in force for the issue date. If the ERP does not have it, an empty
        // one comes back, so COP and COD_NAT are written empty and the invoice is still declared.
        const CCFDadosNaturezaOperacao& natureza =
            livro.GetNaturezaOperacao(Classificacao(nota.GetSituacaoServico(), servicos), reg.ulDataEmissao);
        // The services' municipality is taken from the customer's registration. VL_MAT states the
        // total of the goods on the same invoice, even though they have no A200.
        linhas.Adiciona<Leiaute::kA020>(
            CamposNota(nota, *cliente), "COD_MOD"_c = nota.GetCodigoModelo(), "DT_DOC"_c = reg.ulDataEmissao,
            "COP"_c = Digitos(natureza.GetCFPS()), "COD_MUN_SERV"_c = cliente->GetCodigoMunicipioIBGE(),
            "COD_NAT"_c = natureza.GetClassificacao(), "VL_DED"_c = 0_cy, "VL_SERV"_c = reg.vValorGeralServicos,
            "VL_MAT"_c = reg.vValorGeralProdutos, "VL_SUB"_c = 0_cy, "VL_BC_ISS"_c = reg.vValorBCISS,
            "VL_ISS"_c = reg.vValorISS, "VL_BC_ISS_RT"_c = reg.vValorBCISSRetido, "VL_ISS_RT"_c = reg.vValorISSRetido);
        for (const CCFDadosNotaFiscalItem* item : servicos) {
            if (!MontarRegistro_A200(livro, *item, linhas))
                return false;
        }
    }
    return true;
}

// Follows the same path as A020, with the goods in place of the services: find the invoices, cite
// the customer, choose the nature, write the invoice and then its items. Running it after A020
// puts the natures that only goods use behind those of the services in block 0.
bool MontarRegistro_C020(Escrituracao& livro, CCFLinhas& linhas) {
    CCFArray<CCFDadosNotaFiscal> notas;
    if (!BuscaNotas(livro, {.cApenasNFsComProduto = 1}, &notas))
        return false;
    for (const CCFDadosNotaFiscal& nota : notas) {
        const _REG_CF_NOTA_FISCALPS& reg = nota.GetDados();
        const CCFDadosCliente* cliente = livro.cadastros.GetCliente(reg.ulPonteiroCliente, Uso::Citacao);
        if (cliente == nullptr)
            return false;
        // Chosen before the nature, because the last of these items provides the classification
        // when the invoice has none.
        const Itens produtos = ItensDoTipo(nota, TipoProdutoServico::Produto);
        const CCFDadosNaturezaOperacao& natureza =
            livro.GetNaturezaOperacao(Classificacao(nota.GetClassificacaoCFOP(), produtos), reg.ulDataEmissao);
        // A model of one character gets a zero in front, so 1 becomes 01, while 55 stays as it is.
        // It is done by hand because COD_MOD is free text in kC020, where kA020 fills it with
        // zeros to two places.
        const std::string modelo = nota.GetCodigoModelo();
        // DT_DOC is the date on which the goods left, and falls back to the issue date when that
        // is 0. An invoice issued on the 30th whose goods left on the 2nd shows the 30th in
        // DT_EMIS and the 2nd in DT_DOC.
        linhas.Adiciona<Leiaute::kC020>(
            CamposNota(nota, *cliente), "COD_MOD"_c = modelo.size() == 1 ? "0" + modelo : modelo,
            "DT_EMIS"_c = reg.ulDataEmissao, "DT_DOC"_c = reg.ulDataSaida != 0 ? reg.ulDataSaida : reg.ulDataEmissao,
            "COD_NAT"_c = natureza.GetClassificacao(), "VL_MERC"_c = reg.vValorGeralProdutos,
            "IND_FRT"_c = reg.ucIndicadorFrete == kFreteDoDestinatario ? 1 : 0, "VL_FRT"_c = reg.vValorFrete,
            "VL_SEG"_c = reg.vValorSeguro, "VL_BC_ICMS"_c = reg.vValorBaseCalculoICMS, "VL_ICMS"_c = reg.vValorICMS,
            "VL_BC_ST"_c = reg.vValorBaseCalculoICMSST, "VL_ST"_c = reg.vValorICMSST, "VL_IPI"_c = reg.vValorIPI);
        // As with A200, the items must directly follow their own invoice. One product that cannot
        // be read ends the whole loading, not just this invoice.
        for (const CCFDadosNotaFiscalItem* item : produtos) {
            if (!MontarRegistro_C300(livro, *item, linhas))
                return false;
        }
    }
    return true;
}

}  // namespace Lfpd
