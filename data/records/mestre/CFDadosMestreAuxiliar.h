#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The printer that makes the PDF of a daily summary or a DAV.
struct _REG_CF_MESTRE_AUXILIARPS {
    char szNomeImpressora[256];
};
static_assert(sizeof(_REG_CF_MESTRE_AUXILIARPS) == 256);

#pragma pack(pop)

class CCFDadosMestreAuxiliar : public CCFDadosReg<_REG_CF_MESTRE_AUXILIARPS> {
public:
    CF_CAMPO_TEXTO(NomeImpressora, szNomeImpressora)
};
