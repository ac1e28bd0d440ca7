/*
 * Carries a message and its code wholly inside a 560-byte record without pointers, so only the
 * list of messages has a Blocos and the class builds on the plain CCFDadosReg.
 */
#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// A free text that settings point to, such as the footer of the coupon.
struct _REG_CF_MENSAGEMPS {
    uint32_t ulPonteiroMensagem;
    char szCodigoMensagem[12];
    // Fixed room: 501 characters if the terminator is to fit.
    char szTextoMensagem[502];
    char cFiller[42];
};
static_assert(sizeof(_REG_CF_MENSAGEMPS) == 560);

struct _REG_CF_LISTA_MENSAGEMPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_MENSAGEMPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_MENSAGEMPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_MENSAGEMPS> : BlocosDeLista<_REG_CF_LISTA_MENSAGEMPS> {};

class CCFDadosMensagem : public CCFDadosReg<_REG_CF_MENSAGEMPS> {
public:
    CF_CAMPO(PonteiroMensagem, ulPonteiroMensagem)
    CF_CAMPO_TEXTO(CodigoMensagem, szCodigoMensagem)
    CF_CAMPO_TEXTO(TextoMensagem, szTextoMensagem)
};
