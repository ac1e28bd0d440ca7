/*
 * Checks that a coupon's figures agree with each other and returns one text for each disagreement,
 * or an empty list when none is found. Both public functions copy their records into the same
 * plain Cupom, so coupons just read and coupons already stored go through identical rules. Confere
 * then checks the items, the taxes and the totals, and Quebras gathers the texts without stopping
 * at the first. Comparisons are exact, with no tolerance for rounding beyond the alternatives the
 * checks name.
 */
#include "fiscal/paf/ConferenciaCupom.h"

#include <map>

#include "base/Codigos.h"
#include "base/money/Moeda.h"
#include "base/text/Formata.h"
#include "data/files/records/RegCupom.h"
#include "data/records/cupom/CFDadosCupom.h"

namespace {

constexpr CURRENCY kCentavo = 0.01_cy;
// The printer takes a quantity and a unit price with three decimals at most.
constexpr CURRENCY kMilesimo = 0.001_cy;

// A coupon's figures, from the records read or the records stored, whose fields are alike.
struct Item {
    CURRENCY quantidade, unitario, total, desconto, acrescimo, descontoRateio, acrescimoRateio, final, aliquota,
        imposto;
    uint32_t numero;
    uint8_t situacao;
    char tributacao;
};

// A cancelled form keeps its place here because its amounts are still checked, though what it paid
// is left out of the sum.
struct Forma {
    CURRENCY aPagar, pago;
    bool cancelada;
};

struct Pagamento {
    CURRENCY aPagar, desconto, acrescimo, total;
    std::vector<Forma> formas;
};

struct Cupom {
    CURRENCY descontoEspecial, descontoCondicao, acrescimoCondicao, descontosItens, acrescimosItens, totalItens, aPagar,
        recebido;
    bool cancelado;
    std::vector<Item> itens;
    std::vector<Pagamento> pagamentos;
};

// Takes either kind of record, as it relies on field names alone. Items and payments start empty
// and are filled by the caller; until then the coupon is not ready for Confere.
Cupom Cabecalho(const auto& reg) {
    return {.descontoEspecial = reg.vVlrDescontoEspecial,
            .descontoCondicao = reg.vVlrDescontoCondicaoPgto,
            .acrescimoCondicao = reg.vVlrAcrescimosCondicaoPagto,
            .descontosItens = reg.vVlrTotalDescontosItens,
            .acrescimosItens = reg.vVlrTotalAcrescimosItens,
            .totalItens = reg.vVlrTotalItens,
            .aPagar = reg.vVlrTotalAPagar,
            .recebido = reg.vVlrTotalRecebido,
            .cancelado = (reg.cSituacao & SituacaoCupom::Cancelado) != 0,
            .itens = {},
            .pagamentos = {}};
}

Item ItemDe(const auto& reg) {
    return {.quantidade = reg.vQuantidade,
            .unitario = reg.vVlrUnitario,
            .total = reg.vVlrTotalItem,
            .desconto = reg.vVlrTotalDesconto,
            .acrescimo = reg.vVlrTotalAcrescimo,
            .descontoRateio = reg.vVlrDescontoRateio,
            .acrescimoRateio = reg.vVlrAcrescimoRateio,
            .final = reg.vVlrFinalItem,
            .aliquota = reg.vAliquota,
            .imposto = reg.vVlrAliquota,
            .numero = reg.ulNumeroItem,
            .situacao = reg.cSituacaoItem,
            .tributacao = static_cast<char>(reg.cSituacaoTributaria)};
}

Pagamento PagamentoDe(const auto& reg) {
    return {.aPagar = reg.vVlrAPagar,
            .desconto = reg.vVlrDescontoCondPagamento,
            .acrescimo = reg.vVlrAcrescimoCondPagamento,
            .total = reg.vVlrTotalAPagar,
            .formas = {}};
}

Forma FormaDe(const auto& reg) {
    return {.aPagar = reg.vVlrAPagar, .pago = reg.vVlrPago, .cancelada = reg.cPagamentoCancelado != 0};
}

std::string Valor(CURRENCY valor) {
    return FormataValorDecimais(valor, 4);
}

// 12.34 leaves no remainder and passes, 12.345 leaves 0.005 and does not. Zero passes, so an
// absent discount is no break.
bool EmCentavos(CURRENCY valor) {
    return valor % kCentavo == 0;
}

bool TributacaoConhecida(char tributacao) {
    using namespace SituacaoTributaria;
    return tributacao == Tributado || tributacao == Substituicao || tributacao == Isento ||
           tributacao == NaoTributado || tributacao == Servico;
}

class Quebras {
public:
    // The text arrives already composed, so its arguments must be valid even when the check holds.
    void Se(bool quebra, std::string texto) {
        if (quebra)
            m_quebras.push_back(std::move(texto));
    }
    void Difere(std::string_view figura, CURRENCY valor, std::string_view deveria, CURRENCY esperado) {
        Se(valor != esperado, Formata("%s é %s e %s dá %s", std::string(figura).c_str(), Valor(valor).c_str(),
                                      std::string(deveria).c_str(), Valor(esperado).c_str()));
    }
    // Moves the texts out, so it is called once, after the last check.
    std::vector<std::string> Toma() { return std::move(m_quebras); }

private:
    std::vector<std::string> m_quebras;
};

// Each item as the printer registered it: numbered after the one before, with a known tax situation, a quantity and a
// unit price of three decimals at most whose product, rounded or cut to the cent, is its total, and amounts in cents.
void ConfereItens(const Cupom& cupom, Quebras& quebras) {
    for (size_t i = 0; i < cupom.itens.size(); ++i) {
        const Item& item = cupom.itens[i];
        // Messages name an item by its position, which stays clear when its own number is the
        // thing that is wrong. With numbers 1, 2, 4, 5 the third and the fourth are both reported,
        // since a gap shifts the ones after it.
        const uint32_t esperado = static_cast<uint32_t>(i + 1);
        const std::string nome = Formata("o item %u", esperado);
        quebras.Se(item.numero != esperado, Formata("%s tem o número %u", nome.c_str(), item.numero));
        // The code goes through uint8_t before it is widened because char may be signed: 200 would
        // be held as -56 and print as 4294967240.
        quebras.Se(!TributacaoConhecida(item.tributacao),
                   Formata("%s tem a situação tributária %u, que o ECF não tem", nome.c_str(),
                           static_cast<uint32_t>(static_cast<uint8_t>(item.tributacao))));
        quebras.Se(item.quantidade % kMilesimo != 0 || item.unitario % kMilesimo != 0,
                   Formata("%s tem a quantidade %s e o preço unitário %s, que o ECF não registra com mais de três "
                           "decimais",
                           nome.c_str(), Valor(item.quantidade).c_str(), Valor(item.unitario).c_str()));
        // Either way of reaching cents is accepted. 0.700 times 3.37 gives 2.359, so a total of
        // 2.35 or 2.36 passes and 2.37 is reported.
        const CURRENCY produto = MultiplicaCY(item.quantidade, item.unitario);
        quebras.Se(item.total != TruncaCentavos(produto) && item.total != ArredondaCentavos(produto),
                   Formata("o total d%s é %s e a quantidade %s vezes o preço unitário %s dá %s", nome.c_str(),
                           Valor(item.total).c_str(), Valor(item.quantidade).c_str(), Valor(item.unitario).c_str(),
                           Valor(produto).c_str()));
        // The item's total is not in this list because the check above already ties it to an
        // amount in cents.
        for (const auto& [figura, valor] : {std::pair{"o desconto", item.desconto},
                                            {"o acréscimo", item.acrescimo},
                                            {"o desconto do subtotal", item.descontoRateio},
                                            {"o acréscimo do subtotal", item.acrescimoRateio},
                                            {"o valor final", item.final}})
            quebras.Se(!EmCentavos(valor),
                       Formata("%s d%s é %s, fora dos centavos", figura, nome.c_str(), Valor(valor).c_str()));
    }
}

// The tax of the items that stand, by tax situation and rate as the sale spreads it: the rate of their final values,
// as each item's tax gives it or as the printer's totaliser cuts it to the cent.
void ConfereImpostos(const Cupom& cupom, Quebras& quebras) {
    struct Grupo {
        CURRENCY finais = 0, impostos = 0, dosItens = 0;
    };
    // The situation is part of the key, so items with the same rate but different situations are
    // added up apart.
    std::map<std::pair<char, CURRENCY>, Grupo> grupos;
    for (const Item& item : cupom.itens) {
        if (item.situacao == SituacaoItem::Cancelado)
            continue;
        Grupo& grupo = grupos[{item.tributacao, item.aliquota}];
        grupo.finais += item.final;
        grupo.impostos += item.imposto;
        // Tax is added here item by item, uncut. Two items of 0.99 at 18% give 0.1782 each, 0.3564
        // together.
        grupo.dosItens += DivideCY(MultiplicaCY(item.final, item.aliquota), 100_cy);
    }
    for (const auto& [chave, grupo] : grupos) {
        // Here the cut is made once, on the sum of the group: 1.98 at 18% is 0.3564, cut to 0.35.
        // The group's tax may be 0.3564 or 0.35; 0.36 is reported.
        const CURRENCY doTotalizador = TruncaCentavos(DivideCY(MultiplicaCY(grupo.finais, chave.second), 100_cy));
        quebras.Se(grupo.impostos != grupo.dosItens && grupo.impostos != doTotalizador,
                   Formata("o imposto dos itens a %s%% é %s e a alíquota dos seus valores finais, %s, dá %s",
                           FormataValorMonetario(chave.second).c_str(), Valor(grupo.impostos).c_str(),
                           Valor(grupo.finais).c_str(), Valor(doTotalizador).c_str()));
    }
}

// The coupon's totals are those of the items that stand, and what there is to pay follows from them; each payment
// follows from its own amounts, the payments cover what there is to pay, and the forms register in cents what each
// paid, which is what the coupon received.
void ConfereTotais(const Cupom& cupom, Quebras& quebras) {
    // Sums start at zero, so a coupon without standing items must have zero in the totals compared
    // with them.
    CURRENCY totais = 0, descontos = 0, acrescimos = 0, descontosRateio = 0, acrescimosRateio = 0, finais = 0;
    for (const Item& item : cupom.itens) {
        if (item.situacao == SituacaoItem::Cancelado)
            continue;
        totais += item.total;
        descontos += item.desconto;
        acrescimos += item.acrescimo;
        descontosRateio += item.descontoRateio;
        acrescimosRateio += item.acrescimoRateio;
        finais += item.final;
        // A total of 10.00 with a surcharge of 0.50, a discount of 1.00 and a subtotal discount
        // share of 0.25 must end at 9.25.
        quebras.Difere(Formata("o valor final do item %u", item.numero), item.final,
                       "o total com acréscimos e menos descontos",
                       item.total + item.acrescimo + item.acrescimoRateio - item.desconto - item.descontoRateio);
    }
    quebras.Difere("o total dos itens", cupom.totalItens, "a soma dos itens", totais);
    quebras.Difere("o total de descontos dos itens", cupom.descontosItens, "a soma dos itens", descontos);
    quebras.Difere("o total de acréscimos dos itens", cupom.acrescimosItens, "a soma dos itens", acrescimos);
    // Two discounts of the header reach the items as a single share, so they are added before
    // comparing: 3.00 special and 2.00 from the payment condition need shares that add up to 5.00.
    quebras.Difere("o desconto no subtotal", cupom.descontoEspecial + cupom.descontoCondicao,
                   "a soma do que os itens receberam dele", descontosRateio);
    quebras.Difere("o acréscimo no subtotal", cupom.acrescimoCondicao, "a soma do que os itens receberam dele",
                   acrescimosRateio);
    // The amount to pay is checked by two routes, from the items' final values and from the
    // header's own figures, so the messages show which side disagrees. By the second route, items
    // of 100.00 with 2.00 of surcharges, 5.00 of discounts and a special discount of 3.00 give
    // 94.00.
    quebras.Difere("o total a pagar", cupom.aPagar, "a soma dos valores finais dos itens", finais);
    quebras.Difere("o total a pagar", cupom.aPagar, "o total dos itens com acréscimos e menos descontos",
                   cupom.totalItens + cupom.acrescimosItens - cupom.descontosItens - cupom.descontoEspecial +
                       cupom.acrescimoCondicao - cupom.descontoCondicao);
    CURRENCY aPagar = 0, pago = 0;
    for (size_t i = 0; i < cupom.pagamentos.size(); ++i) {
        const Pagamento& pagamento = cupom.pagamentos[i];
        // Payments are named by their position, counted from 1.
        const std::string nome = Formata("o pagamento %u", static_cast<uint32_t>(i + 1));
        aPagar += pagamento.total;
        quebras.Difere("o total a pagar d" + nome, pagamento.total, "o seu valor com acréscimo e menos desconto",
                       pagamento.aPagar + pagamento.acrescimo - pagamento.desconto);
        for (const Forma& forma : pagamento.formas) {
            // What a form has to pay must be above zero and within its payment's total. What it
            // paid has no upper limit here, just the demand for whole cents.
            quebras.Se(!EmCentavos(forma.aPagar) || !EmCentavos(forma.pago) || forma.aPagar <= 0 ||
                           forma.aPagar > pagamento.total,
                       Formata("uma forma d%s tem a pagar %s e pago %s, fora dos centavos ou do pagamento",
                               nome.c_str(), Valor(forma.aPagar).c_str(), Valor(forma.pago).c_str()));
            // A cancelled form is excluded, so the received total must match the forms that stand.
            if (!forma.cancelada)
                pago += forma.pago;
        }
    }
    quebras.Difere("o total a pagar", cupom.aPagar, "a soma dos pagamentos", aPagar);
    quebras.Difere("o total recebido", cupom.recebido, "a soma das formas de pagamento", pago);
    // Receiving more than is due passes and receiving less is reported: for 18.50 to pay, 20.00 is
    // accepted and 18.00 is not.
    quebras.Se(cupom.recebido < cupom.aPagar, Formata("o total recebido é %s, menos que o total a pagar de %s",
                                                      Valor(cupom.recebido).c_str(), Valor(cupom.aPagar).c_str()));
    // The received total is missing from this list because it must equal a sum of forms that were
    // each checked for cents above.
    for (const auto& [figura, valor] : {std::pair{"o total dos itens", cupom.totalItens},
                                        {"o total a pagar", cupom.aPagar},
                                        {"o desconto no subtotal", cupom.descontoEspecial},
                                        {"o desconto da condição de pagamento", cupom.descontoCondicao},
                                        {"o acréscimo da condição de pagamento", cupom.acrescimoCondicao}})
        quebras.Se(!EmCentavos(valor), Formata("%s é %s, fora dos centavos", figura, Valor(valor).c_str()));
}

std::vector<std::string> Confere(const Cupom& cupom) {
    Quebras quebras;
    ConfereItens(cupom, quebras);
    // A cancelled coupon still has its items checked as registered, but its taxes and totals are
    // not compared.
    if (!cupom.cancelado) {
        ConfereImpostos(cupom, quebras);
        ConfereTotais(cupom, quebras);
    }
    return quebras.Toma();
}

}  // namespace

