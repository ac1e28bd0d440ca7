#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/mestre/CFDadosTrocaOperadorPagto.h"

#pragma pack(push, 4)

// A cashier's hand-over, with the totals of that day at that printer.
struct _REG_CF_TROCA_OPERADORPS {
    CURRENCY vGrandeTotal;
    CURRENCY vVendaBrutaAtual;
    CURRENCY vVendaLiquidaAtual;
    CURRENCY vSuprimento;
    CURRENCY vSangria;
    CURRENCY vTroco;
    uint64_t ulChaveComposta;  // given by the service; 0 in a new record
    uint32_t ulNumeroCOO;
    uint32_t ulPonteiroECF;
    uint32_t ulPonteiroUsuarioAnterior;
    uint32_t ulPonteiroUsuarioAtual;
    uint32_t ulDataTroca;
    uint32_t ulHoraTroca;
    uint16_t usQtdFormasPagto;
    uint8_t cIntegradoBaseCentral;
    char cFiller[37];
    _REG_CF_TROCA_OPERADOR_PAGTOPS* pregPagamentos;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_TROCA_OPERADORPS) == 136);

// Zero does not restrict.
struct _REG_CF_FILTRO_TROCA_OPERADORPS {
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroECF;
    uint32_t ulDataTreeViewInicial;  // 0: the start of the viewing period, or else January 2012
    uint32_t ulDataTreeViewFinal;    // 0: the end of the viewing period, or else no upper limit
    uint8_t cApenasBaseLocal;        // only what the central base still lacks
    char cFiller[23];
};
static_assert(sizeof(_REG_CF_FILTRO_TROCA_OPERADORPS) == 40);

struct _REG_CF_LISTA_TROCA_OPERADORPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_TROCA_OPERADORPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_TROCA_OPERADORPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_TROCA_OPERADORPS> {
    using R = _REG_CF_TROCA_OPERADORPS;
    static constexpr std::tuple lista{Filhos{&R::usQtdFormasPagto, &R::pregPagamentos}};
};

template <>
struct Blocos<_REG_CF_LISTA_TROCA_OPERADORPS> : BlocosDeLista<_REG_CF_LISTA_TROCA_OPERADORPS> {};

class CCFDadosTrocaOperador : public CCFDadosComBlocos<CCFDadosTrocaOperador, _REG_CF_TROCA_OPERADORPS> {
public:
    CF_OBJETO(CCFDadosTrocaOperador)
    CF_CAMPO(GrandeTotal, vGrandeTotal)
    CF_CAMPO(VendaBrutaAtual, vVendaBrutaAtual)
    CF_CAMPO(VendaLiquidaAtual, vVendaLiquidaAtual)
    CF_CAMPO(Suprimento, vSuprimento)
    CF_CAMPO(Sangria, vSangria)
    CF_CAMPO(Troco, vTroco)
    CF_CAMPO(ChaveComposta, ulChaveComposta)
    CF_CAMPO(NumeroCOO, ulNumeroCOO)
    CF_CAMPO(PonteiroECF, ulPonteiroECF)
    CF_CAMPO(PonteiroUsuarioAnterior, ulPonteiroUsuarioAnterior)
    CF_CAMPO(PonteiroUsuarioAtual, ulPonteiroUsuarioAtual)
    CF_CAMPO(DataTroca, ulDataTroca)
    CF_CAMPO(HoraTroca, ulHoraTroca)
    CF_CAMPO(IntegradoBaseCentral, cIntegradoBaseCentral)
    CF_LISTA(FormaPagto, CCFDadosTrocaOperadorPagto)

    static constexpr std::tuple membros{Membro{&Dados::m_FormaPagto, &Registro::pregPagamentos}};
};
