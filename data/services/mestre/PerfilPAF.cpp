#include "data/services/mestre/PerfilPAF.h"

#include "base/text/CampoTexto.h"
#include "data/files/records/RegMestre.h"
#include "data/records/mestre/PadraoPAF.h"

void InicializaPerfilPAF(std::string_view estado, REG_CF_MESTRE_FILIAL& reg) {
    GravaCampo(reg.szUFFilial, estado);
    PadraoPAF::Aplica(estado, reg);
}
