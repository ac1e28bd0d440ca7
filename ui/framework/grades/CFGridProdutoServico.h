#pragma once

#include "data/records/produto/LeituraProduto.h"
#include "ui/framework/grades/CFGridConsulta.h"

class CCFDadosFilial;
class CCFDadosProdutoServico;

// What the look-ups read of a product.
inline constexpr uint16_t kLeituraProdutoConsulta = LeituraProduto::Cabecalho | LeituraProduto::ICMS |
                                                    LeituraProduto::ISS | LeituraProduto::InfoExtra |
                                                    LeituraProduto::Codigos;

// Products and services, by their keys. Only those on show are read, through the connection's caches; a failure to read
// one is told as a warning, and the grid shows nothing more until it is loaded again.
class CCFGridProdutoServico : public CCFGridConsulta {
public:
    CCFGridProdutoServico();

    // Before the first load: the tax columns need the branch, and the price needs both.
    void SetPonteiroFilial(uint32_t filial) { m_filial = filial; }
    void SetPonteiroTabelaPreco(uint32_t tabela) { m_tabelaPreco = tabela; }

    // The list stays its owner's, and must outlive the grid. Any change of it is followed by OnCarregarArray.
    void SetListaRegistros(const CCFArray<uint32_t>* lista) { m_listaRegistros = lista; }
    void OnCarregarArray();
    // 0 without one.
    uint32_t GetProdutoSelecionado() const { return GetProduto(GetPosicaoRegistroSelecionado()); }

    void OnInitialUpdate() override;
    std::string GetTextoCelula(int32_t registro, int coluna) override;

private:
    struct Tributacao {
        std::string situacao;
        std::string aliquota;
    };

    uint32_t GetProduto(int32_t registro) const;
    std::string GetPreco(const CCFDadosProdutoServico& produto);
    std::string GetUnidade(const CCFDadosProdutoServico& produto);
    Tributacao GetTributacao(const CCFDadosProdutoServico& produto);
    bool Leu(HRESULT hr);

    const CCFArray<uint32_t>* m_listaRegistros = nullptr;
    uint32_t m_filial = 0;
    uint32_t m_tabelaPreco = 0;
    bool m_falhou = false;
};
