#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// The stock of one product at a date, for the tax office.
struct _REG_CF_INVENTARIOPS {
    CURRENCY vQuantidade;
    CURRENCY vQuantidadePreBaixada;
    uint32_t ulPonteiroProdutoServico;
    uint32_t ulPonteiroTalvoFornecedor;  // the third party that owns or holds it, if any
    uint8_t ucIndicadorPropriedade;      // the ERP's code, carried unchanged
    char cFiller[23];
};
static_assert(sizeof(_REG_CF_INVENTARIOPS) == 48);

struct _REG_CF_LISTA_INVENTARIOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_INVENTARIOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_INVENTARIOPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_INVENTARIOPS> : BlocosDeLista<_REG_CF_LISTA_INVENTARIOPS> {};

class CCFDadosInventario : public CCFDadosReg<_REG_CF_INVENTARIOPS> {
public:
    CF_CAMPO(Quantidade, vQuantidade)
    CF_CAMPO(QuantidadePreBaixada, vQuantidadePreBaixada)
    CF_CAMPO(PonteiroProdutoServico, ulPonteiroProdutoServico)
    CF_CAMPO(PonteiroTalvoFornecedor, ulPonteiroTalvoFornecedor)
    CF_CAMPO(IndicadorPropriedade, ucIndicadorPropriedade)
};
