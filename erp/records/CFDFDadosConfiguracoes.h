#pragma once

#include "erp/records/ObjetoERP.h"

// The ERP's switches that concern this system.
struct REG_DFCF_CONFIGURACOES_V08 {
    uint32_t DataInicioCodGradesDocumentosFiscais;
    char FonteVlrAproxTributos[52];
    uint8_t UsarCodGradesDocumentosFiscais;
    uint8_t BloquearFaturamentoCreditoDisponivel;
    uint8_t BloquearFaturamentoValorEmAtraso;
    uint8_t BloquearFaturamentoDiasEmAtraso;
    char Reservado[4036];
};
static_assert(sizeof(REG_DFCF_CONFIGURACOES_V08) == 4096);

class CCFDFDadosConfiguracoes : public CCFDadosReg<REG_DFCF_CONFIGURACOES_V08> {
public:
    DF_CAMPO(DataInicioCodGradesDocumentosFiscais)
    DF_CAMPO_TEXTO(FonteVlrAproxTributos)
    DF_CAMPO(UsarCodGradesDocumentosFiscais)
    DF_CAMPO(BloquearFaturamentoCreditoDisponivel)
    DF_CAMPO(BloquearFaturamentoValorEmAtraso)
    DF_CAMPO(BloquearFaturamentoDiasEmAtraso)
};
