/*
 * Fixes the 112-byte layout of a payment-method record and wraps it in a class that lists its
 * fields, through DF_CAMPO for numbers and DF_CAMPO_TEXTO for char arrays.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

// How a sale is paid: cash, cheque, card and so on.
struct REG_DFCF_FORMA_PAGAMENTO_V08 {
    uint32_t PonteiroFormaPagto;
    uint32_t PonteiroAdminSacado;
    char Codigo[12];
    char Descricao[52];
    char TotalizadorTEF[16];
    uint8_t EmitirCNFVinculado;
    uint8_t TipoPagamento;
    uint8_t TipoTEF;
    uint8_t TipoConsultaCheque;
    uint8_t UtilizarNoECF;
    uint8_t TipoContaAdminSacado;
    // Fills the record from byte 94 to 112; a new one-byte field must take its space from here, or
    // the size check below fails.
    char Reservado[18];
};
static_assert(sizeof(REG_DFCF_FORMA_PAGAMENTO_V08) == 112);

class CCFDFDadosFormaPagto : public CCFDadosReg<REG_DFCF_FORMA_PAGAMENTO_V08> {
public:
    DF_CAMPO(PonteiroFormaPagto)
    DF_CAMPO(PonteiroAdminSacado)
    DF_CAMPO_TEXTO(Codigo)
    DF_CAMPO_TEXTO(Descricao)
    DF_CAMPO_TEXTO(TotalizadorTEF)
    DF_CAMPO(EmitirCNFVinculado)
    DF_CAMPO(TipoPagamento)
    DF_CAMPO(TipoTEF)
    DF_CAMPO(TipoConsultaCheque)
    DF_CAMPO(UtilizarNoECF)
    DF_CAMPO(TipoContaAdminSacado)
};
