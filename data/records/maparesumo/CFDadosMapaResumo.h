/*
 * Holds a fiscal printer's daily summary as a fixed record of totals, counters and integration
 * flags, followed by pointers to four arrays: three of totalisers, by tax kind, and one of
 * counters. Blocos ties the pointers to their counts, and membros ties the same pointers to the
 * list objects of CCFDadosMapaResumo. Callers reach the plain fields through the accessors and the
 * array entries through the lists or the GetRef methods. The totals are only stored here; nothing
 * in the record or the class computes one from another.
 */
#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/maparesumo/CFDadosMapaResumoTotalizador.h"

// The counters of a Z reduction.
namespace TipoContador {
// The kinds start at 1, so a zeroed counter record has no valid kind.
enum : uint8_t {
    GNF = 1,                    // non-fiscal operations
    NFC = 2,                    // cancelled non-fiscal operations
    CCF = 3,                    // fiscal coupons
    CFC = 4,                    // cancelled fiscal coupons
    GRG = 5,                    // management reports
    CFD = 6,                    // detail tapes
    CDC = 7,                    // credit or debit receipts
    NCN = 8,                    // such receipts that were not issued
    CCDC = 9,                   // such receipts that were cancelled
    // This kind and the next may occur several times in one summary. Three non-fiscal totalisers
    // give three entries with ucTipo 10, told apart only by their place in the list, so the order
    // must be kept.
    TotalizadorNaoFiscal = 10,  // one entry for each, in the printer's order
    RelatorioGerencial = 11,    // likewise
};
}

namespace OrigemMapaResumo {
// A zeroed record reads as Outra; ReducaoZ has to be set explicitly.
enum : uint8_t { Outra = 0, ReducaoZ = 1 };
}

#pragma pack(push, 4)

struct _REG_CF_MAPA_RESUMO_CONTADORPS {
    uint32_t ulValor;
    uint8_t ucTipo;  // TipoContador
    char cFiller[19];
};
static_assert(sizeof(_REG_CF_MAPA_RESUMO_CONTADORPS) == 24);

