#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The answer of the version check that a program makes when it starts.
struct _REG_CF_INF_VERSAOPS {
    uint16_t usVersaoBaseDados;    // the usVersaoECF found in the data
    uint8_t ucNecessitaConversao;  // some layout is older than the program's
    char cFiller[21];
};
static_assert(sizeof(_REG_CF_INF_VERSAOPS) == 24);

#pragma pack(pop)

class CCFDadosInfVersao : public CCFDadosReg<_REG_CF_INF_VERSAOPS> {
public:
    CF_CAMPO(VersaoBaseDados, usVersaoBaseDados)
    CF_CAMPO(NecessitaConversao, ucNecessitaConversao)
};
