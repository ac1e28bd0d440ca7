#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// What the master service answers for a company given by name.
struct _REG_CF_MESTRE_GENERICOPS {
    uint16_t usReservado;
    char cFiller[6];
};
static_assert(sizeof(_REG_CF_MESTRE_GENERICOPS) == 8);

#pragma pack(pop)

class CCFDadosMestreGenerico : public CCFDadosReg<_REG_CF_MESTRE_GENERICOPS> {};
