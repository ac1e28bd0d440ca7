/*
 * Carries one unit of measure as a flat record: its code and description are fixed arrays inside
 * it, so copying the record copies the texts too.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

struct REG_DFCF_UNIDADE_MEDIDA_V08 {
    uint32_t PonteiroUnidadeMedida;
    char Codigo[12];
    char Descricao[42];
    uint8_t CasasDecimais;
    uint8_t TipoProdutoServico;  // 'P' or 'S'
    char Reservado[4];
};
static_assert(sizeof(REG_DFCF_UNIDADE_MEDIDA_V08) == 64);

class CCFDFDadosUnidadeMedida : public CCFDadosReg<REG_DFCF_UNIDADE_MEDIDA_V08> {
public:
    DF_CAMPO(PonteiroUnidadeMedida)
    DF_CAMPO_TEXTO(Codigo)
    DF_CAMPO_TEXTO(Descricao)
    DF_CAMPO(CasasDecimais)
    DF_CAMPO(TipoProdutoServico)
};
