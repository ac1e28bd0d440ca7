#pragma once

// Stored documents in the ERP's form. Each overwrites a record that has no blocks; what it has hung on the record is
// the caller's to free (CCFDonoERP), also after a failure.

#include "data/services/integracao/PonteirosTalvo.h"
#include "erp/records/intercambio/RegistrosMapaResumo.h"
#include "erp/records/intercambio/RegistrosPVDAV.h"

class CCFDadosCupom;
class CCFDadosMapaResumo;
class CCFDadosPVDAV;

// Without what comes from other documents: its integration record and the origin of its pre-sale.
HRESULT DadosToReg(const CCFDadosCupom& cupom, REG_DF_CUPOM_V09& reg, CPonteirosTalvo ponteiros);
// Without its integration record and its coupons.
HRESULT DadosToReg(const CCFDadosMapaResumo& mapa, REG_DFCF_MAPA_RESUMO_V09& reg, CPonteirosTalvo ponteiros);
// Without its cancelled items. A register without ERP counterpart, deleted or an expired price table, goes as 0.
void DadosToReg(const CCFDadosPVDAV& documento, REG_DF_PVDAV_V08& reg, CPonteirosTalvo ponteiros);
