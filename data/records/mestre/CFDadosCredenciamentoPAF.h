#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The accreditation of this system by the tax office of one state.
struct _REG_CF_CODIGO_PAFPS {
    char szUF[4];
    char szCodigoPAF[20];
    char szURLWebService[256];  // receives the state's tax files
};
static_assert(sizeof(_REG_CF_CODIGO_PAFPS) == 280);

#pragma pack(pop)

class CCFDadosCredenciamentoPAF : public CCFDadosReg<_REG_CF_CODIGO_PAFPS> {
public:
    CF_CAMPO_TEXTO(UF, szUF)
    CF_CAMPO_TEXTO(CodigoPAF, szCodigoPAF)
    CF_CAMPO_TEXTO(URLWebService, szURLWebService)
};
