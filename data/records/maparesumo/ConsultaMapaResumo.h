#pragma once

#include "data/records/maparesumo/CFDadosMapaResumo.h"

// Bits of a filter: a summary passes when at least one of the chosen integrations is still to be made.
namespace IntegracaoPendenteMapaResumo {
enum : uint32_t { BaseCentral = 1, Fiscal = 2, Contabil = 4, Financeiro = 8, Estoque = 16 };
}

// Which lists of a summary are read, as a set of bits.
namespace LeituraMapaResumo {
enum : uint16_t {
    Cabecalho = 0x0001,  // always read
    Totalizadores = 0x0002,
    Contadores = 0x0004,
    Completa = 0xFFFF,
};
}

#pragma pack(push, 4)

// A field that is 0 does not restrict. The search covers the movement days that lie in both periods.
struct _REG_CF_FILTRO_MAPA_RESUMOPS {
    uint64_t ulChaveInicial;
    uint64_t ulChaveFinal;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroECF;
    uint32_t ulDataInicial;
    uint32_t ulDataFinal;
    uint32_t ulDataTreeViewInicial;
    uint32_t ulDataTreeViewFinal;
    uint32_t ulCRZ;
    uint32_t ulIntegracaoPendente;  // IntegracaoPendenteMapaResumo
    char cFiller[16];
};
static_assert(sizeof(_REG_CF_FILTRO_MAPA_RESUMOPS) == 64);

struct _REG_CF_LISTA_MAPA_RESUMOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_MAPA_RESUMOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_MAPA_RESUMOPS) == 24);

#pragma pack(pop)

// Every summary of one printer, of whatever day: a filter without dates would stop at the company's viewing period,
// which must not hide from the tax office what the printer did.
constexpr _REG_CF_FILTRO_MAPA_RESUMOPS FiltroTodosMapasECF(uint32_t ponteiroFilial, uint32_t ponteiroECF,
                                                          uint32_t crz = 0) {
    return {.ulPonteiroFilial = ponteiroFilial,
            .ulPonteiroECF = ponteiroECF,
            .ulDataInicial = 1,
            .ulDataFinal = UINT32_MAX,
            .ulCRZ = crz};
}

template <>
struct Blocos<_REG_CF_LISTA_MAPA_RESUMOPS> : BlocosDeLista<_REG_CF_LISTA_MAPA_RESUMOPS> {};
