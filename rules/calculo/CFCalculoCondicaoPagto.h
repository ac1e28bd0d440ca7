#pragma once

#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "rules/calculo/CFDadosPagamento.h"

// Turns a payment condition and an amount into instalments, in exact decimals rounded half to even at the cent.
// Where the arithmetic needs an instalment that the condition lacks, it throws std::invalid_argument.
class CCFCalculoCondicaoPagto {
public:
    // The due dates count from `data`, or from today when it is 0.
    void SetCondicaoPagamento(const CCFDadosCondicaoPagto* condicao, CURRENCY valor, uint32_t data);

    // After the caller changed the value of one instalment of `pagamento`, spreads the rest of the total over the
    // instalments after it or, when it is the last, over all the others.
    void AlteraParcela(int64_t indice, const CCFDadosCondicaoPagto* condicao, const CCFDadosPagamento* pagamento);

    // The result of either.
    CCFDadosPagamento* GetDadosPagamento() { return &m_pagamento; }

private:
    void CarregarPagamento();
    void RecalculaPercentualParcelas();
    CURRENCY CalcularVlrDesconto() const;
    CURRENCY CalcularVlrAcrescimo() const;
    CURRENCY CalcularJurosSimples(CURRENCY base) const;
    CURRENCY CalcularJurosComposto(CURRENCY base) const;
    void DistribuirAcrescimo();
    uint32_t DiasUltimaParcela() const;

    uint32_t m_dataBase = 0;
    CCFDadosCondicaoPagto m_condicao;
    CCFDadosPagamento m_pagamento;
};
