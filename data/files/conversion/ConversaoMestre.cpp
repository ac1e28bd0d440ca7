// The master files, layouts 1 to 8.

#include "data/files/conversion/PassosConversao.h"

const FamiliaConversao kConversaoMestre{FamiliaVersao::Mestre, {}};
