#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// A branch in which a user may work.
struct _REG_CF_USUARIO_FILIALPS {
    uint32_t ulPonteiroFilial;
    uint16_t usPonteiroTalvoFilial;
    char cFiller[10];
};
static_assert(sizeof(_REG_CF_USUARIO_FILIALPS) == 16);

#pragma pack(pop)

class CCFDadosUsuarioFilial : public CCFDadosReg<_REG_CF_USUARIO_FILIALPS> {
public:
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroTalvoFilial, usPonteiroTalvoFilial)
};
