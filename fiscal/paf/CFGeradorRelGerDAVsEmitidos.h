#pragma once

#include "data/records/CFArray.h"
#include "fiscal/paf/CFGeradorRelGer.h"

class CCFDadosPVDAV;

// The report of the DAVs issued in a period.
class CCFGeradorRelGerDAVsEmitidos : public CCFGeradorRelGer {
public:
    // Empties the list, then lists every DAV given, in that order. Always true.
    bool GerarRelatorio(const CCFArray<CCFDadosPVDAV>* davs, uint32_t dataInicial, uint32_t dataFinal,
                        Trechos* trechos);

private:
    static void AdicionarDAV(Trechos* trechos, const CCFDadosPVDAV& dav);
};
