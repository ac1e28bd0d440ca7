#include "check/CFCheckFamilias.h"

#include "base/Codigos.h"
#include "check/CFCheckValoresMestre.h"
#include "data/records/mestre/RegistrosManutencao.h"

namespace {

// Master, ERP connection, pre-sales and DAVs, integration, replication, daily summary.
constexpr FamiliaCheck kFamilias[] = {
    {CriaCheck<CCFCheckValoresMestre>, TipoMensagem::Aviso},
};

}  // namespace

std::span<const FamiliaCheck> FamiliasCheckValores() {
    return kFamilias;
}

// TipoExecucaoCheck::Completa checks each month's values, with text faults as errors; SemValoresCampos compares each
// coupon's totals with its items. Until a month's check exists for a type, its runs fail with E_UNEXPECTED.
const FamiliaCheck* FamiliaCheckCupomMes(uint8_t /*tipoExecucao*/) {
    return nullptr;
}
