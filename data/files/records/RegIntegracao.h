#pragma once

// Documents that were handed to the ERP.

#include "data/files/records/RegistroGravado.h"

// CFITGyyyymm.DAT. The ERP names a document back by position, month and operation.
struct REG_CF_INTEGRACAO_TALVO {
    uint64_t ulChaveCompostaECF;  // the coupon or daily summary
    uint32_t ulDataIntegracao;
    uint32_t ulHoraIntegracao;
    uint32_t ulPosicaoTalvo;  // this record's own number
    uint16_t usMesAnoTalvo;   // the serial number of the file's month
    uint8_t cOperacaoTalvo;
    uint8_t cOperacaoIntegracaoECF;
    uint8_t ucExcluido;
    uint8_t cReservado[7];
};
static_assert(RegistroGravado<REG_CF_INTEGRACAO_TALVO, 32>);
static_assert(offsetof(REG_CF_INTEGRACAO_TALVO, ucExcluido) == 24);
