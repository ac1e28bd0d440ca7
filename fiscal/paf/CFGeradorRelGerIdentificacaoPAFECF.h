#pragma once

#include "data/access/CFBaseParaRotinas.h"
#include "fiscal/paf/CFGeradorRelGer.h"

// The report that identifies the program, its developer, its files and the branch's printers.
class CCFGeradorRelGerIdentificacaoPAFECF : public CCFBaseParaRotinas, public CCFGeradorRelGer {
public:
    // Appends to the list. False, with nothing appended, when the printers can't be read.
    bool GerarRelatorio(uint32_t filial, Trechos* trechos);
};
