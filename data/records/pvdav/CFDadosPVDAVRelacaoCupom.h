#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// Links a document to the coupon that sold it or to the non-fiscal document that printed it.
struct _REG_CF_PVDAV_RELACAO_CUPOMPS {
    uint64_t ulChaveCompostaPVDAV;
    uint32_t ulPonteiroCupom;
    uint32_t ulDataEmissaoCupom;
    uint32_t ulNumeroCOOCF;
    uint32_t ulNumeroCOOCNF;          // not 0: the link is to a non-fiscal document
    uint8_t cFlagAlteracaoSituacao;   // the SituacaoPVDAV bits to change
    uint8_t cValorAlteracaoSituacao;  // set them, or clear them when 0
    char cFiller[22];
};
static_assert(sizeof(_REG_CF_PVDAV_RELACAO_CUPOMPS) == 48);

#pragma pack(pop)

class CCFDadosPVDAVRelacaoCupom : public CCFDadosReg<_REG_CF_PVDAV_RELACAO_CUPOMPS> {
public:
    CF_CAMPO(ChaveCompostaPVDAV, ulChaveCompostaPVDAV)
    CF_CAMPO(PonteiroCupom, ulPonteiroCupom)
    CF_CAMPO(DataEmissaoCupom, ulDataEmissaoCupom)
    CF_CAMPO(NumeroCOOCF, ulNumeroCOOCF)
    CF_CAMPO(NumeroCOOCNF, ulNumeroCOOCNF)
    CF_CAMPO(FlagAlteracaoSituacao, cFlagAlteracaoSituacao)
    CF_CAMPO(ValorAlteracaoSituacao, cValorAlteracaoSituacao)
};