// The daily summary: one Z reduction of one fiscal printer. NF stands for non-fiscal operations.
struct _REG_CF_MAPA_RESUMOPS {
    uint64_t ulChaveCompostaMapaResumo;  // 0 until it is stored
    uint64_t ulChaveCompostaIntegracao;  // 0 until it is first handed to the ERP
    CURRENCY vVendaBruta;
    // Stored beside the gross sale, not derived on reading, so whoever changes a discount or a
    // cancellation must also set this. With a gross sale of 1000.00, discounts of 25.00 and
    // cancellations of 30.00 it is 945.00.
    CURRENCY vVendaLiquida;      // less the ICMS and ISSQN discounts and cancellations
    CURRENCY vTotalizadorGeral;  // the grand total after the reduction
    CURRENCY vTotalizadorIsencaoICMS;
    CURRENCY vTotalizadorIsencaoISSQN;
    CURRENCY vTotalizadorNaoIncidenciaICMS;
    CURRENCY vTotalizadorNaoIncidenciaISSQN;
    CURRENCY vTotalizadorSubstituicaoICMS;
    CURRENCY vTotalizadorSubstituicaoISSQN;
    CURRENCY vTotalizadorDescontoICMS;
    CURRENCY vTotalizadorDescontoISSQN;
    CURRENCY vTotalizadorDescontoNF;
    CURRENCY vTotalizadorAcrescimoICMS;
    CURRENCY vTotalizadorAcrescimoISSQN;
    CURRENCY vTotalizadorAcrescimoNF;
    CURRENCY vTotalizadorCancelamentoICMS;
    CURRENCY vTotalizadorCancelamentoISSQN;
    CURRENCY vTotalizadorCancelamentoNF;
    uint32_t ulPonteiroECF;
    uint32_t ulPonteiroFilial;
    // Kept apart from ulDataEmissao because a reduction may be issued on a later day than the one
    // it closes. The period of a summary filter is compared with this day.
    uint32_t ulDataMovimentacao;  // the day that the reduction closes
    uint32_t ulDataEmissao;
    uint32_t ulHoraEmissao;
    uint32_t ulCRO;
    // Comes round to 1 after 9999, so two values must not be compared with a plain less-than.
    // CRZPosterior(1, 9999) finds a distance of 1, which is under 5000, and so takes 1 as the
    // later.
    uint32_t ulCRZ;
    uint32_t ulCOOReducaoZ;
    uint32_t ulCOOInicial;
    uint32_t ulCOOFinal;
    // The length of the array behind the matching pointer below. A totaliser's ucSequencia is one
    // byte starting at 1, so a list can number only 255 entries although the count could go
    // higher.
    uint16_t usQtdTotalizadoresICMS;
    uint16_t usQtdTotalizadoresISSQN;
    uint16_t usQtdTotalizadoresNF;
    uint16_t usQtdContadores;
    uint8_t cModoReducao;           // TipoReducaoZ
    uint8_t cOrigem;                // OrigemMapaResumo
    // The five flags match the bits of IntegracaoPendenteMapaResumo: a filter of 6 (2 + 4) passes
    // a summary that still lacks the fiscal or the accounting integration.
    // _REG_CF_MAPA_RESUMO_STATUS_INTEGRACAOPS can change the other four flags, but has no field
    // for this one.
    uint8_t cIntegradoBaseCentral;  // the server has it
    uint8_t cIntegradoFiscal;
    uint8_t cIntegradoContabil;
    uint8_t cIntegradoFinanceiro;
    uint8_t cIntegradoEstoque;
    char cFiller[57];
    _REG_CF_MAPA_RESUMO_TOTALIZADORPS* pregListaTotalizadoresICMS;
    _REG_CF_MAPA_RESUMO_TOTALIZADORPS* pregListaTotalizadoresISSQN;
    _REG_CF_MAPA_RESUMO_TOTALIZADORPS* pregListaTotalizadoresNF;
    _REG_CF_MAPA_RESUMO_CONTADORPS* pregListaContadores;
};
// The fields up to cFiller take 272 bytes and four pointers of 8 bytes make 304. A new field has
// to take its bytes from cFiller to keep the total.
static_assert(sizeof(_REG_CF_MAPA_RESUMOPS) == 304);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_MAPA_RESUMOPS> {
    using R = _REG_CF_MAPA_RESUMOPS;
    // The three totaliser lists share the types of their counts and pointers, so a count paired
    // with the wrong list would still compile, and the ICMS array would then be walked with the
    // length of another.
    static constexpr std::tuple lista{Filhos{&R::usQtdTotalizadoresICMS, &R::pregListaTotalizadoresICMS},
                                      Filhos{&R::usQtdTotalizadoresISSQN, &R::pregListaTotalizadoresISSQN},
                                      Filhos{&R::usQtdTotalizadoresNF, &R::pregListaTotalizadoresNF},
                                      Filhos{&R::usQtdContadores, &R::pregListaContadores}};
};

class CCFDadosMapaResumoContador : public CCFDadosReg<_REG_CF_MAPA_RESUMO_CONTADORPS> {
public:
    CF_CAMPO(Valor, ulValor)
    CF_CAMPO(Tipo, ucTipo)
};

