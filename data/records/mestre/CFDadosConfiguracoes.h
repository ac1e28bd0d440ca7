#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// Settings imported from the ERP.
struct _REG_CF_CONFIGURACOESPS {
    uint32_t ulDataInicioCodGradesDocumentosFiscais;
    char szFonteVlrAproxTributos[52];  // ends the coupon's line of approximate taxes
    uint8_t ucBloquearFaturamentoCreditoDisponivel;
    uint8_t ucBloquearFaturamentoValorEmAtraso;
    uint8_t ucBloquearFaturamentoDiasEmAtraso;
    uint8_t ucUsarCodGradesDocumentosFiscais;  // product codes keep their grade part, from the date above on
    char cFiller[4036];
};
static_assert(sizeof(_REG_CF_CONFIGURACOESPS) == 4096);

#pragma pack(pop)

class CCFDadosConfiguracoes : public CCFDadosReg<_REG_CF_CONFIGURACOESPS> {
public:
    CF_CAMPO(DataInicioCodGradesDocumentosFiscais, ulDataInicioCodGradesDocumentosFiscais)
    CF_CAMPO_TEXTO(FonteVlrAproxTributos, szFonteVlrAproxTributos)
    CF_CAMPO(BloquearFaturamentoCreditoDisponivel, ucBloquearFaturamentoCreditoDisponivel)
    CF_CAMPO(BloquearFaturamentoValorEmAtraso, ucBloquearFaturamentoValorEmAtraso)
    CF_CAMPO(BloquearFaturamentoDiasEmAtraso, ucBloquearFaturamentoDiasEmAtraso)
    CF_CAMPO(UsarCodGradesDocumentosFiscais, ucUsarCodGradesDocumentosFiscais)

    // Whether the fiscal documents of that day tell the variants of a product apart.
    bool UsaCodigosDeGradeEm(uint32_t data) const {
        return GetUsarCodGradesDocumentosFiscais() != 0 && data >= GetDataInicioCodGradesDocumentosFiscais();
    }
};
