#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The ISS rate of a service in one municipality, in percent.
struct _REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISSPS {
    CURRENCY vAliquotaISS;
    uint32_t ulPonteiroTalvoMunicipio;
    char cFiller[20];
};
static_assert(sizeof(_REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISSPS) == 32);

#pragma pack(pop)

class CCFDadosProdutoServicoISS : public CCFDadosReg<_REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISSPS> {
public:
    CF_CAMPO(AliquotaISS, vAliquotaISS)
    CF_CAMPO(PonteiroTalvoMunicipio, ulPonteiroTalvoMunicipio)
};
