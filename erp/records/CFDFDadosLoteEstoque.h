/*
 * Keeps two flat records about stock lots, each with its class: a 36-byte key made of numeric
 * references, and a 304-byte description with dates, codes and names. Neither holds a pointer, so
 * both sizes are the same in 32-bit and 64-bit builds.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

// What identifies a lot.
struct REG_DFCF_KEY_LOTE_ES_V08 {
    uint32_t PonteiroLocal;
    uint32_t PonteiroForLote;
    uint32_t PonteiroLote;
    uint32_t PonteiroVolume;
    uint32_t PonteiroControleFCI;
    char Reservado[16];
};
static_assert(sizeof(REG_DFCF_KEY_LOTE_ES_V08) == 36);

class CCFDFDadosKeyLoteEstoque : public CCFDadosReg<REG_DFCF_KEY_LOTE_ES_V08> {
public:
    DF_CAMPO(PonteiroLocal)
    DF_CAMPO(PonteiroForLote)
    DF_CAMPO(PonteiroLote)
    DF_CAMPO(PonteiroVolume)
    DF_CAMPO(PonteiroControleFCI)
};

// The readable side of a lot. It repeats none of the key's numeric references, so it cannot stand
// in for REG_DFCF_KEY_LOTE_ES_V08.
struct REG_DFCF_LOTE_ES_V08 {
    uint32_t LoteDataFabricacao;
    uint32_t LoteDataValidade;
    uint32_t LoteDataEntrada;
    uint16_t LoteNumeroDias;
    char CodigoLocal[12];
    char NomeLocal[52];
    char CodigoForLote[32];
    char NomeForLote[52];
    char NumeroLote[36];
    char NumeroVolume[36];
    char NumeroFCI[36];
    // The texts end at byte 270; 34 more reach 304, a multiple of the record's 4-byte alignment.
    char Reservado[34];
};
static_assert(sizeof(REG_DFCF_LOTE_ES_V08) == 304);

class CCFDFDadosLoteEstoque : public CCFDadosReg<REG_DFCF_LOTE_ES_V08> {
public:
    DF_CAMPO(LoteDataFabricacao)
    DF_CAMPO(LoteDataValidade)
    DF_CAMPO(LoteDataEntrada)
    DF_CAMPO(LoteNumeroDias)
    DF_CAMPO_TEXTO(CodigoLocal)
    DF_CAMPO_TEXTO(NomeLocal)
    DF_CAMPO_TEXTO(CodigoForLote)
    DF_CAMPO_TEXTO(NomeForLote)
    DF_CAMPO_TEXTO(NumeroLote)
    DF_CAMPO_TEXTO(NumeroVolume)
    DF_CAMPO_TEXTO(NumeroFCI)
};
