/*
 * Adds up what was received in a period from coupons, non-fiscal receipts and invoices, and prints
 * it by day and then by form of payment. The loading methods feed AdicionaMap, which keeps the
 * totals by day, by form and overall in the members. Descriptions are read once the forms are
 * known, and printing comes last. The totals are not reset, so a second call on the same object
 * would add to the first.
 */
#include "fiscal/paf/CFGeradorRelGerMeiosPagto.h"

#include <algorithm>

#include "base/money/Moeda.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/LinhasRelatorio.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cupom/CFDadosValorFormaPagamento.h"
#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "fiscal/paf/MsgPAF.h"
#include "fiscal/paf/TextosRelatorios.h"

using namespace TextoRelatorio;

namespace {

std::string_view NomeDoDocumento(TipoDocumentoPago tipo) {
    switch (tipo) {
        case TipoDocumentoPago::CupomFiscal: return "Cupom Fiscal";
        case TipoDocumentoPago::ComprovanteNaoFiscal: return "Comprovante Não Fiscal";
        case TipoDocumentoPago::NotaFiscal: return "Nota Fiscal";
    }
    // A value outside the three kinds gets an empty name.
    return {};
}

// A line ended as the printer would print it. One wider than the report would be broken by the printer wherever the
// width ends, in the middle of its amount: the text goes first, broken at its blanks, and the amount to a line of its
// own, on the right.
template <class... Valores>
std::string LinhaComValor(std::string_view formato, const std::string& valor, const Valores&... valores) {
    // The line end is left empty so that the size measured is that of the printed text. The format
    // must end with the amount followed by the line end, because the cut below removes the amount
    // by its length.
    std::string linha = Formata(formato, valores..., valor, "");
    if (linha.size() <= kColunasRelatorio)
        return linha.append(kFimDeLinha);
    linha.resize(linha.size() - valor.size());
    // Removes the blanks that stood between the text and the amount, which would otherwise count
    // when the text is broken.
    while (!linha.empty() && linha.back() == ' ')
        linha.pop_back();
    // The amount is pushed to the right edge: with 48 columns and an amount of 10 characters, 38
    // blanks precede it. The minimum keeps the unsigned subtraction from wrapping when the amount
    // is wider than the report.
    return QuebraTextoLinhas(linha)
        .append(kFimDeLinha)
        .append(kColunasRelatorio - std::min<size_t>(valor.size(), kColunasRelatorio), ' ')
        .append(valor)
        .append(kFimDeLinha);
}

}  // namespace

bool CCFGeradorRelGerMeiosPagto::GerarRelatorio(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial,
                                                Trechos* trechos) {
    const Periodo periodo{dataInicial, dataFinal};
    // LeDescricoes must come last, since it walks the forms that the three loads have put in
    // m_formas. The first failure skips the rest, and the list is still untouched.
    if (!CarregaFormasPagtoCupom(filial, periodo, kOrigensCupomFiscal, TipoDocumentoPago::CupomFiscal) ||
        !CarregaFormasPagtoCupom(filial, periodo, OrigemVenda::TelaRVM, TipoDocumentoPago::ComprovanteNaoFiscal) ||
        !CarregaFormasPagtoNota(filial, periodo) || !LeDescricoes())
        return false;
    // Tests for days and not for a total of zero, so payments that add up to zero still give a
    // report.
    if (m_dias.empty())
        return FalhaCom(*GetConexoes(), Msg::SemPagamentosNoPeriodo);

    AdicionaCabecalhoRelatorio(*trechos, TituloMeiosPagamento, dataInicial, dataFinal);
    for (auto& [data, dia] : m_dias) {
        if (data >= dataInicial && data <= dataFinal)
            AdicionaDia(data, dia, trechos);
    }
    for (const auto& [ponteiro, forma] : m_formas.EmOrdem())
        trechos->push_back(LinhaComValor(LinhaMeioNoPeriodo, ConverteCYParaTexto(forma.valor), forma.descricao));
    trechos->emplace_back(kFimDeLinha);
    trechos->push_back(LinhaComValor(SomaTotal, ConverteCYParaTexto(m_total)));
    return true;
}

