#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/cadastro/CFDadosCondicaoPagtoParcela.h"

// What a payment condition does to the total; any other value is neither.
namespace TipoDescAcresc {
enum : uint8_t { Desconto = 1, Acrescimo = 2 };
}

// Whether a surcharge is a plain percentage of the amount or monthly interest.
namespace TipoAcrescimo {
enum : uint8_t { Percentual = 1, Juros = 2 };
}

namespace TipoJuros {
enum : uint8_t { Simples = 1, Compostos = 2 };
}

// The period over which interest runs, in months of 30 days.
namespace TipoAmortizacao {
enum : uint8_t {
    UltimaParcela = 1,  // the days of the last instalment
    PorParcela = 2,     // simple interest: the average of the days; compound: equal instalments
};
}

#pragma pack(push, 4)

// When a sale is paid: its instalments, and the discount or surcharge that goes with them.
struct _REG_CF_CONDICAO_PAGAMENTOPS {
    CURRENCY vPercentualDescAcresc;  // for interest, the monthly rate
    uint32_t ulPonteiroCondicaoPagto;
    uint32_t ulPonteiroTalvoCondicaoPagto;
    uint32_t ulDataValidade;  // last valid day; 0: no limit
    uint32_t ulNumeroParcelas;
    char szCodigo[12];
    char szNome[52];
    uint8_t cTipoVistaPrazo;   // the ERP's code, carried unchanged
    uint8_t cTipoDescAcresc;   // TipoDescAcresc
    uint8_t cAbaterEntrada;    // the down payment bears no surcharge
    uint8_t cTipoAcrescimo;    // TipoAcrescimo
    uint8_t cTipoJuros;        // TipoJuros
    uint8_t cTipoAmortizacao;  // TipoAmortizacao
    uint8_t cPossuiEntrada;    // the first instalment is a down payment, and numbering starts at 0
    char cFiller[41];
    _REG_CF_CONDICAO_PAGAMENTO_PARCELASPS* pListaParcelas;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_CONDICAO_PAGAMENTOPS) == 152);

// Zero or empty does not restrict. Deleted conditions never pass.
struct _REG_CF_FILTRO_CONDICAO_PAGAMENTOPS {
    uint32_t ulPonteiroFormaPagto;  // despite its name, the position of the condition
    uint32_t ulPonteiroTalvoCondicaoPagto;
    uint32_t ulNumeroParcelas;
    char szCodigo[12];        // equal, ignoring case
    char szNome[52];          // contains all these words
    uint8_t cSomenteValidos;  // leave out the expired
    char cFiller[27];
};
static_assert(sizeof(_REG_CF_FILTRO_CONDICAO_PAGAMENTOPS) == 104);

struct _REG_CF_LISTA_CONDICAO_PAGAMENTOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_CONDICAO_PAGAMENTOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_CONDICAO_PAGAMENTOPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_CONDICAO_PAGAMENTOPS> {
    using R = _REG_CF_CONDICAO_PAGAMENTOPS;
    static constexpr std::tuple lista{Filhos{&R::ulNumeroParcelas, &R::pListaParcelas}};
};

template <>
struct Blocos<_REG_CF_LISTA_CONDICAO_PAGAMENTOPS> : BlocosDeLista<_REG_CF_LISTA_CONDICAO_PAGAMENTOPS> {};

class CCFDadosCondicaoPagto : public CCFDadosComBlocos<CCFDadosCondicaoPagto, _REG_CF_CONDICAO_PAGAMENTOPS> {
public:
    CF_OBJETO(CCFDadosCondicaoPagto)
    CF_CAMPO(PercentualDescAcresc, vPercentualDescAcresc)
    CF_CAMPO(PonteiroCondicaoPagto, ulPonteiroCondicaoPagto)
    CF_CAMPO(PonteiroTalvoCondicaoPagto, ulPonteiroTalvoCondicaoPagto)
    CF_CAMPO(DataValidade, ulDataValidade)
    CF_CAMPO_TEXTO(Codigo, szCodigo)
    CF_CAMPO_TEXTO(Nome, szNome)
    CF_CAMPO(TipoVistaPrazo, cTipoVistaPrazo)
    CF_CAMPO(TipoDescAcresc, cTipoDescAcresc)
    CF_CAMPO(AbaterEntrada, cAbaterEntrada)
    CF_CAMPO(TipoAcrescimo, cTipoAcrescimo)
    CF_CAMPO(TipoJuros, cTipoJuros)
    CF_CAMPO(TipoAmortizacao, cTipoAmortizacao)
    CF_CAMPO(PossuiEntrada, cPossuiEntrada)
    CF_LISTA(Parcela, CCFDadosCondicaoPagtoParcela)

    static constexpr std::tuple membros{Membro{&Dados::m_Parcela, &Registro::pListaParcelas}};
};
