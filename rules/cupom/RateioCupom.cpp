/*
 * Spreads a coupon's payment surcharge or discount and its special discount in two passes, and
 * then works out the item amounts that depend on them. Issued items are first gathered into groups
 * of equal rate and tax situation; each group receives its share, and then divides it among its
 * items. Shares are cut to the cent, and what the cutting leaves over is given to one group and
 * then to one item, so the parts add up to the whole. Final values come after both passes, and the
 * tax correction of each group comes last because it sums those final values.
 */
#include "rules/cupom/RateioCupom.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/Codigos.h"
#include "base/money/Decimal.h"
#include "data/records/cupom/CFDadosCupom.h"

namespace {

// The issued items of one rate and tax situation. The shares have no sign.
struct REG_CF_RATEIO_ALIQUOTAS {
    CURRENCY vAliquota = 0;
    uint8_t cSituacaoTributaria = 0;
    CURRENCY vBase = 0;
    CURRENCY vRateioCondicao = 0;
    CURRENCY vRateioEspecial = 0;
    // Points into the coupon's own item list, so that list must not grow or shrink while the
    // groups are in use.
    std::vector<CCFDadosCupomItem*> itens = {};
};

using Grupos = std::vector<REG_CF_RATEIO_ALIQUOTAS>;

// valor x parte / todo, exact and then cut to the cent. A share is worked out so, never through a ratio cut first:
// 8.16 over 225.00 and 45.00 is 6.80 and 1.36 on the printer, and a ratio of 14 places would make them 6.79 and 1.35,
// the odd cents then landing on one of them.
CURRENCY Proporcao(CURRENCY valor, CURRENCY parte, CURRENCY todo) {
    const DECIMAL produto = DECIMAL::DeCurrency(valor) * DECIMAL::DeCurrency(parte);
    return (produto / DECIMAL::DeCurrency(todo)).Truncado(2).ParaCurrency();
}

// The item's value before any apportionment: 10.00 with 1.00 of surcharge and 2.00 of discount
// gives 9.00. It is both the weight for the shares and the start of the final value, so the two
// must keep using the same formula.
CURRENCY BaseDe(const CCFDadosCupomItem* item) {
    return item->GetVlrTotalItem() + item->GetVlrTotalAcrescimo() - item->GetVlrTotalDesconto();
}

// Sorts downwards by the sum of both shares, then by rate, then by tax situation. No two groups
// have the same rate and situation, so ties are fully resolved: of two groups with 5.00 each, the
// one at 18 comes before the one at 12.
bool OrdenaAliquotasImpressora(const REG_CF_RATEIO_ALIQUOTAS& a, const REG_CF_RATEIO_ALIQUOTAS& b) {
    const auto chave = [](const REG_CF_RATEIO_ALIQUOTAS& grupo) {
        return std::tuple(grupo.vRateioCondicao + grupo.vRateioEspecial, grupo.vAliquota, grupo.cSituacaoTributaria);
    };
    return chave(a) > chave(b);
}

Grupos AgrupaPorAliquota(CCFArray<CCFDadosCupomItem>& itens) {
    Grupos grupos;
    for (CCFDadosCupomItem& item : itens) {
        if (item.GetSituacaoItem() != SituacaoItem::Emitido)
            continue;
        auto grupo = std::ranges::find_if(grupos, [&](const REG_CF_RATEIO_ALIQUOTAS& existente) {
            return existente.vAliquota == item.GetAliquota() &&
                   existente.cSituacaoTributaria == item.GetSituacaoTributaria();
        });
        // insert returns a valid iterator even when the vector reallocates, so the lines below can
        // go on using it. The braces fill only the rate and the situation; the amounts start at
        // zero.
        if (grupo == grupos.end())
            grupo = grupos.insert(grupo, {item.GetAliquota(), item.GetSituacaoTributaria()});
        grupo->vBase += BaseDe(&item);
        grupo->itens.push_back(&item);
    }
    return grupos;
}

// The odd cents go to the group with the largest share.
void EfetuaRateioAliquotas(Grupos& grupos, CURRENCY condicao, CURRENCY especial) {
    // The front group taken below exists only when at least one item is issued.
    if (grupos.empty())
        return;
    CURRENCY base = 0;
    for (const REG_CF_RATEIO_ALIQUOTAS& grupo : grupos)
        base += grupo.vBase;
    // The parameters are run down to the remainder in the loop, so the full amounts are kept apart
    // for working out every share.
    const CURRENCY totalCondicao = condicao;
    const CURRENCY totalEspecial = especial;
    for (REG_CF_RATEIO_ALIQUOTAS& grupo : grupos) {
        grupo.vRateioCondicao = Proporcao(totalCondicao, grupo.vBase, base);
        grupo.vRateioEspecial = Proporcao(totalEspecial, grupo.vBase, base);
        condicao -= grupo.vRateioCondicao;
        especial -= grupo.vRateioEspecial;
    }
    // The order depends on the shares, so sorting has to wait until they are all set. With 1.00
    // over three equal bases each group gets 0.33, and the front one takes the 0.01 left, ending
    // with 0.34.
    std::ranges::sort(grupos, OrdenaAliquotasImpressora);
    grupos.front().vRateioCondicao += condicao;
    grupos.front().vRateioEspecial += especial;
}

// The odd cents go to the first of the largest items.
void EfetuaRateioItens(const REG_CF_RATEIO_ALIQUOTAS& grupo, CURRENCY valor,
                       void (CCFDadosCupomItem::*define)(CURRENCY)) {
    const CURRENCY total = valor;
    // A group is created only when an item is about to join it, so there is always an element
    // here. On a tie max_element returns the first.
    CCFDadosCupomItem* maior = *std::ranges::max_element(grupo.itens, {}, BaseDe);
    for (CCFDadosCupomItem* item : grupo.itens) {
        if (item == maior)
            continue;
        // 0.10 over items of 5.00, 3.00 and 3.00 gives 0.02 to each of the smaller ones; the
        // largest then receives the 0.06 that remains.
        const CURRENCY parte = Proporcao(total, BaseDe(item), grupo.vBase);
        (item->*define)(parte);
        valor -= parte;
    }
    (maior->*define)(valor);
}

void CalculaValoresFinais(CCFDadosCupomItem* item) {
    // Has to come first, because the final value below reads this sum back.
    item->SetVlrDescontoRateio(item->GetVlrDescontoRateioEspecial() + item->GetVlrDescontoRateioCondicao());
    const CURRENCY valorFinal = BaseDe(item) + item->GetVlrAcrescimoRateio() - item->GetVlrDescontoRateio();
    item->SetVlrFinalItem(valorFinal);
    // The IPI follows the final value in proportion: 2.00 on an item of 20.00 that ends at 18.00
    // becomes 1.80.
    item->SetVlrIPI(Proporcao(item->GetVlrTotalIPI(), valorFinal, item->GetVlrTotalItem()));
    item->SetVlrAliquota(Proporcao(valorFinal, item->GetAliquota(), 100_cy));
}

// Needs the final values and taxes of all the group's items. Two items of 9.99 at 18 are taxed
// 1.79 each, 3.58 together, while the tax on 19.98 is 3.59; the missing 0.01 goes to the item with
// the largest tax.
void AjustaImpostoDoGrupo(const REG_CF_RATEIO_ALIQUOTAS& grupo) {
    CURRENCY tributavel = 0;
    CURRENCY imposto = 0;
    for (const CCFDadosCupomItem* item : grupo.itens) {
        tributavel += item->GetVlrFinalItem();
        imposto += item->GetVlrAliquota();
    }
    CCFDadosCupomItem* maior = *std::ranges::max_element(grupo.itens, {}, &CCFDadosCupomItem::GetVlrAliquota);
    maior->SetVlrAliquota(maior->GetVlrAliquota() + Proporcao(tributavel, grupo.vAliquota, 100_cy) - imposto);
}

}  // namespace

