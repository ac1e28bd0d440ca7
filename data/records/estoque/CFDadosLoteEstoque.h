#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The dates, codes and names of the batch that a _REG_CF_KEY_LOTE_ESTOQUEPS identifies.
struct _REG_CF_LOTE_ESTOQUEPS {
    uint32_t ulLoteDataFabricacao;
    uint32_t ulLoteDataValidade;
    uint32_t ulLoteDataEntrada;
    uint16_t usLoteNumeroDias;
    char szCodigoLocal[12];
    char szNomeLocal[52];
    char szCodigoForLote[32];
    char szNomeForLote[52];
    char szNumeroLote[36];
    char szNumeroVolume[36];
    char szNumeroFCI[36];
    char cFiller[74];
};
static_assert(sizeof(_REG_CF_LOTE_ESTOQUEPS) == 344);

#pragma pack(pop)

class CCFDadosLoteEstoque : public CCFDadosReg<_REG_CF_LOTE_ESTOQUEPS> {
public:
    CF_CAMPO(LoteDataFabricacao, ulLoteDataFabricacao)
    CF_CAMPO(LoteDataValidade, ulLoteDataValidade)
    CF_CAMPO(LoteDataEntrada, ulLoteDataEntrada)
    CF_CAMPO(LoteNumeroDias, usLoteNumeroDias)
    CF_CAMPO_TEXTO(CodigoLocal, szCodigoLocal)
    CF_CAMPO_TEXTO(NomeLocal, szNomeLocal)
    CF_CAMPO_TEXTO(CodigoForLote, szCodigoForLote)
    CF_CAMPO_TEXTO(NomeForLote, szNomeForLote)
    CF_CAMPO_TEXTO(NumeroLote, szNumeroLote)
    CF_CAMPO_TEXTO(NumeroVolume, szNumeroVolume)
    CF_CAMPO_TEXTO(NumeroFCI, szNumeroFCI)
};