// The usQtd counts and the pointers have no CF_CAMPO, since the four lists stand for them.
class CCFDadosMapaResumo : public CCFDadosComBlocos<CCFDadosMapaResumo, _REG_CF_MAPA_RESUMOPS> {
public:
    CF_OBJETO(CCFDadosMapaResumo)
    CF_CAMPO(ChaveCompostaMapaResumo, ulChaveCompostaMapaResumo)
    CF_CAMPO(ChaveCompostaIntegracao, ulChaveCompostaIntegracao)
    CF_CAMPO(VendaBruta, vVendaBruta)
    CF_CAMPO(VendaLiquida, vVendaLiquida)
    CF_CAMPO(TotalizadorGeral, vTotalizadorGeral)
    CF_CAMPO(TotalizadorIsencaoICMS, vTotalizadorIsencaoICMS)
    CF_CAMPO(TotalizadorIsencaoISSQN, vTotalizadorIsencaoISSQN)
    CF_CAMPO(TotalizadorNaoIncidenciaICMS, vTotalizadorNaoIncidenciaICMS)
    CF_CAMPO(TotalizadorNaoIncidenciaISSQN, vTotalizadorNaoIncidenciaISSQN)
    CF_CAMPO(TotalizadorSubstituicaoICMS, vTotalizadorSubstituicaoICMS)
    CF_CAMPO(TotalizadorSubstituicaoISSQN, vTotalizadorSubstituicaoISSQN)
    CF_CAMPO(TotalizadorDescontoICMS, vTotalizadorDescontoICMS)
    CF_CAMPO(TotalizadorDescontoISSQN, vTotalizadorDescontoISSQN)
    CF_CAMPO(TotalizadorDescontoNF, vTotalizadorDescontoNF)
    CF_CAMPO(TotalizadorAcrescimoICMS, vTotalizadorAcrescimoICMS)
    CF_CAMPO(TotalizadorAcrescimoISSQN, vTotalizadorAcrescimoISSQN)
    CF_CAMPO(TotalizadorAcrescimoNF, vTotalizadorAcrescimoNF)
    CF_CAMPO(TotalizadorCancelamentoICMS, vTotalizadorCancelamentoICMS)
    CF_CAMPO(TotalizadorCancelamentoISSQN, vTotalizadorCancelamentoISSQN)
    CF_CAMPO(TotalizadorCancelamentoNF, vTotalizadorCancelamentoNF)
    CF_CAMPO(PonteiroECF, ulPonteiroECF)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(DataMovimentacao, ulDataMovimentacao)
    CF_CAMPO(DataEmissao, ulDataEmissao)
    CF_CAMPO(HoraEmissao, ulHoraEmissao)
    CF_CAMPO(CRO, ulCRO)
    CF_CAMPO(CRZ, ulCRZ)
    CF_CAMPO(COOReducaoZ, ulCOOReducaoZ)
    CF_CAMPO(COOInicial, ulCOOInicial)
    CF_CAMPO(COOFinal, ulCOOFinal)
    CF_CAMPO(ModoReducao, cModoReducao)
    CF_CAMPO(Origem, cOrigem)
    CF_CAMPO(IntegradoBaseCentral, cIntegradoBaseCentral)
    CF_CAMPO(IntegradoFiscal, cIntegradoFiscal)
    CF_CAMPO(IntegradoContabil, cIntegradoContabil)
    CF_CAMPO(IntegradoFinanceiro, cIntegradoFinanceiro)
    CF_CAMPO(IntegradoEstoque, cIntegradoEstoque)
    CF_LISTA(TotalizadorICMS, CCFDadosMapaResumoTotalizador)
    CF_LISTA(TotalizadorISSQN, CCFDadosMapaResumoTotalizador)
    CF_LISTA(TotalizadorNF, CCFDadosMapaResumoTotalizador)
    CF_LISTA(Contador, CCFDadosMapaResumoContador)

    CCFDadosMapaResumoTotalizador& GetRefTotalizadorICMS(int64_t indice) { return m_TotalizadorICMS[indice]; }
    // Returns the list's own object, so a change made through the reference changes this summary.
    // The index is passed on as it comes, and the caller must keep it within the list.
    CCFDadosMapaResumoTotalizador& GetRefTotalizadorISSQN(int64_t indice) { return m_TotalizadorISSQN[indice]; }
    CCFDadosMapaResumoTotalizador& GetRefTotalizadorNF(int64_t indice) { return m_TotalizadorNF[indice]; }
    // Finds a counter by its place in the list, not by its TipoContador; to get a given kind, go
    // through the list and compare Tipo.
    CCFDadosMapaResumoContador& GetRefContador(int64_t indice) { return m_Contador[indice]; }

    // The pointer is what this table has in common with Blocos, so both must name the same one for
    // a list. The three totaliser members have one type, and a mix-up between them would compile.
    static constexpr std::tuple membros{Membro{&Dados::m_TotalizadorICMS, &Registro::pregListaTotalizadoresICMS},
                                        Membro{&Dados::m_TotalizadorISSQN, &Registro::pregListaTotalizadoresISSQN},
                                        Membro{&Dados::m_TotalizadorNF, &Registro::pregListaTotalizadoresNF},
                                        Membro{&Dados::m_Contador, &Registro::pregListaContadores}};
};
