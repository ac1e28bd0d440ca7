#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The ERP keys that together identify a batch.
struct _REG_CF_KEY_LOTE_ESTOQUEPS {
    uint32_t ulPonteiroTalvoLocal;
    uint32_t ulPonteiroTalvoForLote;
    uint32_t ulPonteiroTalvoLote;
    uint32_t ulPonteiroTalvoVolume;
    uint32_t ulPonteiroTalvoControleFCI;
    char cFiller[20];
};
static_assert(sizeof(_REG_CF_KEY_LOTE_ESTOQUEPS) == 40);

#pragma pack(pop)

class CCFDadosKeyLoteEstoque : public CCFDadosReg<_REG_CF_KEY_LOTE_ESTOQUEPS> {
public:
    CF_CAMPO(PonteiroTalvoLocal, ulPonteiroTalvoLocal)
    CF_CAMPO(PonteiroTalvoForLote, ulPonteiroTalvoForLote)
    CF_CAMPO(PonteiroTalvoLote, ulPonteiroTalvoLote)
    CF_CAMPO(PonteiroTalvoVolume, ulPonteiroTalvoVolume)
    CF_CAMPO(PonteiroTalvoControleFCI, ulPonteiroTalvoControleFCI)
};
