#pragma once

// Requests to hand documents to the ERP, and the errors that come back. None has a data object.

#include "data/records/Blocos.h"

#pragma pack(push, 4)

// Daily summaries: those of the list of keys or, without one, those that the days, branch and printer select.
struct _REG_CF_INTEGRACAO_MAPA_RESUMOPS {
    uint32_t ulQuantChaveComposta;
    uint32_t ulDataMovimentacaoInicial;
    uint32_t ulDataMovimentacaoFinal;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroECF;
    uint8_t cIntegracaoContabil;
    uint8_t cIntegracaoEstoque;     // not used for summaries
    uint8_t cIntegracaoFinanceiro;  // not used for summaries
    uint8_t cIntegracaoFiscal;
    char cFiller[32];
    uint64_t* pListaChavesCompostas;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_INTEGRACAO_MAPA_RESUMOPS) == 72);

// Fiscal coupons, by key.
struct _REG_CF_INTEGRACAO_CUPOM_FISCALPS {
    uint32_t ulQuantChaveComposta;
    uint8_t cIntegracaoEstoque;
    uint8_t cIntegracaoFinanceiro;
    char cFiller[26];
    uint64_t* pListaChavesCompostas;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_INTEGRACAO_CUPOM_FISCALPS) == 48);

// All of a period: first its coupons (stock, finance), then its summaries (accounting, fiscal).
struct _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS {
    uint32_t ulDataInicial;
    uint32_t ulDataFinal;
    uint32_t ulPonteiroFilial;  // 0 for all
    uint32_t ulPonteiroECF;     // 0 for all
    uint8_t ucIntegracaoEstoque;
    uint8_t ucIntegracaoFinanceiro;
    uint8_t ucIntegracaoContabil;
    uint8_t ucIntegracaoFiscal;
    uint8_t ucApenasNaoIntegrados;
    char cFiller[11];
};
static_assert(sizeof(_REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS) == 32);

// An error that the ERP reported, in its own codes.
struct _REG_CF_INTEGRACAO_ERROPS {
    uint32_t ulCodigoErro;
    int32_t lCodigoHr;
    uint32_t ulQuantBytesMensagem;
    uint8_t cTipoErro;
    uint8_t cTipoIntegracao;  // always 0
    uint8_t cModuloIntegracao;
    char cFiller[25];
    char* pMensagem;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_INTEGRACAO_ERROPS) == 56);

struct _REG_CF_LISTA_INTEGRACAO_ERROPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_INTEGRACAO_ERROPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_INTEGRACAO_ERROPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_INTEGRACAO_MAPA_RESUMOPS> {
    using R = _REG_CF_INTEGRACAO_MAPA_RESUMOPS;
    static constexpr std::tuple lista{Filhos{&R::ulQuantChaveComposta, &R::pListaChavesCompostas}};
};

template <>
struct Blocos<_REG_CF_INTEGRACAO_CUPOM_FISCALPS> {
    using R = _REG_CF_INTEGRACAO_CUPOM_FISCALPS;
    static constexpr std::tuple lista{Filhos{&R::ulQuantChaveComposta, &R::pListaChavesCompostas}};
};

template <>
struct Blocos<_REG_CF_INTEGRACAO_ERROPS> {
    using R = _REG_CF_INTEGRACAO_ERROPS;
    static constexpr std::tuple lista{Texto{&R::ulQuantBytesMensagem, &R::pMensagem}};
};

template <>
struct Blocos<_REG_CF_LISTA_INTEGRACAO_ERROPS> : BlocosDeLista<_REG_CF_LISTA_INTEGRACAO_ERROPS> {};
