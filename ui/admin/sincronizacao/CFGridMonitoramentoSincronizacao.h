#pragma once

#include <string>

#include "base/dates/CFDataEx.h"
#include "ui/framework/grades/CFGridConsulta.h"

class CCFDadosMonitoramentoSincronizacao;

// When a group of registers last reached a terminal.
struct CCFLinhaMonitoramento {
    std::string tabela;
    CCFDataEx data;
};

// The groups of registers of one terminal, which the grid owns.
class CCFGridMonitoramentoSincronizacao : public CCFGridLista<CCFLinhaMonitoramento> {
public:
    CCFGridMonitoramentoSincronizacao();

    // Null empties it.
    void SetDados(const CCFDadosMonitoramentoSincronizacao* dados);

private:
    CCFArray<CCFLinhaMonitoramento> m_linhas;
};
