#pragma once

#include "base/CFDadosReg.h"

// Whether the IPI is an amount per unit or a percentage of the unit price.
namespace TipoIPI {
enum : uint8_t { Valor = 1, Percentual = 2 };
}

#pragma pack(push, 4)

// The IPI of a product in one branch. Either exemption flag means that none is charged.
struct _REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPIPS {
    CURRENCY vAliquotaValorIPI;  // in the unit of cTipoIPI
    CURRENCY vPercentualReducaoBCIPI;
    uint32_t ulPonteiroFilial;            // 0: every branch that has no line of its own
    uint32_t ulDataValidadeReducaoBCIPI;  // last day of the reduction; 0: it never applies
    uint8_t cTipoIPI;                     // TipoIPI
    uint8_t cImunidadeIsencaoNaoTributadaIPI;
    uint8_t cSuspensaoOuAliquotaZeroIPI;
    uint8_t cCodigoPeriodoApuracaoIPI;
    char cCodigoTributacaoSaidaIPI[4];
    char cFiller[16];
};
static_assert(sizeof(_REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPIPS) == 48);

#pragma pack(pop)

class CCFDadosProdutoServicoIPI : public CCFDadosReg<_REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPIPS> {
public:
    CF_CAMPO(AliquotaValorIPI, vAliquotaValorIPI)
    CF_CAMPO(PercentualReducaoBCIPI, vPercentualReducaoBCIPI)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(DataValidadeReducaoBCIPI, ulDataValidadeReducaoBCIPI)
    CF_CAMPO(TipoIPI, cTipoIPI)
    CF_CAMPO(ImunidadeIsencaoNaoTributadaIPI, cImunidadeIsencaoNaoTributadaIPI)
    CF_CAMPO(SuspensaoOuAliquotaZeroIPI, cSuspensaoOuAliquotaZeroIPI)
    CF_CAMPO(CodigoPeriodoApuracaoIPI, cCodigoPeriodoApuracaoIPI)
    CF_CAMPO_TEXTO(CodigoTributacaoSaidaIPI, cCodigoTributacaoSaidaIPI)
};
