#pragma once

#include <string>

#include "base/dates/CFDataEx.h"

// Names the files that are made from a printer's memories.
class CCFControlePathECF {
public:
    enum class ETipoArquivo : int32_t {
        TDM = 0,
        MFBinario = 1,
        MFCotepe = 2,
        MFEspelho = 3,
        MFDBinario = 4,
        MFDCotepe = 5,
        MFDEspelho = 6,
    };

    explicit CCFControlePathECF(std::string pasta) : m_pasta(std::move(pasta)) {}

    // The folder alone for any other kind. Empty when the serial number would lead out of the folder.
    std::string GetPath(ETipoArquivo tipo) const;

    // The caller fills these two from the printer.
    std::string m_numeroSerie;
    CCFDataEx m_dataHora;
    std::string m_pasta;
};
