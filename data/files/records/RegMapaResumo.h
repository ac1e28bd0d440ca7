#pragma once

// Daily summaries: one set of files per movement day, named by stem and yyyymmdd. Writing a summary again appends new
// children and leaves the old ones unreferenced.

#include "data/files/records/RegistroGravado.h"

// CFMRCAB: a printer's Z reduction. The first record of a printer is its summary of the day.
struct REG_CF_MAPA_RESUMO {
    CURRENCY vVendaBruta;
    CURRENCY vVendaLiquida;
    CURRENCY vTotalizadorGeral;
    CURRENCY vTotalizadorIsencaoICMS;
    CURRENCY vTotalizadorIsencaoISSQN;
    CURRENCY vTotalizadorNaoIncidenciaICMS;
    CURRENCY vTotalizadorNaoIncidenciaISSQN;
    CURRENCY vTotalizadorSubstituicaoICMS;
    CURRENCY vTotalizadorSubstituicaoISSQN;
    CURRENCY vTotalizadorDescontoICMS;
    CURRENCY vTotalizadorDescontoISSQN;
    CURRENCY vTotalizadorDescontoNF;
    CURRENCY vTotalizadorAcrescimoICMS;
    CURRENCY vTotalizadorAcrescimoISSQN;
    CURRENCY vTotalizadorAcrescimoNF;
    CURRENCY vTotalizadorCancelamentoICMS;
    CURRENCY vTotalizadorCancelamentoISSQN;
    CURRENCY vTotalizadorCancelamentoNF;
    uint64_t ulChaveCompostaIntegracao;
    uint32_t ulPosicaoTotalizadoresICMS;
    uint32_t ulPosicaoTotalizadoresISSQN;
    uint32_t ulPosicaoTotalizadoresNF;
    uint32_t ulPosicaoContadores;
    uint32_t ulPonteiroECF;
    uint32_t ulPonteiroFilial;
    uint32_t ulDataMovimentacao;
    uint32_t ulDataEmissao;
    uint32_t ulHoraEmissao;
    uint32_t ulCRO;
    uint32_t ulCRZ;
    uint32_t ulCOOReducaoZ;
    uint32_t ulCOOInicial;
    uint32_t ulCOOFinal;
    uint16_t usQtdTotalizadoresICMS;
    uint16_t usQtdTotalizadoresISSQN;
    uint16_t usQtdTotalizadoresNF;
    uint16_t usQtdContadores;
    uint8_t cModoReducao;
    uint8_t cOrigem;
    uint8_t cIntegradoBaseCentral;
    uint8_t cIntegradoFiscal;
    uint8_t cIntegradoContabil;
    uint8_t cIntegradoFinanceiro;
    uint8_t cIntegradoEstoque;
    uint8_t cReservado[17];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_MAPA_RESUMO, 272>);
static_assert(offsetof(REG_CF_MAPA_RESUMO, cIntegradoEstoque) == 222);

// CFMRTOT.
struct REG_CF_MAPA_RESUMO_TOTALIZADOR {
    CURRENCY vValor;
    CURRENCY vAliquota;
    uint8_t ucSequencia;
    uint8_t ucTipo;
    char szDescricao[20];
    uint8_t cReservado[18];
};
static_assert(RegistroGravado<REG_CF_MAPA_RESUMO_TOTALIZADOR, 56>);
static_assert(offsetof(REG_CF_MAPA_RESUMO_TOTALIZADOR, szDescricao) == 18);

// CFMRCON.
struct REG_CF_MAPA_RESUMO_CONTADOR {
    uint32_t ulValor;
    uint8_t ucTipo;
    uint8_t cReservado[11];
};
static_assert(RegistroGravado<REG_CF_MAPA_RESUMO_CONTADOR, 16>);
static_assert(offsetof(REG_CF_MAPA_RESUMO_CONTADOR, ucTipo) == 4);

// CFMRIMP: the number under which a branch's summaries were printed. The first record of a branch counts.
struct REG_CF_MAPA_RESUMO_IMPRESSAO {
    uint32_t ulPonteiroFilial;
    uint32_t ulNrMapa;
    uint8_t cReservado[8];
};
static_assert(RegistroGravado<REG_CF_MAPA_RESUMO_IMPRESSAO, 16>);
static_assert(offsetof(REG_CF_MAPA_RESUMO_IMPRESSAO, ulNrMapa) == 4);
