#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// A seller.
struct _REG_CF_VENDEDORPS {
    uint32_t ulPonteiroVendedor;
    uint32_t ulPonteiroTalvoVendedor;
    uint32_t ulPonteiroFilial;  // 0: works in every branch
    char szCodigo[12];
    char szNome[50];
    char cFiller[38];
};
static_assert(sizeof(_REG_CF_VENDEDORPS) == 112);

// Zero or empty does not restrict. Deleted sellers never pass.
struct _REG_CF_FILTRO_VENDEDORPS {
    uint32_t ulPonteiroVendedor;
    uint32_t ulPonteiroTalvoVendedor;
    uint32_t ulPonteiroFilial;  // those who work in every branch pass too
    char szCodigo[12];          // equal, ignoring case
    char cFiller[24];
};
static_assert(sizeof(_REG_CF_FILTRO_VENDEDORPS) == 48);

struct _REG_CF_LISTA_VENDEDORPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_VENDEDORPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_VENDEDORPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_VENDEDORPS> : BlocosDeLista<_REG_CF_LISTA_VENDEDORPS> {};

class CCFDadosVendedor : public CCFDadosReg<_REG_CF_VENDEDORPS> {
public:
    CF_CAMPO(PonteiroVendedor, ulPonteiroVendedor)
    CF_CAMPO(PonteiroTalvoVendedor, ulPonteiroTalvoVendedor)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO_TEXTO(Codigo, szCodigo)
    CF_CAMPO_TEXTO(Nome, szNome)
};
