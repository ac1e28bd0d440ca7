#pragma once

// The small families of the value check: the daily summaries, the integration register and the replica's control
// files.

#include "check/CFCheckValoresPeriodo.h"

class CCFArqEx;

// Every day file of the daily summaries, whatever its month.
class CCFCheckValoresMapaResumo : public CCFCheckValoresPeriodo {
public:
    HRESULT Executa(const _REG_CF_FILTRO_CHECKPS& filtro) override;

    // The day's totaliser and counter files, or null having said why.
    CCFArqEx* ArquivoTotalizadores();
    CCFArqEx* ArquivoContadores();
    // The grand total, above 0 once the printer has sold.
    void VerificaTotalizadorGeral(const uint8_t* registro);
    // The first COO of the movement, in the day's COO log.
    void VerificaCOOInicial(const uint8_t* registro);
    // A printer has one summary a day: a second one would count the day twice.
    void VerificaMapaRepetido(const uint8_t* registro);

private:
    PrimeirosDoPeriodo<uint32_t> m_ECFs;  // the first summary of each printer
};

// The monthly files of the documents handed to the ERP.
class CCFCheckValoresIntegracao : public CCFCheckValoresPeriodo {
public:
    HRESULT Executa(const _REG_CF_FILTRO_CHECKPS& filtro) override;
};

// The replication and transfer control files of the terminal's replica.
class CCFCheckValoresReplicado : public CCFCheckValores {
public:
    HRESULT Executa(const _REG_CF_FILTRO_CHECKPS& filtro) override;

private:
    // A missing file is no fault; one that cannot be opened fails the section.
    HRESULT VerificaArquivoControle(const std::string& nome, std::string_view rotulo,
                                    const Verificacao::TabelaRegras& regras);
};
