#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

struct _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAO_ITEMPS {
    uint8_t cIntegradoEstoque;
    char cFiller[23];
};
static_assert(sizeof(_REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAO_ITEMPS) == 24);

// What the ERP has taken over of one coupon. Each cAtualiza flag says whether its mark is to be written.
struct _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS {
    uint64_t ulChaveCompostaCupomFiscal;
    uint64_t ulChaveCompostaIntegracao;
    uint32_t ulQuantItens;
    uint8_t cAtualizaIntegracaoFinanceiro;
    uint8_t cAtualizaIntegracaoEstoque;
    uint8_t cIntegradoFinanceiro;
    uint8_t cIntegradoEstoque;
    char cFiller[24];
    _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAO_ITEMPS* pListaItemps;  // one for each item, in the coupon's order
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS) == 64);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS> {
    using R = _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS;
    static constexpr std::tuple lista{Filhos{&R::ulQuantItens, &R::pListaItemps}};
};
