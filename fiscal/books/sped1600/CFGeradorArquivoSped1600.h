#pragma once

#include <string>

#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "fiscal/paf/CFGeradorArquivo.h"

// The card sales of a branch's period per card administrator, in the layout of SPED Fiscal: 0000, a 0150 for each
// administrator, then its 1600. No blocks, counts or signature. The invoices come from the ERP, so it needs a
// connection to the server. After a failure an earlier file stays as it was.
class CCFGeradorArquivoSped1600 : public CCFGeradorArquivo {
public:
    // The profile and purpose are written into 0000; the report number is not used.
    bool GerarArquivo(const _REG_CF_PARAMETROS_COTEPE_0908PS& parametros);

    // "SPED_1600_" and the period of the last generation (PeriodoDoNome), in the electronic files' folder; before
    // any, of the current month.
    std::string GetNomeArquivo() override;

private:
    uint32_t m_dataInicial = 0;
    uint32_t m_dataFinal = 0;
};
