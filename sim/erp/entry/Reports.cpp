// The report session.

#include "sim/erp/entry/Call.h"

using namespace sim::erp;

// Called whenever the library is unloaded, whether a report was opened or not.
int32_t DFCF_RELATORIO_Finaliza(SessaoERP* session) {
    *session = nullptr;
    return Serve(__func__, nullptr, nullptr, [](Call&) {});
}
