#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The last daily update of a branch's balances, and the last Z reduction that they take into account.
struct _REG_CF_CTRL_ESTOQUEPS {
    uint32_t ulPonteiroCtrlEstoque;  // also names the branch's balance file
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroECFAtualizacao;
    uint32_t ulPonteiroECFReducaoZ;
    uint32_t ulNumeroCOOAtualizacao;
    uint32_t ulNumeroCOOReducaoZ;
    uint32_t ulDataAtualizacao;
    uint32_t ulHoraAtualizacao;
    uint32_t ulDataReducaoZ;
    uint32_t ulHoraReducaoZ;
    uint32_t ulMesAnoEnvioEstoque;  // last month whose stock file went to the tax office
    char cFiller[20];
};
static_assert(sizeof(_REG_CF_CTRL_ESTOQUEPS) == 64);

#pragma pack(pop)

class CCFDadosCtrlEstoque : public CCFDadosReg<_REG_CF_CTRL_ESTOQUEPS> {
public:
    CF_CAMPO(PonteiroCtrlEstoque, ulPonteiroCtrlEstoque)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroECFAtualizacao, ulPonteiroECFAtualizacao)
    CF_CAMPO(PonteiroECFReducaoZ, ulPonteiroECFReducaoZ)
    CF_CAMPO(NumeroCOOAtualizacao, ulNumeroCOOAtualizacao)
    CF_CAMPO(NumeroCOOReducaoZ, ulNumeroCOOReducaoZ)
    CF_CAMPO(DataAtualizacao, ulDataAtualizacao)
    CF_CAMPO(HoraAtualizacao, ulHoraAtualizacao)
    CF_CAMPO(DataReducaoZ, ulDataReducaoZ)
    CF_CAMPO(HoraReducaoZ, ulHoraReducaoZ)
    CF_CAMPO(MesAnoEnvioEstoque, ulMesAnoEnvioEstoque)
};
