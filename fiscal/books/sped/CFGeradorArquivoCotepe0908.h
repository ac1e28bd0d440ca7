#pragma once

#include <string>
#include <vector>

#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "fiscal/paf/CFGeradorArquivo.h"

// The signed SPED Fiscal file (EFD ICMS/IPI, Ato COTEPE/ICMS 09/08) of one branch and period. It needs a connection to
// the server, since invoices, stock and the accountant come from the ERP. After a failure there is no new file.
class CCFGeradorArquivoCotepe0908 : public CCFGeradorArquivo {
public:
    struct REG_PARAMETROS {
        uint32_t ulPonteiroFilial = 0;
        uint32_t ulDataInicial = 0;
        uint32_t ulDataFinal = 0;
        uint8_t ucPerfil = 0;             // PerfilCotepe0908: A declares each sale, B each day's sums
        uint8_t ucFinalidadeArquivo = 0;  // FinalidadeCotepe0908
    };

    // Fails for a branch without an accountant.
    bool GerarArquivo(const REG_PARAMETROS& parametros);

    // Only the fiscal printers' sales, with their units and items: no opening, closing or counting records.
    bool GerarArquivoSpedFiscal(const REG_PARAMETROS& parametros);

    // Of the last file written. Before that, the name that a file would get now.
    std::string GetNomeArquivo() override;

    // What the last file written by GerarArquivo leaves out and whoever signs it must check before delivering it, one
    // text each: an item whose stock balance is negative, which the inventory cannot declare.
    const std::vector<std::string>& GetAvisos() const { return m_avisos; }

private:
    bool GravarArquivo(const CCFLinhas& linhas);

    std::string m_nomeArquivo;
    std::vector<std::string> m_avisos;
};
