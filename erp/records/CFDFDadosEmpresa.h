#pragma once

#include "erp/records/ObjetoERP.h"

// One company database that the ERP offers.
struct REG_DFCF_EMPRESA_V08 {
    char Empresa[24];
    char Reservado[8];
};
static_assert(sizeof(REG_DFCF_EMPRESA_V08) == 32);

class CCFDFDadosEmpresa : public CCFDadosReg<REG_DFCF_EMPRESA_V08> {
public:
    DF_CAMPO_TEXTO(Empresa)
};
