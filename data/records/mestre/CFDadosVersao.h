/*
 * Fixed 48-byte record of two dates and nine version numbers, with a class that ties a name to
 * each of those fields. Nothing here compares or converts the versions.
 */
#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The version of a company's data, and of the layout of each family of tables.
struct _REG_CF_VERSAOPS {
    uint32_t ulDataCriacao;
    uint32_t ulDataUltimaConversao;
    uint16_t usVersaoECF;  // of the data as a whole
    uint16_t usVersaoMestre;
    uint16_t usVersaoConexaoTalvo;
    uint16_t usVersaoCupomFiscal;
    uint16_t usVersaoIntegracao;
    uint16_t usVersaoLog;
    uint16_t usVersaoMapaResumo;
    uint16_t usVersaoPVDAV;
    uint16_t usVersaoRelatorio;
    // Fills the 26 bytes of fields up to 48. A new uint16_t here leaves 20 bytes of filler; a
    // uint32_t would start at offset 28, after two bytes of padding, and leave 16.
    char cFiller[22];
};
static_assert(sizeof(_REG_CF_VERSAOPS) == 48);

#pragma pack(pop)

class CCFDadosVersao : public CCFDadosReg<_REG_CF_VERSAOPS> {
public:
    CF_CAMPO(DataCriacao, ulDataCriacao)
    CF_CAMPO(DataUltimaConversao, ulDataUltimaConversao)
    CF_CAMPO(VersaoECF, usVersaoECF)
    CF_CAMPO(VersaoMestre, usVersaoMestre)
    CF_CAMPO(VersaoConexaoTalvo, usVersaoConexaoTalvo)
    CF_CAMPO(VersaoCupomFiscal, usVersaoCupomFiscal)
    CF_CAMPO(VersaoIntegracao, usVersaoIntegracao)
    CF_CAMPO(VersaoLog, usVersaoLog)
    CF_CAMPO(VersaoMapaResumo, usVersaoMapaResumo)
    CF_CAMPO(VersaoPVDAV, usVersaoPVDAV)
    CF_CAMPO(VersaoRelatorio, usVersaoRelatorio)
};
