#pragma once

#include "data/records/CFDadosComBlocos.h"

#pragma pack(push, 4)

// The tax office's answer to a Z-reduction or stock file.
struct _REG_CF_RETORNO_FISCOPS {
    uint32_t ulCodigoRetorno;  // 0 when the file was accepted
    uint32_t ulQuantBytesMensagem;
    char szVersao[12];
    char szRecibo[32];
    char cFiller[4];
    char* pBytesMensagem;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_RETORNO_FISCOPS) == 72);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_RETORNO_FISCOPS> {
    using R = _REG_CF_RETORNO_FISCOPS;
    static constexpr std::tuple lista{Texto{&R::ulQuantBytesMensagem, &R::pBytesMensagem}};
};

class CCFDadosRetornoFisco : public CCFDadosComBlocos<CCFDadosRetornoFisco, _REG_CF_RETORNO_FISCOPS> {
public:
    CF_OBJETO(CCFDadosRetornoFisco)
    CF_CAMPO(CodigoRetorno, ulCodigoRetorno)
    CF_CAMPO_TEXTO(Versao, szVersao)
    CF_CAMPO_TEXTO(Recibo, szRecibo)
    CF_TEXTO(Mensagem)

    static constexpr std::tuple membros{Membro{&Dados::m_Mensagem, &Registro::pBytesMensagem}};
};
