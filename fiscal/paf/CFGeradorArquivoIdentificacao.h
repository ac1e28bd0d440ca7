#pragma once

#include "fiscal/paf/CFGeradorArquivo.h"

// The signed file, in the installation folder, that identifies the developer, the program and its files. It is written
// at start-up, before there is a company: it needs no Inicializa and opens no connection.
class CCFGeradorArquivoIdentificacao : public CCFGeradorArquivo {
public:
    // Also records the file's MD5 in the settings, as the program's identification. After a failure GetFalha says
    // which file, this one or the settings, failed and why.
    bool GerarArquivo();
    std::string GetNomeArquivo() override;
    const std::string& GetFalha() const { return m_falha; }

private:
    bool FalhaNasConfiguracoes();

    std::string m_falha;
};
