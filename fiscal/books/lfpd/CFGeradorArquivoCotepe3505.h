#pragma once

#include <string>

#include "fiscal/paf/CFGeradorArquivo.h"

// The digital tax books of one branch (LFPD, Ato COTEPE/ICMS 35/05, as the Distrito Federal receives them) for a
// period of movement dates: "AtoCotepe3505.txt", unsigned. It needs a connection to the server, since the invoices, the
// natures and the branch's settings come from the ERP. After a failure there is no new file, and an earlier one stays
// as it was.
class CCFGeradorArquivoCotepe3505 : public CCFGeradorArquivo {
public:
    bool GerarArquivo(uint32_t ponteiroFilial, uint32_t dataInicial, uint32_t dataFinal);

    std::string GetNomeArquivo() override;
};
