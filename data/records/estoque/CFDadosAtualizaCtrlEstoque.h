#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The printer operation that sets off the daily update of the balances, or the Z reduction to record.
struct _REG_CF_ATUALIZA_CTRL_ESTOQUEPS {
    uint32_t ulPonteiroECF;
    uint32_t ulPonteiroFilial;
    uint32_t ulDataAtualizacao;
    uint32_t ulHoraAtualizacao;
    uint32_t ulNumeroCOO;
    char cFiller[20];
};
static_assert(sizeof(_REG_CF_ATUALIZA_CTRL_ESTOQUEPS) == 40);

#pragma pack(pop)

class CCFDadosAtualizaCtrlEstoque : public CCFDadosReg<_REG_CF_ATUALIZA_CTRL_ESTOQUEPS> {
public:
    CF_CAMPO(PonteiroECF, ulPonteiroECF)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(DataAtualizacao, ulDataAtualizacao)
    CF_CAMPO(HoraAtualizacao, ulHoraAtualizacao)
    CF_CAMPO(NumeroCOO, ulNumeroCOO)
};
