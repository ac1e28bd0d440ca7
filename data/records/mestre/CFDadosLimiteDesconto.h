#pragma once

#include "base/CFDadosReg.h"

// The unit of a discount limit. In the store's and the branch's settings anything but Valor counts as a percentage.
namespace TipoLimiteDesconto {
enum : uint8_t { Valor = 1, Percentual = 2 };
}

#pragma pack(push, 4)

// One user's exception to the discount limit of a branch.
struct _REG_CF_LIMITE_DESCONTOPS {
    CURRENCY vLimiteDesconto;
    uint32_t ulPonteiroUsuario;
    uint8_t ucTipoLimiteDesconto;  // TipoLimiteDesconto
    char cFiller[11];
};
static_assert(sizeof(_REG_CF_LIMITE_DESCONTOPS) == 24);

#pragma pack(pop)

class CCFDadosLimiteDesconto : public CCFDadosReg<_REG_CF_LIMITE_DESCONTOPS> {
public:
    CF_CAMPO(LimiteDesconto, vLimiteDesconto)
    CF_CAMPO(PonteiroUsuario, ulPonteiroUsuario)
    CF_CAMPO(TipoLimiteDesconto, ucTipoLimiteDesconto)
};
