#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/TZQBaseParaDados.h"

// One instalment of a computed payment.
class CCFDadosPagamentoParcela : public TZQBaseParaDados {
public:
    CF_VALOR(NroParcela, uint32_t)  // 0 for a down payment
    CF_VALOR(NroDias, uint32_t)
    CF_VALOR(DataVencimento, uint32_t)
    CF_VALOR(PercentualParcela, CURRENCY)
    CF_VALOR(ValorParcela, CURRENCY)

protected:
    void OnLimpar() override { *this = {}; }
    void OnCopiar(const TZQBaseParaDados* origem) override {
        *this = dynamic_cast<const CCFDadosPagamentoParcela&>(*origem);
    }
};

// An amount under a payment condition.
class CCFDadosPagamento : public TZQBaseParaDados {
public:
    CF_VALOR(VlrInicial, CURRENCY)  // before the discount or surcharge
    CF_VALOR(VlrDescontos, CURRENCY)
    CF_VALOR(VlrAcrescimos, CURRENCY)
    CF_VALOR(VlrTotalPagar, CURRENCY)
    CF_LISTA(Parcela, CCFDadosPagamentoParcela)

protected:
    void OnLimpar() override { *this = {}; }
    void OnCopiar(const TZQBaseParaDados* origem) override { *this = dynamic_cast<const CCFDadosPagamento&>(*origem); }
};
