#pragma once

#include "rules/calculo/CFCalculoCondicaoPagto.h"

// For the instalments of a coupon or of a pre-sale, of which the one at `indice` was just changed: gives the others
// their new values. Returns whether they now add up to the total; some may have fallen to zero or below.
template <class Parcela>
bool RedistribuiParcelas(const CCFDadosCondicaoPagto& condicao, CURRENCY total, int64_t indice,
                         CCFArray<Parcela>* parcelas) {
    // An import may have changed the condition since the instalments were made.
    if (parcelas->GetSize() != condicao.GetQuantidadeParcela())
        return false;
    CCFDadosPagamento pagamento;
    pagamento.SetVlrTotalPagar(total);
    for (const Parcela& parcela : *parcelas) {
        CCFDadosPagamentoParcela atual;
        atual.SetValorParcela(parcela.GetVlrParcela());
        pagamento.AdicionaParcela(atual);
    }
    CCFCalculoCondicaoPagto calculo;
    calculo.AlteraParcela(indice, &condicao, &pagamento);

    for (int64_t i = 0; i < parcelas->GetSize(); ++i) {
        const CURRENCY valor = calculo.GetDadosPagamento()->GetRefParcela(i).GetValorParcela();
        parcelas->GetAt(i).SetVlrParcela(valor);
        total -= valor;
    }
    return total == 0;
}
