#pragma once

// Records that serve as keys of CCFMapa. Their hashes decide the order of lines in reports and tax files.

#include "base/Tipos.h"

#pragma pack(push, 4)

struct _REG_CF_KEY_PERIODO_POSICAOPS {
    uint32_t ulPeriodo;
    uint32_t ulPosicao;
    uint16_t usValor;
    char cFiller[14];

    bool operator==(const _REG_CF_KEY_PERIODO_POSICAOPS& outra) const;
};
static_assert(sizeof(_REG_CF_KEY_PERIODO_POSICAOPS) == 24);

struct _REG_CF_KEY_REGISTRO_ANALITICOPS {
    CURRENCY vAliquota;
    uint32_t ulNumero;  // a tax-situation code or a kind of totaliser
    char szTexto[22];   // the CFOP, without punctuation
    char cFiller[14];

    bool operator==(const _REG_CF_KEY_REGISTRO_ANALITICOPS& outra) const;
};
static_assert(sizeof(_REG_CF_KEY_REGISTRO_ANALITICOPS) == 48);

struct _REG_CF_KEY_ALIQUOTAPS {
    CURRENCY vAliquota;
    uint8_t cSituacaoTributaria;
    char cFiller[15];

    bool operator==(const _REG_CF_KEY_ALIQUOTAPS& outra) const;
};
static_assert(sizeof(_REG_CF_KEY_ALIQUOTAPS) == 24);

#pragma pack(pop)

uint32_t HashChave(const _REG_CF_KEY_PERIODO_POSICAOPS& chave);
uint32_t HashChave(const _REG_CF_KEY_REGISTRO_ANALITICOPS& chave);
uint32_t HashChave(const _REG_CF_KEY_ALIQUOTAPS& chave);
