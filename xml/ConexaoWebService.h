#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/access/CFBaseParaRotinas.h"

// Hands a signed document to the tax office's web service, through the outside component PXWEBSV.
class CConexaoWebService : public CCFBaseParaRotinas {
public:
    // A negative result means that nothing was delivered. Any other says nothing of the verdict, which is in the
    // receipt that *resposta holds, if one came. What the component complains of is left in the connection's last
    // error.
    HRESULT EnviarArquivo(std::string_view endereco, std::span<const uint8_t> documento,
                          std::vector<uint8_t>* resposta);
};
