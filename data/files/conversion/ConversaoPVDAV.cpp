// The pre-sale and DAV month files, layouts 1 to 3.

#include "data/files/conversion/PassosConversao.h"

const FamiliaConversao kConversaoPVDAV{FamiliaVersao::PVDAV, {}};
