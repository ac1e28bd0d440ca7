#pragma once

#include <string>

#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "fiscal/paf/CFGeradorArquivo.h"

// The totals of the record-1600 file as an import file for the KR products: one line per card administrator,
// "branch","mm/yyyy","CNPJ","credit","debit". Only the branch and the period of the parameters are used. After a
// failure an earlier file stays as it was.
class CCFGeradorArquivoSpedKRFiscal : public CCFGeradorArquivo {
public:
    bool GerarArquivo(const _REG_CF_PARAMETROS_COTEPE_0908PS& parametros);

    // "SPED_1600_FORMATO_KR_" and the period of the last generation (PeriodoDoNome), in the electronic files' folder;
    // before any, of the current month.
    std::string GetNomeArquivo() override;

    // What joins the quoted fields of a line.
    static constexpr char GetSeparador() { return ','; }

private:
    uint32_t m_dataInicial = 0;
    uint32_t m_dataFinal = 0;
};
