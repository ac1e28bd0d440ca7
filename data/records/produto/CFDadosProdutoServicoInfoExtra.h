#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// A product's categories in one branch, and whether it is weighed there.
struct _REG_CF_PRODUTO_SERVICO_INFO_EXTRAPS {
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroTalvoFilial;
    uint32_t ulPonteiroCategoria1;
    uint32_t ulPonteiroCategoria2;
    uint32_t ulPonteiroCategoria3;
    uint32_t ulPonteiroTalvoCategoria1;
    uint32_t ulPonteiroTalvoCategoria2;
    uint32_t ulPonteiroTalvoCategoria3;
    uint8_t ucUtilizaBalancaVenda;
    char cFiller[31];
};
static_assert(sizeof(_REG_CF_PRODUTO_SERVICO_INFO_EXTRAPS) == 64);

#pragma pack(pop)

class CCFDadosProdutoServicoInfoExtra : public CCFDadosReg<_REG_CF_PRODUTO_SERVICO_INFO_EXTRAPS> {
public:
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroTalvoFilial, ulPonteiroTalvoFilial)
    CF_CAMPO(PonteiroCategoria1, ulPonteiroCategoria1)
    CF_CAMPO(PonteiroCategoria2, ulPonteiroCategoria2)
    CF_CAMPO(PonteiroCategoria3, ulPonteiroCategoria3)
    CF_CAMPO(PonteiroTalvoCategoria1, ulPonteiroTalvoCategoria1)
    CF_CAMPO(PonteiroTalvoCategoria2, ulPonteiroTalvoCategoria2)
    CF_CAMPO(PonteiroTalvoCategoria3, ulPonteiroTalvoCategoria3)
    CF_CAMPO(UtilizaBalancaVenda, ucUtilizaBalancaVenda)
};
