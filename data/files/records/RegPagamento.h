#pragma once

// Payment forms and payment conditions, as imported from the ERP.

#include "data/files/records/RegistroGravado.h"

// CFFRMPGT.DAT.
struct REG_CF_FORMA_PAGAMENTO {
    uint32_t ulPonteiroTalvoFormaPagto;
    uint32_t ulPonteiroTalvoAdminSacado;
    uint32_t ulPonteiroAdminSacado;  // the card company or drawee, in CFCLIENT.DAT
    char szCodigo[12];
    char szDescricao[52];
    char szTotalizadorTEF[16];
    uint8_t cEmitirCNFVinculado;
    uint8_t cTipoPagamento;
    uint8_t cTipoTEF;
    uint8_t cTipoConsultaCheque;
    uint8_t ucExcluido;  // also set for a form that is not to be used at the fiscal printer
    uint8_t cTipoContaAdminSacado;
    uint8_t cReservado[14];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_FORMA_PAGAMENTO, 144>);
static_assert(offsetof(REG_CF_FORMA_PAGAMENTO, szCodigo) == 12);
static_assert(offsetof(REG_CF_FORMA_PAGAMENTO, cTipoContaAdminSacado) == 97);

// CFCNDPGT.DAT.
struct REG_CF_CONDICAO_PAGAMENTO {
    CURRENCY vPercentualDescAcresc;
    uint32_t ulPonteiroTalvoCondicaoPagto;
    uint32_t ulPonteiroParcelas;  // first of ulNumeroParcelas records in CFCNDPCL.DAT
    uint32_t ulDataValidade;      // last valid day
    uint32_t ulNumeroParcelas;
    char szCodigo[12];
    char szNome[52];
    uint8_t cTipoVistaPrazo;
    uint8_t cTipoDescAcresc;
    uint8_t cAbaterEntrada;
    uint8_t cTipoAcrescimo;
    uint8_t cTipoJuros;
    uint8_t cTipoAmortizacao;
    uint8_t cPossuiEntrada;
    uint8_t ucExcluido;
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_CONDICAO_PAGAMENTO, 128>);
static_assert(offsetof(REG_CF_CONDICAO_PAGAMENTO, szCodigo) == 24);
static_assert(offsetof(REG_CF_CONDICAO_PAGAMENTO, ucExcluido) == 95);

// CFCNDPCL.DAT: one instalment.
struct REG_CF_CONDICAO_PAGAMENTO_PARCELAS {
    CURRENCY vPercentualParcela;
    uint32_t ulQtdDias;  // after the sale
    uint8_t cReservado[4];
};
static_assert(RegistroGravado<REG_CF_CONDICAO_PAGAMENTO_PARCELAS, 16>);
static_assert(offsetof(REG_CF_CONDICAO_PAGAMENTO_PARCELAS, ulQtdDias) == 8);
