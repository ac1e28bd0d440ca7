#pragma once

#include <string>

#include "data/records/CFArray.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "rules/CFTrataDados.h"

// Which messages of a check the screen lists: SetExibicao takes these bits. Information and headings always show.
namespace ExibicaoCheck {
enum : uint16_t { Avisos = 0x1, Erros = 0x2 };
}

// The manager's side of the integrity check of the record files: it asks the master service to run the check, keeps
// its messages, chooses those the screen shows and writes them all to a report. A copy has lists of its own.
class CCFTrataDadosCheck : public CCFTrataDados {
public:
    // Refuses, with message 728, a choice of no family.
    bool ValidaFitro(const _REG_CF_FILTRO_CHECKPS& filtro);
    // The connection's failure comes back as it is. The messages are always this run's: a failure leaves none of an
    // earlier run, so the screen never shows stale results as current.
    HRESULT ExecutaCheck(const _REG_CF_FILTRO_CHECKPS& filtro);
    void SetExibicao(uint16_t opcoes);
    // Writes every message to a report in the company's electronic-files folder and gives its path.
    bool Gravar(std::string* caminho);

    const CCFArray<CCFDadosTipoMensagem>& GetMensagens() const { return m_mensagens; }
    // The indexes of the messages to show.
    const CCFArray<int64_t>& GetListaPosicaoMensagem() const { return m_exibidas; }

private:
    CCFArray<CCFDadosTipoMensagem> m_mensagens;
    CCFArray<int64_t> m_exibidas;
};
