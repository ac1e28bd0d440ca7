/*
 * Holds one open bill in a flat 120-byte record, the element type of the list in
 * CCFDadosPosicaoFinanceira.
 */
#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// An open bill of a customer.
struct _REG_CF_TITULO_POSICAO_FINANCEIRAPS {
    CURRENCY vVlrTitulo;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroFormaPagto;
    uint32_t ulDataEmissao;
    uint32_t ulDataVencimento;
    char szNumeroDocumento[64];
    char cFiller[32];
};
// A multiple of 8, so in an array each vVlrTitulo lies a whole number of 8-byte steps from the
// first.
static_assert(sizeof(_REG_CF_TITULO_POSICAO_FINANCEIRAPS) == 120);

#pragma pack(pop)

class CCFDadosTituloPosicaoFinanceira : public CCFDadosReg<_REG_CF_TITULO_POSICAO_FINANCEIRAPS> {
public:
    CF_CAMPO(VlrTitulo, vVlrTitulo)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroFormaPagto, ulPonteiroFormaPagto)
    CF_CAMPO(DataEmissao, ulDataEmissao)
    CF_CAMPO(DataVencimento, ulDataVencimento)
    CF_CAMPO_TEXTO(NumeroDocumento, szNumeroDocumento)
};
