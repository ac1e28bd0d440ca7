/*
 * Wraps a fixed 40-byte record in a data object that is cleared, copied and compared byte for
 * byte.
 */
#pragma once

#include "base/CFDadosReg.h"

// For whom a component works.
struct _REG_CF_INICIALIZAPS {
    char szEmpresa[24];
    uint32_t lUsuario;
    int32_t lNumeroSessao;
    char cFiller[8];
};
// 24 + 4 + 4 + 8 bytes, with no padding between the fields.
static_assert(sizeof(_REG_CF_INICIALIZAPS) == 40);

class CCFDadosInicializa : public CCFDadosReg<_REG_CF_INICIALIZAPS> {
public:
    CF_CAMPO_TEXTO(Empresa, szEmpresa)
    CF_CAMPO(Usuario, lUsuario)
    CF_CAMPO(NumeroSessao, lNumeroSessao)
};
