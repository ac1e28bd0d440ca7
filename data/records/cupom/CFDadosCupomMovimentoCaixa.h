#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// The total of one kind of cash movement on one printer and day.
struct _REG_CF_CUPOM_MOVIMENTO_CAIXAPS {
    CURRENCY vVlrAcumulado;
    uint32_t ulPonteiroECF;
    uint32_t ulData;
    uint8_t cTipo;
    uint8_t cIntegradoBaseCentral;
    char cFiller[22];
};
static_assert(sizeof(_REG_CF_CUPOM_MOVIMENTO_CAIXAPS) == 40);

// A zero field does not restrict.
struct _REG_CF_FILTRO_CUPOM_MOVIMENTO_CAIXAPS {
    uint32_t ulDataInicio;
    uint32_t ulDataFinal;
    uint32_t ulPonteiroECF;
    uint32_t ulPonteiroFilial;
    uint8_t cTipo;             // a set of kinds
    uint8_t cApenasBaseLocal;  // not yet sent to the server
    char cFiller[22];
};
static_assert(sizeof(_REG_CF_FILTRO_CUPOM_MOVIMENTO_CAIXAPS) == 40);

struct _REG_CF_LISTA_CUPOM_MOVIMENTO_CAIXAPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_CUPOM_MOVIMENTO_CAIXAPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_CUPOM_MOVIMENTO_CAIXAPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_CUPOM_MOVIMENTO_CAIXAPS> : BlocosDeLista<_REG_CF_LISTA_CUPOM_MOVIMENTO_CAIXAPS> {};

class CCFDadosCupomMovimentoCaixa : public CCFDadosReg<_REG_CF_CUPOM_MOVIMENTO_CAIXAPS> {
public:
    CF_CAMPO(VlrAcumulado, vVlrAcumulado)
    CF_CAMPO(PonteiroECF, ulPonteiroECF)
    CF_CAMPO(Data, ulData)
    CF_CAMPO(Tipo, cTipo)
    CF_CAMPO(IntegradoBaseCentral, cIntegradoBaseCentral)
};
