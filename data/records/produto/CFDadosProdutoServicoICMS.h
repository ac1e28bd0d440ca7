#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The ICMS of a product for one branch and state. Rates are in percent.
struct _REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMSPS {
    CURRENCY vAliquotaICMS;
    CURRENCY vAliquotaICMSST;  // under tax substitution
    CURRENCY vPercentualReducaoBC;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroTalvoEstado;
    char szSiglaUF[4];
    char szCodigoSituacaoTributaria[4];  // the CST
    char szCodigoCSOSN[4];               // its counterpart under the Simples Nacional
    uint8_t cSituacaoTributaria;         // SituacaoTributaria
    uint8_t cPonteiroTalvoSituacaoTributaria;
    uint8_t cPonteiroTalvoCSOSN;
    char cFiller[25];
};
static_assert(sizeof(_REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMSPS) == 72);

#pragma pack(pop)

class CCFDadosProdutoServicoICMS : public CCFDadosReg<_REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMSPS> {
public:
    CF_CAMPO(AliquotaICMS, vAliquotaICMS)
    CF_CAMPO(AliquotaICMSST, vAliquotaICMSST)
    CF_CAMPO(PercentualReducaoBC, vPercentualReducaoBC)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroTalvoEstado, ulPonteiroTalvoEstado)
    CF_CAMPO_TEXTO(SiglaUF, szSiglaUF)
    CF_CAMPO_TEXTO(CodigoSituacaoTributaria, szCodigoSituacaoTributaria)
    CF_CAMPO_TEXTO(CodigoCSOSN, szCodigoCSOSN)
    CF_CAMPO(SituacaoTributaria, cSituacaoTributaria)
    CF_CAMPO(PonteiroTalvoSituacaoTributaria, cPonteiroTalvoSituacaoTributaria)
    CF_CAMPO(PonteiroTalvoCSOSN, cPonteiroTalvoCSOSN)
};
