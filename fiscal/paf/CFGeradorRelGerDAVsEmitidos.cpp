/*
 * Lists issued DAVs under a column heading, two printed lines for each. The dates go to the
 * report's heading and filter nothing, so the caller must pass the DAVs of that period already
 * selected.
 */
#include "fiscal/paf/CFGeradorRelGerDAVsEmitidos.h"

#include "base/money/Moeda.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/LinhasRelatorio.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "fiscal/paf/TextosRelatorios.h"

using namespace TextoRelatorio;

bool CCFGeradorRelGerDAVsEmitidos::GerarRelatorio(const CCFArray<CCFDadosPVDAV>* davs, uint32_t dataInicial,
                                                  uint32_t dataFinal, Trechos* trechos) {
    trechos->clear();
    AdicionaCabecalhoRelatorio(*trechos, TituloDAVsEmitidos, dataInicial, dataFinal);
    // The titles use the same format as the rows, so a change to LinhaDAVEmitido moves both
    // together.
    trechos->push_back(Formata(LinhaDAVEmitido, "Número DAV", "Dt. Emissão", "Título", kFimDeLinha, "Valor", "COO CF",
                               "COO DAV", kFimDeLinha));
    trechos->push_back(GeraLinhaSeparadora());
    for (const CCFDadosPVDAV& dav : *davs)
        AdicionarDAV(trechos, dav);
    return true;
}

void CCFGeradorRelGerDAVsEmitidos::AdicionarDAV(Trechos* trechos, const CCFDadosPVDAV& dav) {
    // Numbers are padded with zeros to a fixed width to keep the columns straight: DAV 42 becomes
    // 0000000000042 and COO 123 becomes 000123.
    trechos->push_back(Formata(LinhaDAVEmitido, Formata("%013d", dav.GetNumeroSequencial()),
                               FormataDataDMA(dav.GetDataGravacao(), "/"), dav.GetTitulo(), kFimDeLinha,
                               FormataValorMonetario(dav.GetVlrTotalAPagar()), Formata("%06d", dav.GetNumeroCOOCF()),
                               Formata("%06d", dav.GetNumeroCOOCNF()), kFimDeLinha));
}
