#pragma once

#include "erp/records/ObjetoERP.h"

struct REG_DFCF_CONDICAO_PAGTO_PARCELA_V08 {
    CURRENCY PercentualParcela;
    uint32_t QuantDias;  // after the sale
    char Reservado[4];
};
static_assert(sizeof(REG_DFCF_CONDICAO_PAGTO_PARCELA_V08) == 16);

class CCFDFDadosCondicaoPagtoParcela : public CCFDadosReg<REG_DFCF_CONDICAO_PAGTO_PARCELA_V08> {
public:
    DF_CAMPO(PercentualParcela)
    DF_CAMPO(QuantDias)
};

// When a sale is paid.
struct REG_DFCF_CONDICAO_PAGTO_V08 {
    CURRENCY PercentualDescAcresc;
    uint32_t PonteiroCondicaoPagto;
    uint32_t DataValidade;
    uint32_t QuantidadeParcela;
    char Codigo[12];
    char Nome[32];
    uint8_t TipoVistaPrazo;
    uint8_t TipoDescAcresc;
    uint8_t AbaterEntrada;
    uint8_t TipoAcrescimo;
    uint8_t TipoJuros;
    uint8_t TipoAmortizacao;
    uint8_t PossuiEntrada;
    char Reservado[17];
    REG_DFCF_CONDICAO_PAGTO_PARCELA_V08* ListaParcela;
};
static_assert(sizeof(REG_DFCF_CONDICAO_PAGTO_V08) == 96);

template <>
struct Blocos<REG_DFCF_CONDICAO_PAGTO_V08> {
    using R = REG_DFCF_CONDICAO_PAGTO_V08;
    static constexpr std::tuple lista{Filhos{&R::QuantidadeParcela, &R::ListaParcela}};
};

class CCFDFDadosCondicaoPagto : public CCFDadosComBlocos<CCFDFDadosCondicaoPagto, REG_DFCF_CONDICAO_PAGTO_V08> {
public:
    CF_OBJETO(CCFDFDadosCondicaoPagto)
    DF_CAMPO(PercentualDescAcresc)
    DF_CAMPO(PonteiroCondicaoPagto)
    DF_CAMPO(DataValidade)
    DF_CAMPO_TEXTO(Codigo)
    DF_CAMPO_TEXTO(Nome)
    DF_CAMPO(TipoVistaPrazo)
    DF_CAMPO(TipoDescAcresc)
    DF_CAMPO(AbaterEntrada)
    DF_CAMPO(TipoAcrescimo)
    DF_CAMPO(TipoJuros)
    DF_CAMPO(TipoAmortizacao)
    DF_CAMPO(PossuiEntrada)
    CF_LISTA(Parcela, CCFDFDadosCondicaoPagtoParcela)

    static constexpr std::tuple membros{Membro{&Dados::m_Parcela, &Registro::ListaParcela}};
};
