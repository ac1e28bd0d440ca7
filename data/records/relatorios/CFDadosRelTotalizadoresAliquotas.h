#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// A row of the report of totals: what was sold at one rate and tax situation.
struct _REG_CF_REL_TOTALIZADORES_ALIQUOTASPS {
    CURRENCY vAliquota;
    CURRENCY vVlrTotalVendido;
    uint8_t cSituacaoTributaria;
    char cFiller[23];
};
static_assert(sizeof(_REG_CF_REL_TOTALIZADORES_ALIQUOTASPS) == 40);

#pragma pack(pop)

class CCFDadosRelTotalizadoresAliquotas : public CCFDadosReg<_REG_CF_REL_TOTALIZADORES_ALIQUOTASPS> {
public:
    CF_CAMPO(Aliquota, vAliquota)
    CF_CAMPO(VlrTotalVendido, vVlrTotalVendido)
    CF_CAMPO(SituacaoTributaria, cSituacaoTributaria)
};
