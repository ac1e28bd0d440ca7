/*
 * Gives each report a filter type of its own: a packed record of 32-bit choices, in two cases with
 * byte flags, and a class with accessors over it. None of the records defined here holds a
 * pointer, so each is complete in itself. Four filters share one layout through FiltroRelPorECF
 * and one class template. The last class wraps a record that comes from ConsultaMapaResumo.h.
 */
#pragma once

// The filters of the reports. A field that is 0 does not restrict, and a pair of bounds includes both ends.

#include "base/CFDadosReg.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"

#pragma pack(push, 4)

// Coupons issued, and payments per coupon.
struct _REG_CF_FILTRO_REL_CUPONS_EMITIDOSPS {
    // With the final day left at 0, the range runs from this day on. The same day in both fields
    // selects that one day.
    uint32_t ulDataMovimentacaoInicial;
    uint32_t ulDataMovimentacaoFinal;
    // From 100 to 150 takes in 51 numbers, since both ends count.
    uint32_t ulNumeroCOOInicial;
    uint32_t ulNumeroCOOFinal;
    uint32_t ulPonteiroEmissorECF;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroVendedor;
    uint32_t ulPonteiroCliente;
    uint32_t ulPonteiroProduto;
    uint32_t ulPonteiroServico;
    uint32_t ulPonteiroClasseProduto;
    uint32_t ulPonteiroClasseServico;
    uint32_t ulPonteiroTabPrecoProduto;
    uint32_t ulPonteiroTabPrecoServico;
    uint8_t cApresentarCuponsCancelados;  // no report reads it
    uint8_t cApresentarItensCancelados;   // no report reads it
    // Take a coupon with the chosen product at 10.00 and another item at 5.00. With the flag set
    // it counts as 10.00, without it as 15.00.
    uint8_t cDesconsiderarDemaisItens;    // count only the items of the chosen product, service or classes
    char cFiller[37];
};
// Fourteen numbers of 4 bytes, three flags and 37 bytes of filler.
static_assert(sizeof(_REG_CF_FILTRO_REL_CUPONS_EMITIDOSPS) == 96);

// The one layout of the filters that choose only printers and days.
struct FiltroRelPorECF {
    // A field added here reaches all four filters below at once. It must come out of cFiller to
    // keep the 40 bytes.
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroECF;
    uint32_t ulDataInicial;
    uint32_t ulDataFinal;
    char cFiller[24];
};
static_assert(sizeof(FiltroRelPorECF) == 40);

// Separate types and not aliases, so that the filter of one report cannot be passed by mistake
// where that of another is expected.
struct _REG_CF_FILTRO_REL_LOG_COOPS : FiltroRelPorECF {};
struct _REG_CF_FILTRO_REL_TOTALIZADORESPS : FiltroRelPorECF {};
struct _REG_CF_FILTRO_REL_TROCA_OPERADORPS : FiltroRelPorECF {};
struct _REG_CF_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS : FiltroRelPorECF {};
// The derived records add no member and so must keep the size of their base. These checks fail as
// soon as one of them gains a field.
static_assert(sizeof(_REG_CF_FILTRO_REL_LOG_COOPS) == 40 && sizeof(_REG_CF_FILTRO_REL_TOTALIZADORESPS) == 40);
static_assert(sizeof(_REG_CF_FILTRO_REL_TROCA_OPERADORPS) == 40 &&
              sizeof(_REG_CF_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS) == 40);

struct _REG_CF_FILTRO_REL_TOTAL_VENDASPS {
    // The first four fields match FiltroRelPorECF in order and type, but this record does not
    // derive from it. A change there does not carry over to here.
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroECF;
    uint32_t ulDataInicial;
    uint32_t ulDataFinal;
    uint32_t ulPonteiroVendedor;
    uint32_t ulPonteiroProduto;
    uint32_t ulPonteiroServico;
    uint32_t ulPonteiroClasseProduto;
    uint32_t ulPonteiroClasseServico;
    uint8_t ucDesconsiderarDemaisItens;  // count only the items of the chosen product, service or classes
    char cFiller[27];
};
// Nine numbers of 4 bytes, one flag and 27 bytes of filler.
static_assert(sizeof(_REG_CF_FILTRO_REL_TOTAL_VENDASPS) == 64);

struct _REG_CF_FILTRO_REL_TRANSACOES_TEFPS {
    uint32_t ulDataMovimentacaoInicial;
    uint32_t ulDataMovimentacaoFinal;
    uint32_t ulPonteiroEmissorECF;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroVendedor;
    uint32_t ulPonteiroCliente;
    uint32_t ulPonteiroFormaPagto;
    char cFiller[28];
};
// Seven numbers of 4 bytes and 28 bytes of filler.
static_assert(sizeof(_REG_CF_FILTRO_REL_TRANSACOES_TEFPS) == 56);

#pragma pack(pop)

