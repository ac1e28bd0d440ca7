#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// How much of one product the selected documents hold back from stock. A kit counts as its components.
struct _REG_CF_QUANT_PREBAIXADA_PVPS {
    CURRENCY vQuantidade;
    uint32_t ulPonteiroProdutoServicoChave;
    char cFiller[12];
};
static_assert(sizeof(_REG_CF_QUANT_PREBAIXADA_PVPS) == 24);

struct _REG_CF_LISTA_QUANT_PREBAIXADA_PVPS {
    uint32_t ulQuantidade;
    char cFiller[12];
    _REG_CF_QUANT_PREBAIXADA_PVPS* pLista;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_LISTA_QUANT_PREBAIXADA_PVPS) == 32);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_QUANT_PREBAIXADA_PVPS> : BlocosDeLista<_REG_CF_LISTA_QUANT_PREBAIXADA_PVPS> {};

class CCFDadosPVDAV_QuantPreBaixada : public CCFDadosReg<_REG_CF_QUANT_PREBAIXADA_PVPS> {
public:
    CF_CAMPO(Quantidade, vQuantidade)
    CF_CAMPO(PonteiroProdutoServicoChave, ulPonteiroProdutoServicoChave)
};
