#pragma once

#include <string>
#include <string_view>

#include "data/access/CFBaseParaRotinas.h"

// Base of every class that writes a text file for the tax office or for another system.
class CCFGeradorArquivo : public CCFBaseParaRotinas {
public:
    // The full path of the file that the generator writes.
    virtual std::string GetNomeArquivo() = 0;

    static std::string NewLine() { return "\r\n"; }

    // Both cut instead of rounding, and read a text without digits as 0. RecuperaValor skips commas; without a decimal
    // point, the last `decimais` digits are the fraction.
    static int64_t RecuperaNumero(std::string_view texto);
    static CURRENCY RecuperaValor(std::string_view texto, bool comPontoDecimal, int decimais);
};
