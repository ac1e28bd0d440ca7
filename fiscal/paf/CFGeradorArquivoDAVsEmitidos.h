#pragma once

#include "fiscal/paf/CFGeradorArquivo.h"
#include "fiscal/paf/Leituras.h"

// The signed file of the DAVs issued in a period.
class CCFGeradorArquivoDAVsEmitidos : public CCFGeradorArquivo {
public:
    // Lists every DAV given, which must have been read whole, under that printer and its branch.
    bool GerarArquivo(const CCFDadosEmissorECF* ecf, const CCFArray<CCFDadosPVDAV>* davs, uint32_t dataInicial,
                      uint32_t dataFinal);
    std::string GetNomeArquivo() override;

private:
    Periodo m_periodo;
};
