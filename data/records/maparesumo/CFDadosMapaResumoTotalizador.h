#pragma once

#include "base/CFDadosReg.h"
#include "base/Codigos.h"

// Whether the codes of exemption, non-incidence and substitution carry the sequence number ("I2") or always 1 ("I1").
enum class NumeracaoTotalizador { PelaSequencia, Fixa };

#pragma pack(push, 4)

struct _REG_CF_MAPA_RESUMO_TOTALIZADORPS {
    CURRENCY vValor;
    CURRENCY vAliquota;    // per cent; 0 for a totaliser without a rate
    uint8_t ucSequencia;   // from 1 within its own list, in the printer's order
    uint8_t ucTipo;        // TipoTotalizador
    char szDescricao[20];  // only of a non-fiscal totaliser
    char cFiller[18];
};
static_assert(sizeof(_REG_CF_MAPA_RESUMO_TOTALIZADORPS) == 56);

#pragma pack(pop)

class CCFDadosMapaResumoTotalizador : public CCFDadosReg<_REG_CF_MAPA_RESUMO_TOTALIZADORPS> {
public:
    CF_CAMPO(Valor, vValor)
    CF_CAMPO(Aliquota, vAliquota)
    CF_CAMPO(Sequencia, ucSequencia)
    CF_CAMPO(Tipo, ucTipo)
    CF_CAMPO_TEXTO(Descricao, szDescricao)

    // The code by which the tax files know it: "01T1800", "I1", "Can-T". Empty for a kind that names no totaliser.
    std::string Codigo(NumeracaoTotalizador numeracao) const;
};
