#pragma once

#include <vector>

#include "data/records/produto/CFDadosProdutoServico.h"
#include "fiscal/paf/CFGeradorArquivo.h"

// Base of the files that load the products into a weighing scale. A scale's GerarArquivo calls GetDados, puts a line
// for each product into m_linhas, and calls GravarArquivo.
class CCFGeradorArquivoBalanca : public CCFGeradorArquivo {
public:
    std::string GetNomeArquivo() override;
    virtual bool GerarArquivo() = 0;

protected:
    // Every product, and no service.
    bool GetDados();
    // Adds neither line ends nor a signature.
    bool GravarArquivo(std::string_view nome);

    std::vector<std::string> m_linhas;
    CCFArray<CCFDadosProdutoServico> m_produtos;

private:
    std::string m_nome;
};
