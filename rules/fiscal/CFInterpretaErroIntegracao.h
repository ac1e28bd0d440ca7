#pragma once

#include <string>

#include "base/Tipos.h"

// Texts for the failures that the ERP reports.
class CCFInterpretaErroIntegracao {
public:
    // Why an invoice could not be generated.
    static std::string GetDescricaoErroFT(HRESULT hr);
    // From the ERP's message file; when that fails, a text that says why.
    static std::string GetTextoMensagemCE(NumeroMensagem codigo);
};
