#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The PIS, or the COFINS, of a product for one branch and period. Rates are in percent.
struct _REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS {
    CURRENCY vFatorIncidencia;
    CURRENCY vAliquotaDiferenciada;
    CURRENCY vAliquota;
    uint32_t ulPonteiroFilial;
    uint32_t ulDataInicioVigencia;
    uint32_t ulDataFinalVigencia;
    uint16_t usCST;
    uint16_t usCSTDiferenciada;
    char cFiller[16];
};
static_assert(sizeof(_REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS) == 56);

#pragma pack(pop)

class CCFDadosProdutoServicoPisCofins : public CCFDadosReg<_REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS> {
public:
    CF_CAMPO(FatorIncidencia, vFatorIncidencia)
    CF_CAMPO(AliquotaDiferenciada, vAliquotaDiferenciada)
    CF_CAMPO(Aliquota, vAliquota)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(DataInicioVigencia, ulDataInicioVigencia)
    CF_CAMPO(DataFinalVigencia, ulDataFinalVigencia)
    CF_CAMPO(CST, usCST)
    CF_CAMPO(CSTDiferenciada, usCSTDiferenciada)
};
