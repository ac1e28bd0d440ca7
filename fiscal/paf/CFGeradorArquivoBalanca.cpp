/*
 * Loads the company's products and writes the text in m_linhas to a file in its folder.
 * GravarArquivo sets m_nome first, since GetNomeArquivo builds the path from it.
 */
#include "fiscal/paf/CFGeradorArquivoBalanca.h"

#include "base/Codigos.h"
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/produto/LeituraProduto.h"
#include "platform/FileSystem.h"

std::string CCFGeradorArquivoBalanca::GetNomeArquivo() {
    return ConcatenaPath(GetDiretorioDestino(), m_nome);
}

bool CCFGeradorArquivoBalanca::GetDados() {
    m_produtos.RemoveAll();
    return Succeeded(GetConexoes()->BuscaProdutoServico({.cTipoProdutoServico = TipoProdutoServico::Produto},
                                                        &m_produtos, LeituraProduto::Cabecalho));
}

bool CCFGeradorArquivoBalanca::GravarArquivo(std::string_view nome) {
    m_nome = ParteDeNome(nome);
    // Nothing is put between the lines, so each must bring its own ending.
    return platform::Attempt([&] { platform::ReplaceFile(GetNomeArquivo(), Junta(m_linhas, "")); });
}
