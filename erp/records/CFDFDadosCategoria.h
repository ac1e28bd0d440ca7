#pragma once

#include "erp/records/ObjetoERP.h"

struct REG_DFCF_CATEGORIA_V08 {
    uint32_t PonteiroTalvoCategoria;
    char Codigo[10];
    char Descricao[66];
    char Reservado[12];
};
static_assert(sizeof(REG_DFCF_CATEGORIA_V08) == 92);

class CCFDFDadosCategoria : public CCFDadosReg<REG_DFCF_CATEGORIA_V08> {
public:
    DF_CAMPO(PonteiroTalvoCategoria)
    DF_CAMPO_TEXTO(Codigo)
    DF_CAMPO_TEXTO(Descricao)
};
