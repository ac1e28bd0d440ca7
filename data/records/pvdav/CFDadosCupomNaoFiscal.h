/*
 * Carries the totals, customer texts, repair data and item lines of one document as typed members
 * instead of packed bytes. Each class lists its members in a membros tuple beside their
 * declarations, so a value added to a class needs an entry there as well.
 */
#pragma once

// A DAV or DAV-OS as it is gathered for printing on the fiscal printer. Neither class has a record or leaves the
// process.

#include "data/records/CFDadosComBlocos.h"
#include "data/records/pvdav/CFDadosPVDAVInfoOS.h"

class CCFDadosCupomNaoFiscalItem : public CCFDadosComMembros<CCFDadosCupomNaoFiscalItem> {
public:
    CF_OBJETO(CCFDadosCupomNaoFiscalItem)
    CF_VALOR(ValorFinal, CURRENCY)
    CF_VALOR(Quantidade, CURRENCY)
    CF_TEXTO(Nome)
    CF_VALOR(SituacaoItem, uint8_t)

    static constexpr std::tuple membros{&Dados::m_ValorFinal, &Dados::m_Quantidade, &Dados::m_Nome,
                                        &Dados::m_SituacaoItem};
};

// InfoOS is a single value and not a list, so it exists for a plain DAV too. EhDAVOS tells the two
// kinds apart.
class CCFDadosCupomNaoFiscal : public CCFDadosComMembros<CCFDadosCupomNaoFiscal> {
public:
    CF_OBJETO(CCFDadosCupomNaoFiscal)
    CF_VALOR(VlrTotalAPagar, CURRENCY)
    CF_VALOR(VlrDescontos, CURRENCY)
    CF_VALOR(NumeroSequencial, int64_t)
    CF_TEXTO(CPFCNPJCliente)
    CF_TEXTO(NomeCliente)
    CF_TEXTO(Titulo)
    CF_VALOR(EhDAVOS, bool)
    CF_VALOR(InfoOS, CCFDadosPVDAVInfoOS)
    CF_LISTA(CupomNaoFiscalItem, CCFDadosCupomNaoFiscalItem)

    static constexpr std::tuple membros{
        &Dados::m_VlrTotalAPagar, &Dados::m_VlrDescontos, &Dados::m_NumeroSequencial,
        &Dados::m_CPFCNPJCliente, &Dados::m_NomeCliente,  &Dados::m_Titulo,
        &Dados::m_EhDAVOS,        &Dados::m_InfoOS,       &Dados::m_CupomNaoFiscalItem,
    };
};
