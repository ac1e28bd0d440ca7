#pragma once

#include <string_view>

#include "data/records/CFArray.h"
#include "data/records/mestre/CFDadosImpressora.h"

// The machine's setting, in the system's key, that names the file in which the print service lists its queues, for a
// service that keeps it elsewhere than /etc/printcap.
inline constexpr std::string_view kValorArquivoImpressoras = "ArquivoImpressoras";

// The office printers installed on this machine.
class CCFImpressoras {
public:
    static void GetImpressoras(CCFArray<CCFDadosImpressora>* lista);
};
