/*
 * Carries one salesperson as a flat record; the two reserved bytes round 70 bytes up to 72, a
 * multiple of 4.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

// A salesperson.
struct REG_DFCF_VENDEDOR_V08 {
    uint32_t PonteiroFilial;
    uint32_t PonteiroVendedor;
    char Codigo[12];
    char Nome[50];
    char Reservado[2];
};
static_assert(sizeof(REG_DFCF_VENDEDOR_V08) == 72);

class CCFDFDadosVendedor : public CCFDadosReg<REG_DFCF_VENDEDOR_V08> {
public:
    DF_CAMPO(PonteiroFilial)
    DF_CAMPO(PonteiroVendedor)
    DF_CAMPO_TEXTO(Codigo)
    DF_CAMPO_TEXTO(Nome)
};
