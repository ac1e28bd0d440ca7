#pragma once

#include "data/access/CFBaseParaRotinas.h"

// Base of the data services. An object serves one connection, one call at a time.
class CServidor : public CCFBaseParaRotinas {
public:
    using CCFBaseParaRotinas::Inicializa;
    HRESULT Inicializa(const _REG_CF_INICIALIZAPS& registro);
};
