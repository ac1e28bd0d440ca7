#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// A company data base offered at login.
struct _REG_CF_BASE_DADOSPS {
    char szEmpresa[30];  // the identifier that the login and the command line carry
    char cFiller[18];
};
static_assert(sizeof(_REG_CF_BASE_DADOSPS) == 48);

struct _REG_CF_LISTA_BASE_DADOSPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_BASE_DADOSPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_BASE_DADOSPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_BASE_DADOSPS> : BlocosDeLista<_REG_CF_LISTA_BASE_DADOSPS> {};

class CCFDadosBaseDados : public CCFDadosReg<_REG_CF_BASE_DADOSPS> {
public:
    CF_CAMPO_TEXTO(Empresa, szEmpresa)
};
