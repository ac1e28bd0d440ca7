#pragma once

#include "base/CFDadosReg.h"

// A summary lists only OperacaoNaoFiscal, AliquotaICMS and AliquotaISSQN; the others are fixed fields of its record.
namespace TipoTotalizador {
enum : uint8_t {
    Indefinido = 1,
    OperacaoNaoFiscal = 2,
    DescontoNaoFiscal = 3,
    AcrescimoNaoFiscal = 4,
    CancelamentoNaoFiscal = 5,
    AliquotaICMS = 6,
    IsencaoICMS = 7,
    NaoIncidenciaICMS = 8,
    SubstituicaoICMS = 9,
    DescontoICMS = 10,
    AcrescimoICMS = 11,
    CancelamentoICMS = 12,
    AliquotaISSQN = 13,
    IsencaoISSQN = 14,
    NaoIncidenciaISSQN = 15,
    SubstituicaoISSQN = 16,
    DescontoISSQN = 17,
    AcrescimoISSQN = 18,
    CancelamentoISSQN = 19,
};
}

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
