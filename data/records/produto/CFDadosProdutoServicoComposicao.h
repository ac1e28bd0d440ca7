#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// One component of a kit, in one branch.
struct _REG_CF_PRODUTO_SERVICO_COMPOSICAOPS {
    CURRENCY vQuantidade;  // in one kit
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroProdutoServicoChave;
    char cFiller[16];
};
static_assert(sizeof(_REG_CF_PRODUTO_SERVICO_COMPOSICAOPS) == 32);

#pragma pack(pop)

class CCFDadosProdutoServicoComposicao : public CCFDadosReg<_REG_CF_PRODUTO_SERVICO_COMPOSICAOPS> {
public:
    CF_CAMPO(Quantidade, vQuantidade)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroProdutoServicoChave, ulPonteiroProdutoServicoChave)
};
