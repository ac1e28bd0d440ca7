#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// The total of one form of payment over a set of coupons.
struct _REG_CF_VALOR_FORMA_PAGAMENTOPS {
    CURRENCY vValorAcumulado;  // received
    CURRENCY vValorBaixado;    // applied to what was due
    uint32_t ulDataMovimento;
    uint32_t ulPonteiroECF;
    uint32_t ulPonteiroFormaPgto;  // 0 for the entry that holds the change given
    char cFiller[20];
};
static_assert(sizeof(_REG_CF_VALOR_FORMA_PAGAMENTOPS) == 48);

// A zero field does not restrict. Cancelled coupons never count.
struct _REG_CF_FILTRO_VALOR_FORMA_PAGAMENTOPS {
    uint32_t ulDataInicial;
    uint32_t ulDataFinal;
    uint32_t ulPonteiroECF;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroFormaPgto;
    uint8_t cTipoOrigem;  // a set of origins
    uint8_t cAcumular;    // one total per form, over all dates and printers
    uint8_t cMeiosPagto;  // take the change off the forms instead of listing it
    char cFiller[17];
};
static_assert(sizeof(_REG_CF_FILTRO_VALOR_FORMA_PAGAMENTOPS) == 40);

struct _REG_CF_LISTA_VALOR_FORMA_PAGAMENTOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_VALOR_FORMA_PAGAMENTOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_VALOR_FORMA_PAGAMENTOPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_VALOR_FORMA_PAGAMENTOPS> : BlocosDeLista<_REG_CF_LISTA_VALOR_FORMA_PAGAMENTOPS> {};

class CCFDadosValorFormaPagamento : public CCFDadosReg<_REG_CF_VALOR_FORMA_PAGAMENTOPS> {
public:
    CF_CAMPO(ValorAcumulado, vValorAcumulado)
    CF_CAMPO(ValorBaixado, vValorBaixado)
    CF_CAMPO(DataMovimento, ulDataMovimento)
    CF_CAMPO(PonteiroECF, ulPonteiroECF)
    CF_CAMPO(PonteiroFormaPgto, ulPonteiroFormaPgto)
};
