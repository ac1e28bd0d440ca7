#pragma once

#include "base/CFDadosReg.h"
#include "data/records/cadastro/TipoAliquota.h"

#pragma pack(push, 4)

// A tax rate programmed in a fiscal printer.
struct _REG_CF_EMISSOR_ECF_ALIQUOTAPS {
    CURRENCY vAliquota;        // percent
    char szCodigoAliquota[6];  // its index in the printer, from "01"
    uint8_t cTipoAliquota;     // TipoAliquota
    char cFiller[17];
};
static_assert(sizeof(_REG_CF_EMISSOR_ECF_ALIQUOTAPS) == 32);

#pragma pack(pop)

class CCFDadosEmissorECFAliquota : public CCFDadosReg<_REG_CF_EMISSOR_ECF_ALIQUOTAPS> {
public:
    CF_CAMPO(Aliquota, vAliquota)
    CF_CAMPO_TEXTO(CodigoAliquota, szCodigoAliquota)
    CF_CAMPO(TipoAliquota, cTipoAliquota)
};
