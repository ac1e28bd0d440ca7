#pragma once

#include "xml/CFGeradorXML.h"

class CCFDadosCupom;

// Keeps the coupon that is being sold in a sealed file, one per fiscal printer, so that the sale survives a power cut.
// The file holds what it takes to go on selling; what is worked out on closing is not kept. Nothing here shows a
// message. A serial number that could lead out of the installation's folder fails every operation.
class CCFGeradorXMLCupomFiscal : public CCFGeradorXML {
public:
    // A failure leaves the previous file whole.
    bool GravarCupomFiscal(std::string_view numeroSerie, const CCFDadosCupom* cupom);
    // True, with the coupon cleared, when there is no file. False for one that is damaged or was changed.
    bool LerCupomFiscal(std::string_view numeroSerie, CCFDadosCupom* cupom);
    // True when no file is left.
    bool RemoveCupomFiscal(std::string_view numeroSerie);

    // Empty when there is no such path.
    static std::string GetNomeArquivo(std::string_view numeroSerie);
};
