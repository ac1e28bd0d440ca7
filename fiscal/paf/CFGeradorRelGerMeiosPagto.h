#pragma once

#include <map>

#include "data/access/CFBaseParaRotinas.h"
#include "data/records/CFMapa.h"
#include "fiscal/paf/CFGeradorRelGer.h"
#include "fiscal/paf/Leituras.h"

// The report of what was received in a period, by day, form of payment and kind of document. One report per object.
class CCFGeradorRelGerMeiosPagto : public CCFBaseParaRotinas, public CCFGeradorRelGer {
public:
    // Appends to the list. False when a read fails or nothing was received; the connection's last error says which.
    bool GerarRelatorio(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial, Trechos* trechos);

private:
    struct TotalDoDia {
        CURRENCY valor = 0;
        std::map<uint32_t, std::map<TipoDocumentoPago, CURRENCY>> porForma;
    };
    struct TotalDaForma {
        CURRENCY valor = 0;
        std::string descricao;
    };

    bool CarregaFormasPagtoCupom(uint32_t filial, Periodo periodo, uint8_t origens, TipoDocumentoPago tipo);
    bool CarregaFormasPagtoNota(uint32_t filial, Periodo periodo);
    bool LeDescricoes();
    void AdicionaMap(uint32_t data, uint32_t forma, TipoDocumentoPago tipo, CURRENCY valor);
    void AdicionaDia(uint32_t data, TotalDoDia& dia, Trechos* trechos);

    std::map<uint32_t, TotalDoDia> m_dias;
    CCFMapa<uint32_t, TotalDaForma> m_formas;  // its order is the report's
    CURRENCY m_total = 0;
};
