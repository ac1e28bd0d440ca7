/*
 * Defines the 80-byte unit of measure record and a class that gives access to its fields, all but
 * the filler.
 */
#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// A unit of measure.
struct _REG_CF_UNIDADE_MEDIDAPS {
    uint32_t ulPonteiroUnidadeMedida;
    char szCodigo[12];
    char szDescricao[42];
    uint8_t cCasasDecimais;       // of quantities: 0, 2 or 3
    uint8_t cTipoProdutoServico;  // TipoProdutoServico
    char cFiller[20];
};
// 4 + 12 + 42 + 1 + 1 + 20 bytes. A new field must take its room from cFiller.
static_assert(sizeof(_REG_CF_UNIDADE_MEDIDAPS) == 80);

#pragma pack(pop)

class CCFDadosUnidadeMedida : public CCFDadosReg<_REG_CF_UNIDADE_MEDIDAPS> {
public:
    CF_CAMPO(PonteiroUnidadeMedida, ulPonteiroUnidadeMedida)
    CF_CAMPO_TEXTO(Codigo, szCodigo)
    CF_CAMPO_TEXTO(Descricao, szDescricao)
    CF_CAMPO(CasasDecimais, cCasasDecimais)
    CF_CAMPO(TipoProdutoServico, cTipoProdutoServico)
};
