#pragma once

#include <string>

#include "fiscal/paf/CFGeradorArquivo.h"

// What the SEF II file covers: a branch and its movement dates.
struct REG_CF_FILTRO_SEF {
    uint32_t ulPonteiroFilial = 0;
    uint32_t ulDataInicial = 0;  // yyyymmdd
    uint32_t ulDataFinal = 0;
};

// "SEFIIPE.txt", the SEF II file of Pernambuco for one branch and period: 0000, then the sales of the manual-sale and
// coupon screens as consumer notes (C550 with their C560 items), then the printers' coupons (C600, C605 for the
// services, C610 items with a C615 each when there are services). No counts and no signature. The Ato COTEPE data
// come from the ERP, so it needs a connection to the server. After a failure an earlier file stays as it was.
class CCFGeradorArquivoSEFIIPE : public CCFGeradorArquivo {
public:
    bool GerarArquivo(const REG_CF_FILTRO_SEF& filtro);

    std::string GetNomeArquivo() override;
};
