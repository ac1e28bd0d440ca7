#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// The part of a sale that one payment form is to pay.
struct _REG_CF_FILTRO_LIMITE_CREDITO_FORMA_PAGTOPS {
    CURRENCY vVlrAPagar;
    uint32_t ulPonteiroFormaPagto;
    char cFiller[28];
};
static_assert(sizeof(_REG_CF_FILTRO_LIMITE_CREDITO_FORMA_PAGTOPS) == 40);

// The sale that the ERP is to test against the customer's credit.
struct _REG_CF_FILTRO_LIMITE_CREDITOPS {
    CURRENCY vVlrTotalItens;
    CURRENCY vVlrTotalAPagar;
    uint32_t ulPonteiroCliente;
    uint32_t ulPonteiroCondicaoPagto;
    uint32_t ulQuantidadeFormaPagto;
    uint8_t ucValidarSomenteCliente;  // test the customer's situation, not the amounts
    char cFiller[35];
    _REG_CF_FILTRO_LIMITE_CREDITO_FORMA_PAGTOPS* pListaFormaPagto;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_FILTRO_LIMITE_CREDITOPS) == 80);

// The ERP's answer: each flag that is set is a reason against the sale.
struct _REG_CF_LIMITE_CREDITOPS {
    uint8_t ucFaturaUltrapassaCredito;
    uint8_t ucTitulosVencidosUltrapassamCredito;
    uint8_t ucVlrDocumentoInferiorAoVlrMinimo;
    uint8_t ucVendaBloqueada;
    uint8_t ucMaiorAtrasoSuperiorAoLimiteDiasAtraso;
    char cFiller[27];
};
static_assert(sizeof(_REG_CF_LIMITE_CREDITOPS) == 32);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_FILTRO_LIMITE_CREDITOPS> {
    using R = _REG_CF_FILTRO_LIMITE_CREDITOPS;
    static constexpr std::tuple lista{Filhos{&R::ulQuantidadeFormaPagto, &R::pListaFormaPagto}};
};

class CCFDadosLimiteCredito : public CCFDadosReg<_REG_CF_LIMITE_CREDITOPS> {
public:
    CF_CAMPO(FaturaUltrapassaCredito, ucFaturaUltrapassaCredito)
    CF_CAMPO(TitulosVencidosUltrapassamCredito, ucTitulosVencidosUltrapassamCredito)
    CF_CAMPO(VlrDocumentoInferiorAoVlrMinimo, ucVlrDocumentoInferiorAoVlrMinimo)
    CF_CAMPO(VendaBloqueada, ucVendaBloqueada)
    CF_CAMPO(MaiorAtrasoSuperiorAoLimiteDiasAtraso, ucMaiorAtrasoSuperiorAoLimiteDiasAtraso)
};
