#pragma once

#include "base/CFDadosReg.h"

// The ERP's code for the origin of a document.
namespace OperacaoTalvo {
enum : uint8_t {
    CupomFiscal = 55,  // also an invoice or NFC-e that was made from one
    MapaResumo = 56,
    NotaAvulsa = 57,
};
}

// What was done with the document.
namespace OperacaoIntegracaoECF {
enum : uint8_t { NotaFiscal = 1, MapaResumo = 2, CupomFiscal = 3, NFCe = 4 };
}

#pragma pack(push, 4)

// A document that was handed to the ERP, and the reference by which the ERP knows it.
struct _REG_CF_INTEGRACAO_TALVOPS {
    uint64_t ulChaveCompostaECF;  // the coupon or daily summary
    uint32_t ulDataIntegracao;
    uint32_t ulHoraIntegracao;
    uint32_t ulPosicaoTalvo;         // of this record in its monthly file
    uint16_t usMesAnoTalvo;          // the serial number of that month
    uint8_t cOperacaoTalvo;          // OperacaoTalvo
    uint8_t cOperacaoIntegracaoECF;  // OperacaoIntegracaoECF
    char cFiller[24];
};
static_assert(sizeof(_REG_CF_INTEGRACAO_TALVOPS) == 48);

#pragma pack(pop)

class CCFDadosIntegracaoTalvo : public CCFDadosReg<_REG_CF_INTEGRACAO_TALVOPS> {
public:
    CF_CAMPO(ChaveCompostaECF, ulChaveCompostaECF)
    CF_CAMPO(DataIntegracao, ulDataIntegracao)
    CF_CAMPO(HoraIntegracao, ulHoraIntegracao)
    CF_CAMPO(PosicaoTalvo, ulPosicaoTalvo)
    CF_CAMPO(MesAnoTalvo, usMesAnoTalvo)
    CF_CAMPO(OperacaoTalvo, cOperacaoTalvo)
    CF_CAMPO(OperacaoIntegracaoECF, cOperacaoIntegracaoECF)
};
