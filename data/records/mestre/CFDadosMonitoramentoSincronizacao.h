#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// When the terminal of a fiscal printer last refreshed each group of registers; 0 is never.
struct _REG_CF_MONITORAMENTO_SINCRONIZACAOPS {
    uint32_t ulPonteiroECF;
    uint32_t ulDataAtualizacaoCliente;
    uint32_t ulHoraAtualizacaoCliente;
    uint32_t ulDataAtualizacaoVendedor;
    uint32_t ulHoraAtualizacaoVendedor;
    uint32_t ulDataAtualizacaoFormaPagto;
    uint32_t ulHoraAtualizacaoFormaPagto;
    uint32_t ulDataAtualizacaoCondicaoPagto;
    uint32_t ulHoraAtualizacaoCondicaoPagto;
    uint32_t ulDataAtualizacaoTabPrecos;
    uint32_t ulHoraAtualizacaoTabPrecos;
    uint32_t ulDataAtualizacaoProdServ;  // units of measure too
    uint32_t ulHoraAtualizacaoProdServ;
    uint32_t ulDataAtualizacaoECF;
    uint32_t ulHoraAtualizacaoECF;
    uint32_t ulDataAtualizacaoEstoque;
    uint32_t ulHoraAtualizacaoEstoque;
    uint32_t ulDataAtualizacaoControle;  // branches, users and messages
    uint32_t ulHoraAtualizacaoControle;
    uint32_t ulDataAtualizacaoBaseCentral;
    uint32_t ulHoraAtualizacaoBaseCentral;
    uint32_t ulDataUltimoMovimento;
    char cFiller[24];
};
static_assert(sizeof(_REG_CF_MONITORAMENTO_SINCRONIZACAOPS) == 112);

// Zero does not restrict.
struct _REG_CF_FILTRO_MONITORAMENTO_SINCRONIZACAOPS {
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroECF;
    char cFiller[16];
};
static_assert(sizeof(_REG_CF_FILTRO_MONITORAMENTO_SINCRONIZACAOPS) == 24);

struct _REG_CF_LISTA_MONITORAMENTO_SINCRONIZACAOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_MONITORAMENTO_SINCRONIZACAOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_MONITORAMENTO_SINCRONIZACAOPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_MONITORAMENTO_SINCRONIZACAOPS>
    : BlocosDeLista<_REG_CF_LISTA_MONITORAMENTO_SINCRONIZACAOPS> {};

class CCFDadosMonitoramentoSincronizacao : public CCFDadosReg<_REG_CF_MONITORAMENTO_SINCRONIZACAOPS> {
public:
    CF_CAMPO(PonteiroECF, ulPonteiroECF)
    CF_CAMPO(DataAtualizacaoCliente, ulDataAtualizacaoCliente)
    CF_CAMPO(HoraAtualizacaoCliente, ulHoraAtualizacaoCliente)
    CF_CAMPO(DataAtualizacaoVendedor, ulDataAtualizacaoVendedor)
    CF_CAMPO(HoraAtualizacaoVendedor, ulHoraAtualizacaoVendedor)
    CF_CAMPO(DataAtualizacaoFormaPagto, ulDataAtualizacaoFormaPagto)
    CF_CAMPO(HoraAtualizacaoFormaPagto, ulHoraAtualizacaoFormaPagto)
    CF_CAMPO(DataAtualizacaoCondicaoPagto, ulDataAtualizacaoCondicaoPagto)
    CF_CAMPO(HoraAtualizacaoCondicaoPagto, ulHoraAtualizacaoCondicaoPagto)
    CF_CAMPO(DataAtualizacaoTabPrecos, ulDataAtualizacaoTabPrecos)
    CF_CAMPO(HoraAtualizacaoTabPrecos, ulHoraAtualizacaoTabPrecos)
    CF_CAMPO(DataAtualizacaoProdServ, ulDataAtualizacaoProdServ)
    CF_CAMPO(HoraAtualizacaoProdServ, ulHoraAtualizacaoProdServ)
    CF_CAMPO(DataAtualizacaoECF, ulDataAtualizacaoECF)
    CF_CAMPO(HoraAtualizacaoECF, ulHoraAtualizacaoECF)
    CF_CAMPO(DataAtualizacaoEstoque, ulDataAtualizacaoEstoque)
    CF_CAMPO(HoraAtualizacaoEstoque, ulHoraAtualizacaoEstoque)
    CF_CAMPO(DataAtualizacaoControle, ulDataAtualizacaoControle)
    CF_CAMPO(HoraAtualizacaoControle, ulHoraAtualizacaoControle)
    CF_CAMPO(DataAtualizacaoBaseCentral, ulDataAtualizacaoBaseCentral)
    CF_CAMPO(HoraAtualizacaoBaseCentral, ulHoraAtualizacaoBaseCentral)
    CF_CAMPO(DataUltimoMovimento, ulDataUltimoMovimento)
};