void EfetuaRateioCupom(CCFDadosCupom* cupom) {
    CCFArray<CCFDadosCupomItem>& itens = *cupom->GetPtrListaItem();
    // Clears the shares of an earlier run. Items that are not issued join no group, and of the
    // condition's two setters only one is called below, so old values would otherwise stay.
    for (CCFDadosCupomItem& item : itens) {
        item.SetVlrAcrescimoRateio(0);
        item.SetVlrDescontoRateioCondicao(0);
        item.SetVlrDescontoRateioEspecial(0);
    }

    // Surcharge and discount are netted: 3.00 against 5.00 is -2.00, which is spread as a discount
    // of 2.00. The sign only chooses the setter further down.
    const CURRENCY condicao = cupom->GetVlrAcrescimosCondicaoPagto() - cupom->GetVlrDescontoCondicaoPgto();
    Grupos grupos = AgrupaPorAliquota(itens);
    EfetuaRateioAliquotas(grupos, std::abs(condicao), std::abs(cupom->GetVlrDescontoEspecial()));
    for (const REG_CF_RATEIO_ALIQUOTAS& grupo : grupos) {
        EfetuaRateioItens(grupo, grupo.vRateioCondicao,
                          condicao < 0 ? &CCFDadosCupomItem::SetVlrDescontoRateioCondicao
                                       : &CCFDadosCupomItem::SetVlrAcrescimoRateio);
        EfetuaRateioItens(grupo, grupo.vRateioEspecial, &CCFDadosCupomItem::SetVlrDescontoRateioEspecial);
    }

    // Items outside the groups are included; with their shares at zero, their final value is
    // simply their base.
    for (CCFDadosCupomItem& item : itens)
        CalculaValoresFinais(&item);
    for (const REG_CF_RATEIO_ALIQUOTAS& grupo : grupos)
        AjustaImpostoDoGrupo(grupo);
}
