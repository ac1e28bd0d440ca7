#pragma once

// What the fiscal printers and their terminals did: the COO log, synchronisations and operator changes.

#include "data/files/records/RegistroGravado.h"

// CFCTRECF.DAT: one per printer, pointing at its last record in the COO log.
struct REG_CF_CTRL_EMISSOR_ECF {
    uint32_t ulDataUltimoLogCOO;
    uint32_t ulPosicaoUltimoLogCOO;
    uint32_t ulCRZEnvioFisco;  // the last Z reduction sent to the tax office
    char szNumeroSerial[30];   // the key, compared without regard to case
    uint8_t cReservado[6];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_CTRL_EMISSOR_ECF, 80>);
static_assert(offsetof(REG_CF_CTRL_EMISSOR_ECF, szNumeroSerial) == 12);

// CFCOOyyyymmdd.DAT, by movement day: the printer's counters after one operation.
struct REG_CF_LOG_COO {
    CURRENCY vGrandeTotal;
    CURRENCY vVendaBrutaAtual;
    CURRENCY vVendaBrutaUltimaRedZ;
    uint32_t ulNumeroCOO;
    uint32_t ulNumeroCCF;
    uint32_t ulNumeroGNF;
    uint32_t ulNumeroCDC;
    uint32_t ulNumeroCRO;
    uint32_t ulNumeroGRG;
    uint32_t ulDataMovimentacao;
    uint32_t ulDataRegistro;
    uint32_t ulHoraRegistro;
    uint32_t ulPonteiroECF;
    uint16_t usTipoOperacao;
    char szNumeroSerial[30];
    uint8_t cIntegradoBaseCentral;  // 0 while it exists only in a terminal's replica
    uint8_t cOrigemBaseCentral;
    uint8_t cReservado[10];
    uint32_t ulNumeroCRZ;
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_LOG_COO, 144>);
static_assert(offsetof(REG_CF_LOG_COO, szNumeroSerial) == 66);
static_assert(offsetof(REG_CF_LOG_COO, ulNumeroCRZ) == 108);

// CFSINCRO.DAT: one per printer, telling when its terminal last refreshed each table of its replica.
struct REG_CF_MONITORAMENTO_SINCRONIZACAO {
    uint32_t ulPonteiroECF;
    uint32_t ulDataAtualizacaoCliente;
    uint32_t ulHoraAtualizacaoCliente;
    uint32_t ulDataAtualizacaoVendedor;
    uint32_t ulHoraAtualizacaoVendedor;
    uint32_t ulDataAtualizacaoFormaPagto;
    uint32_t ulHoraAtualizacaoFormaPagto;
    uint32_t ulDataAtualizacaoCondicaoPagto;
    uint32_t ulHoraAtualizacaoCondicaoPagto;
    uint32_t ulDataAtualizacaoTabPrecos;
    uint32_t ulHoraAtualizacaoTabPrecos;
    uint32_t ulDataAtualizacaoProdServ;
    uint32_t ulHoraAtualizacaoProdServ;
    uint32_t ulDataAtualizacaoECF;
    uint32_t ulHoraAtualizacaoECF;
    uint32_t ulDataAtualizacaoEstoque;
    uint32_t ulHoraAtualizacaoEstoque;
    uint32_t ulDataAtualizacaoControle;
    uint32_t ulHoraAtualizacaoControle;
    uint32_t ulDataAtualizacaoBaseCentral;
    uint32_t ulHoraAtualizacaoBaseCentral;
    uint32_t ulDataUltimoMovimento;
    uint8_t cReservado[104];
};
static_assert(RegistroGravado<REG_CF_MONITORAMENTO_SINCRONIZACAO, 192>);
static_assert(offsetof(REG_CF_MONITORAMENTO_SINCRONIZACAO, ulDataUltimoMovimento) == 84);

// CFTROyyyymmdd.DAT, by day of the change.
struct REG_CF_TROCA_OPERADOR {
    CURRENCY vGrandeTotal;
    CURRENCY vVendaBrutaAtual;
    CURRENCY vVendaLiquidaAtual;
    CURRENCY vSuprimento;
    CURRENCY vSangria;
    CURRENCY vTroco;
    uint32_t ulNumeroCOO;
    uint32_t ulPonteiroECF;
    uint32_t ulPonteiroUsuarioAnterior;
    uint32_t ulPonteiroUsuarioAtual;
    uint32_t ulDataTroca;
    uint32_t ulHoraTroca;
    uint32_t ulPosicaoPagamentos;  // in the same day's CFTOP
    uint16_t usQtdFormasPagto;
    uint8_t cIntegradoBaseCentral;
    uint8_t cReservado[25];
};
static_assert(RegistroGravado<REG_CF_TROCA_OPERADOR, 104>);
static_assert(offsetof(REG_CF_TROCA_OPERADOR, cIntegradoBaseCentral) == 78);

// CFTOPyyyymmdd.DAT: what one payment form took during the shift.
struct REG_CF_TROCA_OPERADOR_PAGTO {
    CURRENCY vValor;
    uint32_t ulPonteiroFormaPagto;
    uint8_t cReservado[20];
};
static_assert(RegistroGravado<REG_CF_TROCA_OPERADOR_PAGTO, 32>);
static_assert(offsetof(REG_CF_TROCA_OPERADOR_PAGTO, ulPonteiroFormaPagto) == 8);
