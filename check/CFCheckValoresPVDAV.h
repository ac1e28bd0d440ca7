#pragma once

#include "check/CFCheckValoresPeriodo.h"

class CCFArqEx;
class CCFArqDyn;

// The pre-sale and DAV files: the numbering control file, then every monthly file of the documents and of their
// children. A record's children and texts are looked for in the files of the month being walked.
class CCFCheckValoresPVDAV : public CCFCheckValoresPeriodo {
public:
    HRESULT Executa(const _REG_CF_FILTRO_CHECKPS& filtro) override;

    // ---- What the rule tables call: the month's files, or null having said why.

    CCFArqEx* ArquivoRelacionamentos();
    CCFArqEx* ArquivoItens();
    CCFArqEx* ArquivoParcelas();
    CCFArqEx* ArquivoLog();
    CCFArqEx* ArquivoComposicoes();
    CCFArqEx* ArquivoInfosOS();
    CCFArqEx* ArquivoLotes();
    CCFArqDyn* ArquivoTextos();

    // The tax situation, which a kit's own item and its log entries lack.
    void VerificaSituacaoTributariaItem(const uint8_t* registro);
    void VerificaSituacaoTributariaLog(const uint8_t* registro);

private:
    HRESULT VerificaControlePVDAV();
    void VerificaArquivosPVDAV();
    bool EhKit(uint32_t ponteiroChave);
};
