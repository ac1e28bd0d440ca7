#pragma once

#include <span>
#include <string_view>

#include "data/files/Tabelas.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/LeituraProduto.h"

class CCFDadosMestre;

// The place of each kind of code in the product search. The lowest wins, and of equals the first in the file.
class CPrioridadeCodigos {
public:
    static constexpr uint8_t kMelhor = 0;
    static constexpr uint8_t kNunca = 255;

    explicit CPrioridadeCodigos(const CCFDadosMestre& mestre);

    uint8_t De(const REG_CF_PRODUTO_SERVICO_CODIGO& codigo) const;

private:
    uint8_t m_padrao, m_referencia, m_barras, m_gtin;
};

// Reads sellable items, the keys of the product table, with the parts that `tipoLeitura` (LeituraProduto) asks for.
// Outputs arrive zeroed and stay so on a failure. The table is open, and outlives the reader.
class CLeitorProdutos {
public:
    explicit CLeitorProdutos(CCFArqBufferProdutoServico& tabela) : m_tabela(tabela) {}

    // The live key of that type whose code, of the most preferred kind, is this one; 0 when there is none.
    HRESULT ProcuraCodigo(uint8_t tipo, std::string_view codigo, const CPrioridadeCodigos& prioridades,
                          uint32_t* ponteiroChave);
    // Reads deleted keys too, and those whose grade item is missing.
    HRESULT Le(uint32_t ponteiroChave, const CPrioridadeCodigos& prioridades, uint16_t tipoLeitura,
               _REG_CF_PRODUTO_SERVICOPS* item);

    // The searches leave out a key whose grade item is missing.
    HRESULT Busca(const _REG_CF_FILTRO_PRODUTO_SERVICOPS& filtro, const CPrioridadeCodigos& prioridades,
                  uint16_t tipoLeitura, _REG_CF_LISTA_PRODUTO_SERVICOPS* lista);
    HRESULT BuscaPonteiros(const _REG_CF_FILTRO_PRODUTO_SERVICOPS& filtro, _REG_CF_PONTEIROSPS* ponteiros);
    // Includes deleted keys. Gives neither the preferred code nor the fiscal and extra information.
    HRESULT BuscaPorCategoria(uint32_t filial, std::span<const uint32_t> categorias, uint16_t tipoLeitura,
                              _REG_CF_LISTA_PRODUTO_SERVICOPS* lista);

private:
    using Item = CCFDono<_REG_CF_PRODUTO_SERVICOPS>;
    using Produto = REG_CF_PRODUTO_SERVICO;
    using Chave = REG_CF_PRODUTO_SERVICO_CHAVE;

    // Calls aceita(produto, chave, item) for each key that passes, in file order.
    template <class Aceita>
    HRESULT Seleciona(const _REG_CF_FILTRO_PRODUTO_SERVICOPS& filtro, Aceita aceita);
    HRESULT PertenceACategoria(const Produto& produto, uint32_t filial, std::span<const uint32_t> ordenadas,
                               bool& pertence);

    HRESULT LeProdutoDescricaoGradeItem(uint8_t dimensao, const Produto& produto, const Chave& chave, Item& item);
    HRESULT LeLinhas(const Produto& produto, const Chave& chave, uint16_t tipoLeitura, Item& item);
    // One pass over the codes for any number of items, which are in key order. Null priorities: no preferred code.
    HRESULT LeCodigos(std::span<Item> itens, const CPrioridadeCodigos* prioridades, uint16_t tipoLeitura);

    CCFArqBufferProdutoServico& m_tabela;
};
