#pragma once

#include "data/records/CFDadosComBlocos.h"

#pragma pack(push, 4)

// The digital certificate with which a branch signs its fiscal XML.
struct _REG_CF_CERTIFICADOPS {
    uint32_t ulTamanhoCertificado;
    uint32_t ulPonteiroFilial;
    char szNomeArquivo[260];
    char szSenha[30];                           // opens the certificate file; never log or show it
    uint8_t ucDiasAlertaVencimentoCertificado;  // days of warning before it expires
    char cFiller[5];
    char* pDadosCertificado;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_CERTIFICADOPS) == 320);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_CERTIFICADOPS> {
    using R = _REG_CF_CERTIFICADOPS;
    static constexpr std::tuple lista{Filhos{&R::ulTamanhoCertificado, &R::pDadosCertificado}};
};

class CCFDadosCertificado : public CCFDadosComBlocos<CCFDadosCertificado, _REG_CF_CERTIFICADOPS> {
public:
    CF_OBJETO(CCFDadosCertificado)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO_TEXTO(NomeArquivo, szNomeArquivo)
    CF_CAMPO_TEXTO(Senha, szSenha)
    CF_CAMPO(DiasAlertaVencimentoCertificado, ucDiasAlertaVencimentoCertificado)
    CF_CAMPO(TamanhoCertificado, ulTamanhoCertificado)
    CF_LISTA(ByteCertificado, char)

    static constexpr std::tuple membros{Membro{&Dados::m_ByteCertificado, &Registro::pDadosCertificado}};
};
