/*
 * Describes a customer's credit figures in a header record, with the open receivables in a list
 * behind a count and a pointer. Blocos pairs QuantidadeTitulo with ListaTitulo, and membros ties
 * the class's m_Titulo to that pointer.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

// An open receivable.
struct REG_DFCF_TITULO_POSICAO_FINANCEIRA_V08 {
    CURRENCY VlrTitulo;
    uint32_t PonteiroFilial;
    uint32_t PonteiroFormaPagto;
    uint32_t DataEmissao;
    uint32_t DataVencimento;
    char NumeroDocumento[64];
    char Reservado[32];
};
static_assert(sizeof(REG_DFCF_TITULO_POSICAO_FINANCEIRA_V08) == 120);

class CCFDFDadosTituloPosicaoFinanceira : public CCFDadosReg<REG_DFCF_TITULO_POSICAO_FINANCEIRA_V08> {
public:
    DF_CAMPO(VlrTitulo)
    DF_CAMPO(PonteiroFilial)
    DF_CAMPO(PonteiroFormaPagto)
    DF_CAMPO(DataEmissao)
    DF_CAMPO(DataVencimento)
    DF_CAMPO_TEXTO(NumeroDocumento)
};

// A customer's credit and debts.
struct REG_DFCF_POSICAO_FINANCEIRA_V09 {
    CURRENCY VlrLimiteCredito;
    CURRENCY VlrDisponivel;
    CURRENCY VlrAdiantamento;
    uint32_t DataValidadeLimiteCredito;
    // Number of elements in ListaTitulo; its 4 bytes also bring the pointer to byte 32, aligned on
    // 8.
    uint32_t QuantidadeTitulo;
    REG_DFCF_TITULO_POSICAO_FINANCEIRA_V08* ListaTitulo;
    // Stands after the pointer here, from byte 40 to 80, so a field carved out of it leaves the
    // offset of ListaTitulo alone.
    char Reservado[40];
};
static_assert(sizeof(REG_DFCF_POSICAO_FINANCEIRA_V09) == 80);

template <>
struct Blocos<REG_DFCF_POSICAO_FINANCEIRA_V09> {
    using R = REG_DFCF_POSICAO_FINANCEIRA_V09;
    static constexpr std::tuple lista{Filhos{&R::QuantidadeTitulo, &R::ListaTitulo}};
};

class CCFDFDadosPosicaoFinanceira
    : public CCFDadosComBlocos<CCFDFDadosPosicaoFinanceira, REG_DFCF_POSICAO_FINANCEIRA_V09> {
public:
    CF_OBJETO(CCFDFDadosPosicaoFinanceira)
    DF_CAMPO(VlrLimiteCredito)
    DF_CAMPO(VlrDisponivel)
    DF_CAMPO(VlrAdiantamento)
    DF_CAMPO(DataValidadeLimiteCredito)
    CF_LISTA(Titulo, CCFDFDadosTituloPosicaoFinanceira)

    static constexpr std::tuple membros{Membro{&Dados::m_Titulo, &Registro::ListaTitulo}};
};
