#pragma once

#include <string>

#include "check/CFCheckValores.h"
#include "data/files/DescricaoArquivo.h"

class CCFArqEx;

// The master and configuration files of a company: version, master, branch master, ECF control, shortcuts, discount
// limits, the daily COO log, the synchronisation monitor, the operator changes and the export layouts.
class CCFCheckValoresMestre : public CCFCheckValores {
public:
    HRESULT Executa(const _REG_CF_FILTRO_CHECKPS& filtro) override;

    // The steps of the run, in order. A failure ends the run.
    HRESULT VerificaArquivosMestre();
    HRESULT VerificaControleCOO();
    HRESULT VerificaMonitoramentoSincronizacao();
    HRESULT VerificaTrocaOperador();
    HRESULT VerificaExportacao();

    // ---- What the rule tables call: child files, opened for reading, or null having said why.

    CCFArqEx* ArquivoLimitesDesconto();
    CCFArqEx* ArquivoPagamentosTrocaOperador();
    CCFArqEx* ArquivoCamposExportacao();
    CCFArqEx* ArquivoCategoriasExportacao();
    void VerificaAtalho(const uint8_t* registro);

private:
    // The day files of a table split by day, in the order of their days, each a table of its own. The walk ends,
    // giving false, at a file that cannot be opened.
    bool VerificaArquivosDiarios(const DescricaoArquivo& arquivo, const Verificacao::TabelaRegras& regras);
};
