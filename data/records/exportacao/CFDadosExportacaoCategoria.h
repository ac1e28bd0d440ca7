#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// A category whose products a layout exports.
struct _REG_CF_EXPORTACAO_CATEGORIAPS {
    uint32_t ulPonteiroCategoria;
    char cFiller[20];
};
static_assert(sizeof(_REG_CF_EXPORTACAO_CATEGORIAPS) == 24);

#pragma pack(pop)

class CCFDadosExportacaoCategoria : public CCFDadosReg<_REG_CF_EXPORTACAO_CATEGORIAPS> {
public:
    CF_CAMPO(PonteiroCategoria, ulPonteiroCategoria)
};
