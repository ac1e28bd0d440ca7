#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The price of a variant for one branch and table, all in amounts per unit; zeros when it has no price.
struct _REG_CF_TABELA_PRECO_VALORPS {
    CURRENCY vVlrUnitarioAplicado;          // what is charged: vVlrUnitario plus vVlrUnitarioIPI
    CURRENCY vVlrDescontoUnitarioAplicado;  // the look-up leaves it 0
    CURRENCY vVlrUnitario;
    CURRENCY vVlrUnitarioIPI;
    CURRENCY vDescontoSugerido;
    CURRENCY vDescontoMaximo;  // 0: no limit
    char cFiller[24];
};
static_assert(sizeof(_REG_CF_TABELA_PRECO_VALORPS) == 72);

#pragma pack(pop)

class CCFDadosTabelaPrecoValor : public CCFDadosReg<_REG_CF_TABELA_PRECO_VALORPS> {
public:
    CF_CAMPO(VlrUnitarioAplicado, vVlrUnitarioAplicado)
    CF_CAMPO(VlrDescontoUnitarioAplicado, vVlrDescontoUnitarioAplicado)
    CF_CAMPO(VlrUnitario, vVlrUnitario)
    CF_CAMPO(VlrUnitarioIPI, vVlrUnitarioIPI)
    CF_CAMPO(DescontoSugerido, vDescontoSugerido)
    CF_CAMPO(DescontoMaximo, vDescontoMaximo)
};
