// The tables that the ERP feeds, layouts 1 to 9.

#include "data/files/conversion/PassosConversao.h"

const FamiliaConversao kConversaoConexaoTalvo{FamiliaVersao::ConexaoTalvo, {}};
