#pragma once

#include "base/CFDadosReg.h"
#include "data/records/mestre/FlagCadastro.h"

#pragma pack(push, 4)

// A terminal's report of what it has just refreshed.
struct _REG_CF_INFO_SINCRONIZACAOPS {
    uint32_t ulFlagsAtualizacao;     // FlagCadastro bits
    uint32_t ulDataUltimoMovimento;  // 0 keeps the stored date
    char szNumeroSerial[30];         // of the terminal's fiscal printer
    char cFiller[26];
};
static_assert(sizeof(_REG_CF_INFO_SINCRONIZACAOPS) == 64);

#pragma pack(pop)

class CCFDadosInfoSincronizacao : public CCFDadosReg<_REG_CF_INFO_SINCRONIZACAOPS> {
public:
    CF_CAMPO(FlagsAtualizacao, ulFlagsAtualizacao)
    CF_CAMPO(DataUltimoMovimento, ulDataUltimoMovimento)
    CF_CAMPO_TEXTO(NumeroSerial, szNumeroSerial)
};
