#pragma once

#include "data/access/CFBaseParaRotinas.h"
#include "fiscal/paf/CFGeradorRelGer.h"

class CCFDadosCupomNaoFiscal;
class CCFDadosPVDAVInfoOS;

// The text of a DAV or DAV-OS.
class CCFGeradorRelGerDAV : public CCFBaseParaRotinas, public CCFGeradorRelGer {
public:
    // Empties the list first. False when what a DAV-OS refers to can't be read.
    bool GerarRelatorio(const CCFDadosCupomNaoFiscal* documento, Trechos* trechos);

private:
    bool AdicionaInformacoesDAVOS(const CCFDadosPVDAVInfoOS& info, Trechos* trechos);
    bool AdicionaDAVsAnteriores(uint64_t chave, Trechos* trechos);
    bool LeMarcaModelo(uint32_t ponteiro, std::string* descricao);
    bool LeDescricaoObjeto(const CCFDadosPVDAVInfoOS& info, std::string* descricao);
};
