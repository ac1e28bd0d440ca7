/*
 * Lays out five one-byte verdicts of a credit check in a 64-byte record and gives them a class
 * with one DF_CAMPO each.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

// The verdicts of a sale's credit check, each 0 or 1.
struct REG_DFCF_LIMITE_CREDITO_V08 {
    uint8_t FaturaUltrapassaCredito;
    uint8_t TitulosVencidosUltrapassamCredito;
    uint8_t VlrDocumentoInferiorAoVlrMinimo;
    uint8_t VendaBloqueada;
    uint8_t MaiorAtrasoSuperiorAoLimiteDiasAtraso;
    // The flags take bytes 0 to 4, so 59 reserved bytes complete the 64.
    char Reservado[59];
};
static_assert(sizeof(REG_DFCF_LIMITE_CREDITO_V08) == 64);

class CCFDFDadosLimiteCredito : public CCFDadosReg<REG_DFCF_LIMITE_CREDITO_V08> {
public:
    DF_CAMPO(FaturaUltrapassaCredito)
    DF_CAMPO(TitulosVencidosUltrapassamCredito)
    DF_CAMPO(VlrDocumentoInferiorAoVlrMinimo)
    DF_CAMPO(VendaBloqueada)
    DF_CAMPO(MaiorAtrasoSuperiorAoLimiteDiasAtraso)
};
