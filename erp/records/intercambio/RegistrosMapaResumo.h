/*
 * Lays out a day's totals as one fixed-size record with five child lists hung from it by pointer,
 * each with its count among the scalar fields. An envelope carries several such days in one
 * exchange. The Blocos specializations at the end pair every count with its pointer, so a list
 * added to the record has to be added there as well. The static_asserts hold the sizes that both
 * sides of the exchange rely on.
 */
#pragma once

// A daily summary, with the day's coupons, as the ERP receives it. The ERP answers in the Integrado bytes.

#include "erp/records/intercambio/RegistrosCupom.h"

// One shape serves the ICMS, ISSQN and NF lists. The reserved bytes round 18 used bytes up to 24,
// which keeps the CURRENCY values of an array on eight-byte boundaries.
struct REG_DFCF_MAPA_RESUMO_TOTALIZADOR_V08 {
    CURRENCY Valor;
    CURRENCY Aliquota;
    uint8_t Sequencia;
    uint8_t Tipo;
    char Reservado[6];
};
static_assert(sizeof(REG_DFCF_MAPA_RESUMO_TOTALIZADOR_V08) == 24);

struct REG_DFCF_MAPA_RESUMO_CONTADOR_V08 {
    uint32_t Valor;
    uint8_t Tipo;
    char Reservado[11];
};
static_assert(sizeof(REG_DFCF_MAPA_RESUMO_CONTADOR_V08) == 16);

struct REG_DFCF_MAPA_RESUMO_V09 {
    REG_DF_ORIGEM_INTEGRACAO OrigemIntegracao;
    char Reservado1[4];
    CURRENCY VendaBruta;
    CURRENCY VendaLiquida;
    CURRENCY TotalizadorGeral;
    CURRENCY IsencaoICMS;
    CURRENCY IsencaoISSQN;
    CURRENCY NaoIncidenciaICMS;
    CURRENCY NaoIncidenciaISSQN;
    CURRENCY SubstituicaoICMS;
    CURRENCY SubstituicaoISSQN;
    CURRENCY DescontoICMS;
    CURRENCY DescontoISSQN;
    CURRENCY DescontoNF;
    CURRENCY AcrescimoICMS;
    CURRENCY AcrescimoISSQN;
    CURRENCY AcrescimoNF;
    CURRENCY CancelamentoICMS;
    CURRENCY CancelamentoISSQN;
    CURRENCY CancelamentoNF;
    uint64_t ChaveCompostaMapaResumo;
    uint64_t ChaveCompostaIntegracao;
    uint32_t PonteiroECF;
    uint32_t CRO;
    uint32_t CRZ;
    uint32_t COOReducaoZ;
    uint32_t COOInicial;
    uint32_t COOFinal;
    uint32_t QuantidadeCupons;
    uint32_t DataMovimentacao;
    uint32_t DataEmissao;
    uint32_t HoraEmissao;
    uint16_t PonteiroFilial;
    uint16_t QuantidadeICMS;
    uint16_t QuantidadeISSQN;
    uint16_t QuantidadeNF;
    uint16_t QuantidadeContadores;
    uint8_t ModoReducao;
    uint8_t Origem;
    uint8_t IntegradoBaseCentral;
    uint8_t IntegradoFiscal;
    uint8_t IntegradoContabil;
    uint8_t IntegradoFinanceiro;
    uint8_t IntegradoEstoque;
    // The fields before it end at byte 233 and these 23 reach 256, where the pointers start. A new
    // small field must take its bytes from here, or the lists move.
    char Reservado2[23];
    REG_DF_CUPOM_V09* ListaCupons;
    REG_DFCF_MAPA_RESUMO_TOTALIZADOR_V08* ListaICMS;
    REG_DFCF_MAPA_RESUMO_TOTALIZADOR_V08* ListaISSQN;
    REG_DFCF_MAPA_RESUMO_TOTALIZADOR_V08* ListaNF;
    REG_DFCF_MAPA_RESUMO_CONTADOR_V08* ListaContadores;
};
static_assert(sizeof(REG_DFCF_MAPA_RESUMO_V09) == 296 && offsetof(REG_DFCF_MAPA_RESUMO_V09, IntegradoEstoque) == 232);

struct REG_DFCF_LISTA_MAPA_RESUMO_V09 {
    uint32_t Quantidade;
    uint8_t IntegracaoContabil;
    uint8_t IntegracaoFiscal;
    char Reservado[10];
    REG_DFCF_MAPA_RESUMO_V09* Lista;
};
static_assert(sizeof(REG_DFCF_LISTA_MAPA_RESUMO_V09) == 24);

template <>
struct Blocos<REG_DFCF_MAPA_RESUMO_V09> {
    using R = REG_DFCF_MAPA_RESUMO_V09;
    // The coupon count has 32 bits, the other four 16, so those lists stop at 65535 entries.
    static constexpr std::tuple lista{
        Filhos{&R::QuantidadeCupons, &R::ListaCupons}, Filhos{&R::QuantidadeICMS, &R::ListaICMS},
        Filhos{&R::QuantidadeISSQN, &R::ListaISSQN}, Filhos{&R::QuantidadeNF, &R::ListaNF},
        Filhos{&R::QuantidadeContadores, &R::ListaContadores}};
};

template <>
struct Blocos<REG_DFCF_LISTA_MAPA_RESUMO_V09> : BlocosDeListaERP<REG_DFCF_LISTA_MAPA_RESUMO_V09> {};
