/*
 * Holds a coupon message in a flat 520-byte record, with its class; the text has a fixed field of
 * 502 bytes.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

// A text for the foot of coupons.
struct REG_DFCF_MENSAGEM_V08 {
    uint32_t PonteiroMensagem;
    char CodigoMensagem[12];
    char TextoMensagem[502];
    char Reservado[2];
};
static_assert(sizeof(REG_DFCF_MENSAGEM_V08) == 520);

class CCFDFDadosMensagem : public CCFDadosReg<REG_DFCF_MENSAGEM_V08> {
public:
    DF_CAMPO(PonteiroMensagem)
    DF_CAMPO_TEXTO(CodigoMensagem)
    DF_CAMPO_TEXTO(TextoMensagem)
};
