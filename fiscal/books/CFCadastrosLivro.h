#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosNaturezaOperacao.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"

class CCFBufferDados;

// A product or service as the lines of a tax book name it.
struct ItemLivro {
    // The ERP's, after an "S" for a service when the book asks for it; variants share it unless grid codes are in use.
    std::string codigo;
    std::string unidade;
    CCFDadosProdutoServico produto;
};

// The master records behind the documents of one tax book. Each is read once, and those that a line cites are listed
// for block 0.
//
// A Get gives null when the read fails, with the reason in the connection's last error. What it points to lasts as
// long as this object.
class CCFCadastrosLivro {
public:
    enum class Uso { Consulta, Citacao };

    template <class Chave, class Dados>
    using Citados = std::map<Chave, const Dados*>;

    // Whether a service's code begins with an "S", which keeps it apart from a product's of the same ERP code.
    enum class CodigoServico { ComS, SemS };

    // Item codes are those in force on `dataFinal`.
    CCFCadastrosLivro(CCFBufferDados& dados, uint32_t filial, uint32_t dataFinal,
                      CodigoServico codigoServico = CodigoServico::ComS)
        : m_dados(dados), m_filial(filial), m_dataFinal(dataFinal), m_codigoServico(codigoServico) {}
    CCFCadastrosLivro(const CCFCadastrosLivro&) = delete;

    // Position 0 is an empty customer, which is never listed.
    const CCFDadosCliente* GetCliente(uint32_t ponteiro, Uso uso);
    // Always cites.
    const CCFDadosCliente* GetFornecedor(uint32_t ponteiroTalvo);
    // By the variant's key. Citing it cites its unit too.
    const ItemLivro* GetProdutoServico(uint32_t chave, Uso uso);
    const CCFDadosNaturezaOperacao* GetNaturezaOperacao(const std::string& classificacao, Uso uso);

    // Parties by position; the others by the code that is written, the first record met standing for its code.
    const Citados<uint32_t, CCFDadosCliente>& GetClientes() const { return m_clientes.citados; }
    const Citados<uint32_t, CCFDadosCliente>& GetFornecedores() const { return m_fornecedores.citados; }
    const Citados<std::string, ItemLivro>& GetItens() const { return m_itens.citados; }
    const Citados<std::string, CCFDadosUnidadeMedida>& GetUnidades() const { return m_unidades.citados; }
    const Citados<std::string, CCFDadosNaturezaOperacao>& GetNaturezas() const { return m_naturezas.citados; }

private:
    template <class Chave, class Codigo, class Dados>
    struct Cadastro {
        const Dados* Le(const Chave& chave, auto leitura);

        std::unordered_map<Chave, Dados> lidos;
        Citados<Codigo, Dados> citados;
    };

    const CCFDadosUnidadeMedida* GetUnidadeMedida(uint32_t ponteiro);
    bool LeItem(uint32_t chave, ItemLivro& item);
    bool LeProdutoServico(uint32_t chave, CCFDadosProdutoServico& produto);

    CCFBufferDados& m_dados;
    uint32_t m_filial;
    uint32_t m_dataFinal;
    CodigoServico m_codigoServico;
    Cadastro<uint32_t, uint32_t, CCFDadosCliente> m_clientes;
    Cadastro<uint32_t, uint32_t, CCFDadosCliente> m_fornecedores;
    Cadastro<uint32_t, std::string, ItemLivro> m_itens;
    std::unordered_set<uint32_t> m_chavesCitadas;
    Cadastro<uint32_t, std::string, CCFDadosUnidadeMedida> m_unidades;
    Cadastro<std::string, std::string, CCFDadosNaturezaOperacao> m_naturezas;
    // Read all at once at the first need, each taken out when it is first asked for.
    std::optional<std::unordered_map<uint32_t, CCFDadosProdutoServico>> m_produtosDaLoja;
};
