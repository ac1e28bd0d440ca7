#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// What a program tells the ERP when it opens a company for a user.
struct _REG_CF_INICIALIZACAO_INPS {
    char szEmpresa[24];
    char szCodigoModulo[4];
    uint32_t ulPonteiroUsuario;
    int32_t lNumeroSessao;
    uint16_t usNumeroModulo;
    char cFiller[26];
};
static_assert(sizeof(_REG_CF_INICIALIZACAO_INPS) == 64);

#pragma pack(pop)

class CCFDadosInicializacaoIn : public CCFDadosReg<_REG_CF_INICIALIZACAO_INPS> {
public:
    CF_CAMPO_TEXTO(Empresa, szEmpresa)
    CF_CAMPO_TEXTO(CodigoModulo, szCodigoModulo)
    CF_CAMPO(PonteiroUsuario, ulPonteiroUsuario)
    CF_CAMPO(NumeroSessao, lNumeroSessao)
    CF_CAMPO(NumeroModulo, usNumeroModulo)
};
