#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// A category of products.
struct _REG_CF_CATEGORIAPS {
    uint32_t ulPonteiroCategoria;
    uint32_t ulPonteiroTalvoCategoria;
    uint32_t ulPonteiroGrupo;
    char szCodigo[10];
    char szDescricao[66];
    char cFiller[24];
};
static_assert(sizeof(_REG_CF_CATEGORIAPS) == 112);

// Zero or empty does not restrict.
struct _REG_CF_FILTRO_CATEGORIAPS {
    uint32_t ulPonteiroTalvoCategoria;
    uint32_t ulPonteiroGrupo;
    char szCodigo[10];  // equal, ignoring case
    char cFiller[22];
};
static_assert(sizeof(_REG_CF_FILTRO_CATEGORIAPS) == 40);

struct _REG_CF_LISTA_CATEGORIAPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_CATEGORIAPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_CATEGORIAPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_CATEGORIAPS> : BlocosDeLista<_REG_CF_LISTA_CATEGORIAPS> {};

class CCFDadosCategoria : public CCFDadosReg<_REG_CF_CATEGORIAPS> {
public:
    CF_CAMPO(PonteiroCategoria, ulPonteiroCategoria)
    CF_CAMPO(PonteiroTalvoCategoria, ulPonteiroTalvoCategoria)
    CF_CAMPO(PonteiroGrupo, ulPonteiroGrupo)
    CF_CAMPO_TEXTO(Codigo, szCodigo)
    CF_CAMPO_TEXTO(Descricao, szDescricao)
};
