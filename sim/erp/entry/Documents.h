#pragma once

#include "erp/records/intercambio/RegistrosCupom.h"
#include "sim/erp/entry/Call.h"

// What the entry points that take the shop's documents share.
namespace sim::erp {

// As the files write an amount.
inline Json Number(CURRENCY amount) {
    return static_cast<double>(amount) / 1_cy;
}

// The integration record by which the ERP knows a document.
inline Json Describe(const REG_DF_ORIGEM_INTEGRACAO& origin) {
    return {{"position", origin.PosicaoTalvo}, {"month", origin.MesAnoTalvo}, {"operation", origin.OperacaoTalvo}};
}

// Refuses a coupon that names what the company does not have.
void CheckCoupon(Call& call, const REG_DF_CUPOM_V09& coupon);

}  // namespace sim::erp
