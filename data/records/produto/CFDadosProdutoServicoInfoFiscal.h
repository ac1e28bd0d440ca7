#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The approximate tax burden of a product in one branch, and its references in the tax files.
struct _REG_CF_PRODUTO_SERVICO_INFO_FISCALPS {
    CURRENCY vAproximadoTributosFederais;   // percent, unless its *EmValor flag makes it an amount
    CURRENCY vAproximadoTributosRegionais;  // state and municipal, likewise
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroTalvoFilial;
    uint32_t ulPonteiroTalvoContaContabilSPED;
    uint32_t ulPonteiroTalvoNaturezaReceita;
    uint16_t usCodigoTipoItem;  // the item type of the SPED files
    uint8_t ucAproximadoTributosFederaisEmValor;
    uint8_t ucAproximadoTributosRegionaisEmValor;
    char cFiller[20];
};
static_assert(sizeof(_REG_CF_PRODUTO_SERVICO_INFO_FISCALPS) == 56);

#pragma pack(pop)

class CCFDadosProdutoServicoInfoFiscal : public CCFDadosReg<_REG_CF_PRODUTO_SERVICO_INFO_FISCALPS> {
public:
    CF_CAMPO(AproximadoTributosFederais, vAproximadoTributosFederais)
    CF_CAMPO(AproximadoTributosRegionais, vAproximadoTributosRegionais)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroTalvoFilial, ulPonteiroTalvoFilial)
    CF_CAMPO(PonteiroTalvoContaContabilSPED, ulPonteiroTalvoContaContabilSPED)
    CF_CAMPO(PonteiroTalvoNaturezaReceita, ulPonteiroTalvoNaturezaReceita)
    CF_CAMPO(CodigoTipoItem, usCodigoTipoItem)
    CF_CAMPO(AproximadoTributosFederaisEmValor, ucAproximadoTributosFederaisEmValor)
    CF_CAMPO(AproximadoTributosRegionaisEmValor, ucAproximadoTributosRegionaisEmValor)
};
