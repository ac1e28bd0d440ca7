#pragma once

#include <string_view>
#include <unordered_set>

#include "data/files/Tabelas.h"
#include "data/records/produto/CFDadosProdutoServicoClassificacao.h"

// Reads the tree that classifies products and services. The table is open, and outlives the reader.
class CLeitorClassificacoes {
public:
    explicit CLeitorClassificacoes(CCFArqBufferProdutoServico& tabela) : m_arquivo(tabela.classificacoes) {}

    // The first active node of that type with this code; the output is left alone when there is none.
    HRESULT Existe(uint8_t tipo, std::string_view codigo, _REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS* classificacao);
    // The active nodes that pass, in the order of the file.
    HRESULT Busca(const _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS& filtro,
                  _REG_CF_LISTA_PRODUTO_SERVICO_CLASSIFICACAOPS* lista);

    // The node alone or, with `subClasses`, with all that lie below it, inactive or not.
    HRESULT Seleciona(uint32_t classificacao, bool subClasses, std::unordered_set<uint32_t>& selecionadas);

private:
    HRESULT LeSubClasses(uint32_t raiz, std::unordered_set<uint32_t>& selecionadas);

    CCFArqRegistros<REG_CF_PRODUTO_SERVICO_CLASSIFICACAO>& m_arquivo;
};
