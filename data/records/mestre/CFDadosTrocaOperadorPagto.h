#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// What one payment form had received that day when the operator changed.
struct _REG_CF_TROCA_OPERADOR_PAGTOPS {
    CURRENCY vValor;
    uint32_t ulPonteiroFormaPagto;
    char cFiller[20];
};
static_assert(sizeof(_REG_CF_TROCA_OPERADOR_PAGTOPS) == 32);

#pragma pack(pop)

class CCFDadosTrocaOperadorPagto : public CCFDadosReg<_REG_CF_TROCA_OPERADOR_PAGTOPS> {
public:
    CF_CAMPO(Valor, vValor)
    CF_CAMPO(PonteiroFormaPagto, ulPonteiroFormaPagto)
};
