#include "check/CFCheckFamilias.h"

#include "base/Codigos.h"
#include "check/CFCheckRelacionamentosCupom.h"
#include "check/CFCheckValoresConexaoTalvo.h"
#include "check/CFCheckValoresCupom.h"
#include "check/CFCheckValoresDiversos.h"
#include "check/CFCheckValoresMestre.h"
#include "check/CFCheckValoresPVDAV.h"
#include "data/records/mestre/RegistrosManutencao.h"

namespace {

// Master, ERP connection, pre-sales and DAVs, integration, replication, daily summary.
constexpr FamiliaCheck kFamilias[] = {
    {CriaCheck<CCFCheckValoresMestre>, TipoMensagem::Aviso},
    {CriaCheck<CCFCheckValoresConexaoTalvo>, TipoMensagem::Aviso},
    {CriaCheck<CCFCheckValoresPVDAV>, TipoMensagem::Erro},
    {CriaCheck<CCFCheckValoresIntegracao>, TipoMensagem::Aviso},
    {CriaCheck<CCFCheckValoresReplicado>, TipoMensagem::Aviso},
    {CriaCheck<CCFCheckValoresMapaResumo>, TipoMensagem::Erro},
};

}  // namespace

std::span<const FamiliaCheck> FamiliasCheckValores() {
    return kFamilias;
}

// TipoExecucaoCheck::Completa checks each month's values, with text faults as errors; SemValoresCampos compares each
// coupon's totals with its items.
const FamiliaCheck* FamiliaCheckCupomMes(uint8_t tipoExecucao) {
    static constexpr FamiliaCheck kValores{CriaCheck<CCFCheckValoresCupom>, TipoMensagem::Erro};
    static constexpr FamiliaCheck kRelacionamentos{CriaCheck<CCFCheckRelacionamentosCupom>, TipoMensagem::Aviso};
    switch (tipoExecucao) {
        case TipoExecucaoCheck::Completa: return &kValores;
        case TipoExecucaoCheck::SemValoresCampos: return &kRelacionamentos;
        default: return nullptr;
    }
}
