#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// One instalment of a payment condition.
struct _REG_CF_CONDICAO_PAGAMENTO_PARCELASPS {
    CURRENCY vPercentualParcela;  // its share of the total
    uint32_t ulQtdDias;           // from the sale to the due date
    char cFiller[20];
};
static_assert(sizeof(_REG_CF_CONDICAO_PAGAMENTO_PARCELASPS) == 32);

#pragma pack(pop)

class CCFDadosCondicaoPagtoParcela : public CCFDadosReg<_REG_CF_CONDICAO_PAGAMENTO_PARCELASPS> {
public:
    CF_CAMPO(PercentualParcela, vPercentualParcela)
    CF_CAMPO(QtdDias, ulQtdDias)
};
