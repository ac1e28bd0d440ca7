#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The ERP's product data of a company: carried unchanged, never interpreted.
struct _REG_CF_TIPOS_SISTEMASPS {
    uint32_t ulReservado[3];
    uint8_t ucReservado[16];
    char cFiller[28];
};
static_assert(sizeof(_REG_CF_TIPOS_SISTEMASPS) == 56);

#pragma pack(pop)

class CCFDadosTiposSistemas : public CCFDadosReg<_REG_CF_TIPOS_SISTEMASPS> {};