std::vector<std::string> QuebrasDoCupom(const CCFDadosCupom& lido) {
    Cupom cupom = Cabecalho(lido.GetDados());
    for (const CCFDadosCupomItem& item : lido.GetRefListaItem())
        cupom.itens.push_back(ItemDe(item.GetDados()));
    for (const CCFDadosCupomPagamento& pagamento : lido.GetRefListaPagamento()) {
        // The reference is good until the next payment is added, which may move the vector's
        // contents, so the forms are filled within the same turn of the loop.
        Pagamento& doCupom = cupom.pagamentos.emplace_back(PagamentoDe(pagamento.GetDados()));
        for (const CCFDadosCupomFormaPagamento& forma : pagamento.GetRefListaFormaPagamento())
            doCupom.formas.push_back(FormaDe(forma.GetDados()));
    }
    return Confere(cupom);
}

// The spans are read during the call and not kept. Each payment's record pointer must not be null,
// and its forms must already be grouped under it, because nothing here matches forms to payments.
std::vector<std::string> QuebrasDoCupom(const REG_CF_CUPOM& gravado, std::span<const REG_CF_CUPOM_ITEM> itens,
                                        std::span<const PagamentoGravado> pagamentos) {
    Cupom cupom = Cabecalho(gravado);
    for (const REG_CF_CUPOM_ITEM& item : itens)
        cupom.itens.push_back(ItemDe(item));
    for (const PagamentoGravado& pagamento : pagamentos) {
        Pagamento& doCupom = cupom.pagamentos.emplace_back(PagamentoDe(*pagamento.pagamento));
        for (const REG_CF_CUPOM_FORMA_PAGAMENTO& forma : pagamento.formas)
            doCupom.formas.push_back(FormaDe(forma));
    }
    return Confere(cupom);
}