class CCFDadosFiltroRelCuponsEmitidos : public CCFDadosReg<_REG_CF_FILTRO_REL_CUPONS_EMITIDOSPS> {
public:
    CF_CAMPO(DataMovimentacaoInicial, ulDataMovimentacaoInicial)
    CF_CAMPO(DataMovimentacaoFinal, ulDataMovimentacaoFinal)
    CF_CAMPO(NumeroCOOInicial, ulNumeroCOOInicial)
    CF_CAMPO(NumeroCOOFinal, ulNumeroCOOFinal)
    CF_CAMPO(PonteiroEmissorECF, ulPonteiroEmissorECF)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroVendedor, ulPonteiroVendedor)
    CF_CAMPO(PonteiroCliente, ulPonteiroCliente)
    CF_CAMPO(PonteiroProduto, ulPonteiroProduto)
    CF_CAMPO(PonteiroServico, ulPonteiroServico)
    CF_CAMPO(PonteiroClasseProduto, ulPonteiroClasseProduto)
    CF_CAMPO(PonteiroClasseServico, ulPonteiroClasseServico)
    CF_CAMPO(PonteiroTabPrecoProduto, ulPonteiroTabPrecoProduto)
    CF_CAMPO(PonteiroTabPrecoServico, ulPonteiroTabPrecoServico)
    CF_CAMPO(ApresentarCuponsCancelados, cApresentarCuponsCancelados)
    CF_CAMPO(ApresentarItensCancelados, cApresentarItensCancelados)
    CF_CAMPO(DesconsiderarDemaisItens, cDesconsiderarDemaisItens)
};

// R must have the four field names of FiltroRelPorECF. The base class depends on R, so its members
// are not found by their bare names inside the template. The using declaration brings m_reg back
// into reach.
template <class R>
class CCFDadosFiltroRelPorECF : public CCFDadosReg<R> {
protected:
    using CCFDadosReg<R>::m_reg;

public:
    using Registro = R;

    // The printer field is ulPonteiroECF, but its accessors are named PonteiroEmissorECF, as in
    // the coupon filter.
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroEmissorECF, ulPonteiroECF)
    CF_CAMPO(DataInicial, ulDataInicial)
    CF_CAMPO(DataFinal, ulDataFinal)
};

// Real classes and not aliases of the template, so other headers can declare them by name without
// including this one.
class CCFDadosFiltroRelLogCOO : public CCFDadosFiltroRelPorECF<_REG_CF_FILTRO_REL_LOG_COOPS> {};
class CCFDadosFiltroRelTotalizadores : public CCFDadosFiltroRelPorECF<_REG_CF_FILTRO_REL_TOTALIZADORESPS> {};
class CCFDadosFiltroRelTrocaOperador : public CCFDadosFiltroRelPorECF<_REG_CF_FILTRO_REL_TROCA_OPERADORPS> {};
class CCFDadosFiltroRelTotalizadoresAliquotas
    : public CCFDadosFiltroRelPorECF<_REG_CF_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS> {};

// Written out in full because its record is not one of the FiltroRelPorECF family, although the
// first four accessors have the same names as in the template.
class CCFDadosFiltroRelTotalVendas : public CCFDadosReg<_REG_CF_FILTRO_REL_TOTAL_VENDASPS> {
public:
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroEmissorECF, ulPonteiroECF)
    CF_CAMPO(DataInicial, ulDataInicial)
    CF_CAMPO(DataFinal, ulDataFinal)
    CF_CAMPO(PonteiroVendedor, ulPonteiroVendedor)
    CF_CAMPO(PonteiroProduto, ulPonteiroProduto)
    CF_CAMPO(PonteiroServico, ulPonteiroServico)
    CF_CAMPO(PonteiroClasseProduto, ulPonteiroClasseProduto)
    CF_CAMPO(PonteiroClasseServico, ulPonteiroClasseServico)
    CF_CAMPO(DesconsiderarDemaisItens, ucDesconsiderarDemaisItens)
};

class CCFDadosFiltroRelTransacoesTEF : public CCFDadosReg<_REG_CF_FILTRO_REL_TRANSACOES_TEFPS> {
public:
    CF_CAMPO(DataMovimentacaoInicial, ulDataMovimentacaoInicial)
    CF_CAMPO(DataMovimentacaoFinal, ulDataMovimentacaoFinal)
    CF_CAMPO(PonteiroEmissorECF, ulPonteiroEmissorECF)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroVendedor, ulPonteiroVendedor)
    CF_CAMPO(PonteiroCliente, ulPonteiroCliente)
    CF_CAMPO(PonteiroFormaPagto, ulPonteiroFormaPagto)
};

// Only the accessors are defined here. The layout belongs to ConsultaMapaResumo.h, and a field
// renamed there must be renamed here too.
class CCFDadosFiltroRelMapaResumo : public CCFDadosReg<_REG_CF_FILTRO_MAPA_RESUMOPS> {
public:
    // Unlike in the other filters, the printer accessor here is PonteiroECF, so code written for
    // several filters cannot count on one name.
    CF_CAMPO(ChaveInicial, ulChaveInicial)
    CF_CAMPO(ChaveFinal, ulChaveFinal)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroECF, ulPonteiroECF)
    CF_CAMPO(DataInicial, ulDataInicial)
    CF_CAMPO(DataFinal, ulDataFinal)
    CF_CAMPO(DataTreeViewInicial, ulDataTreeViewInicial)
    CF_CAMPO(DataTreeViewFinal, ulDataTreeViewFinal)
    CF_CAMPO(IntegracaoPendente, ulIntegracaoPendente)
};
