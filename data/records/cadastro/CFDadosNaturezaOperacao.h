/*
 * Defines the request for a nature of operation and the record that answers it. Both are flat,
 * without pointers or a list, so an answer is a single 536-byte block and the class builds on the
 * plain CCFDadosReg.
 */
#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// A nature of operation of the ERP, for one branch.
struct _REG_CF_NATUREZA_OPERACAOPS {
    uint32_t ulPonteiroFilial;
    // The Talvo positions have 16 bits here, so a value above 65535 does not fit, while
    // ulPonteiroFilial has 32.
    uint16_t usPonteiroTalvoFilial;
    uint16_t usPonteiroTalvoNatureza;
    char szClassificacao[22];
    char szNome[82];
    char szCFOP[22];  // for goods
    char szCFPS[22];  // for services
    char szDescricaoLegal[312];
    char cFiller[68];
};
static_assert(sizeof(_REG_CF_NATUREZA_OPERACAOPS) == 536);

// The nature that the ERP is asked for.
struct _REG_CF_FILTRO_NATUREZA_OPERACAOPS {
    uint32_t ulPonteiroFilial;
    uint32_t ulDataNatureza;
    uint16_t usPonteiroTalvoNatureza;
    char szClassificacao[22];
    char cFiller[24];
};
static_assert(sizeof(_REG_CF_FILTRO_NATUREZA_OPERACAOPS) == 56);

#pragma pack(pop)

class CCFDadosNaturezaOperacao : public CCFDadosReg<_REG_CF_NATUREZA_OPERACAOPS> {
public:
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroTalvoFilial, usPonteiroTalvoFilial)
    CF_CAMPO(PonteiroTalvoNatureza, usPonteiroTalvoNatureza)
    CF_CAMPO_TEXTO(Classificacao, szClassificacao)
    CF_CAMPO_TEXTO(Nome, szNome)
    CF_CAMPO_TEXTO(CFOP, szCFOP)
    CF_CAMPO_TEXTO(CFPS, szCFPS)
    CF_CAMPO_TEXTO(DescricaoLegal, szDescricaoLegal)
};