// The origins select which sales are read, and the kind is just the label their amounts are filed
// under, so the caller must pair the two correctly.
bool CCFGeradorRelGerMeiosPagto::CarregaFormasPagtoCupom(uint32_t filial, Periodo periodo, uint8_t origens,
                                                         TipoDocumentoPago tipo) {
    CCFArray<CCFDadosValorFormaPagamento> valores;
    if (!BuscaValoresPagos(*GetConexoes(), filial, periodo, origens, &valores))
        return false;
    for (const CCFDadosValorFormaPagamento& valor : valores) {
        const _REG_CF_VALOR_FORMA_PAGAMENTOPS& reg = valor.GetDados();
        AdicionaMap(reg.ulDataMovimento, reg.ulPonteiroFormaPgto, tipo, reg.vValorBaixado);
    }
    return true;
}

bool CCFGeradorRelGerMeiosPagto::CarregaFormasPagtoNota(uint32_t filial, Periodo periodo) {
    CCFArray<CCFDadosNotaFiscal> notas;
    if (!BuscaNotasNormais(*GetConexoes(), filial, periodo, &notas))
        return FalhaCom(*GetConexoes(), Msg::NotasFiscaisNaoLidas);
    for (const CCFDadosNotaFiscal& nota : notas) {
        // Instalments count on the invoice's issue date. An invoice of 300.00 in three instalments
        // of 100.00 adds 300.00 to that one day, divided among the forms of the instalments.
        for (const CCFDadosNotaFiscalFatura& fatura : nota.GetRefListaFatura()) {
            const _REG_CF_NOTA_FISCAL_FATURAPS& reg = fatura.GetDados();
            AdicionaMap(nota.GetDados().ulDataEmissao, reg.ulPonteiroFormaPagamento, TipoDocumentoPago::NotaFiscal,
                        reg.vValorParcela);
        }
    }
    return true;
}

bool CCFGeradorRelGerMeiosPagto::LeDescricoes() {
    for (const auto& [ponteiro, forma] : m_formas.EmOrdem()) {
        // An instalment in a form that was never imported still counts, under no name.
        CCFDadosFormaPagto cadastro;
        if (ponteiro != 0 && Failed(GetConexoes()->LeBufferFormaPagto(ponteiro, &cadastro)))
            return false;
        // The description is written into the stored total through the reference that EmOrdem
        // gives, where the printing finds it later.
        forma.descricao = cadastro.GetDescricao();
    }
    return true;
}

// The four sums change together so that they agree. With 30.00 in one form and 20.00 in another on
// the same day, the day and the overall total show 50.00 and the forms 30.00 and 20.00. An entry
// seen for the first time starts at zero.
void CCFGeradorRelGerMeiosPagto::AdicionaMap(uint32_t data, uint32_t forma, TipoDocumentoPago tipo, CURRENCY valor) {
    TotalDoDia& dia = m_dias[data];
    dia.valor += valor;
    dia.porForma[forma][tipo] += valor;
    m_formas[forma].valor += valor;
    m_total += valor;
}

void CCFGeradorRelGerMeiosPagto::AdicionaDia(uint32_t data, TotalDoDia& dia, Trechos* trechos) {
    const std::string textoData = FormataDataDMA(data, "/");
    // Walks the forms of the whole period to keep the same order on each day. Indexing porForma
    // inserts an empty entry for a form not used that day, which prints nothing and is why the day
    // is not const.
    for (const auto& [ponteiro, forma] : m_formas.EmOrdem()) {
        for (const auto& [tipo, valor] : dia.porForma[ponteiro]) {
            trechos->push_back(LinhaComValor(LinhaMeioNoDia, ConverteCYParaTexto(valor), textoData, forma.descricao,
                                             NomeDoDocumento(tipo)));
        }
    }
    trechos->emplace_back(kFimDeLinha);
    trechos->push_back(LinhaComValor(SomaDoDia, ConverteCYParaTexto(dia.valor), textoData));
    trechos->push_back(GeraLinhaSeparadora());
    trechos->emplace_back(kFimDeLinha);
}
