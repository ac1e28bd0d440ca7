#pragma once

#include "base/Tipos.h"

#pragma pack(push, 4)

// Changes the integration flags of a summary: each only when its cAtualiza byte is set.
struct _REG_CF_MAPA_RESUMO_STATUS_INTEGRACAOPS {
    uint64_t ulChaveCompostaMapaResumo;
    uint64_t ulChaveCompostaIntegracao;  // always stored
    uint8_t cAtualizaIntegracaoFiscal;
    uint8_t cAtualizaIntegracaoContabil;
    uint8_t cAtualizaIntegracaoFinanceiro;
    uint8_t cAtualizaIntegracaoEstoque;
    uint8_t cIntegradoFiscal;
    uint8_t cIntegradoContabil;
    uint8_t cIntegradoFinanceiro;
    uint8_t cIntegradoEstoque;
    char cFiller[24];
};
static_assert(sizeof(_REG_CF_MAPA_RESUMO_STATUS_INTEGRACAOPS) == 48);

#pragma pack(pop)
