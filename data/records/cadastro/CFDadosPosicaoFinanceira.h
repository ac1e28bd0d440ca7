/*
 * Brings together a customer's credit figures and the list of that customer's open bills. The
 * request names just the customer; in the answer, Blocos pairs ulQtdTitulo with pListaTitulo, and
 * membros ties the same pointer to the m_Titulo list of CCFDadosPosicaoFinanceira.
 */
#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/cadastro/CFDadosTituloPosicaoFinanceira.h"

#pragma pack(push, 4)

// A customer's credit and open bills, as the ERP computes them.
struct _REG_CF_POSICAO_FINANCEIRAPS {
    // CURRENCY is a 64-bit integer in ten-thousandths, so a limit of 1,250.50 is held as 12505000.
    CURRENCY vVlrLimiteCredito;
    CURRENCY vVlrDisponivel;
    CURRENCY vVlrAdiantamento;
    uint32_t ulDataValidadeLimiteCredito;
    // Has no accessor of its own below: the number of bills goes with the Titulo list.
    uint32_t ulQtdTitulo;
    char cFiller[32];
    _REG_CF_TITULO_POSICAO_FINANCEIRAPS* pListaTitulo;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_POSICAO_FINANCEIRAPS) == 80);

struct _REG_CF_FILTRO_POSICAO_FINANCEIRAPS {
    uint32_t ulPonteiroCliente;
    char cFiller[36];
};
static_assert(sizeof(_REG_CF_FILTRO_POSICAO_FINANCEIRAPS) == 40);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_POSICAO_FINANCEIRAPS> {
    using R = _REG_CF_POSICAO_FINANCEIRAPS;
    static constexpr std::tuple lista{Filhos{&R::ulQtdTitulo, &R::pListaTitulo}};
};

class CCFDadosPosicaoFinanceira : public CCFDadosComBlocos<CCFDadosPosicaoFinanceira, _REG_CF_POSICAO_FINANCEIRAPS> {
public:
    CF_OBJETO(CCFDadosPosicaoFinanceira)
    CF_CAMPO(VlrLimiteCredito, vVlrLimiteCredito)
    CF_CAMPO(VlrDisponivel, vVlrDisponivel)
    CF_CAMPO(VlrAdiantamento, vVlrAdiantamento)
    CF_CAMPO(DataValidadeLimiteCredito, ulDataValidadeLimiteCredito)
    CF_LISTA(Titulo, CCFDadosTituloPosicaoFinanceira)

    static constexpr std::tuple membros{Membro{&Dados::m_Titulo, &Registro::pListaTitulo}};
};
