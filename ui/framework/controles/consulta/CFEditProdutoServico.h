#pragma once

#include <source_location>

#include "base/Codigos.h"
#include "ui/framework/controles/consulta/CFEditConsulta.h"

class CCFDadosMestre;
class CCFDadosRegBase;

// The box for a product or a service by its code; also for a class of the product tree where the screen accepts
// classes, and for the label of a weighing scale (the product's code with its weight or price) where it allows those.
// The look-up offers only the box's kind. A failed search is fatal; a failed read by position only leaves the box
// unchecked.
class CCFEditProdutoServico : public CCFEditConsulta {
public:
    CCFEditProdutoServico();

    // A change of kind clears the box, the price table and the class.
    void SetTipoProdutoServico(char tipo);
    void SetPonteiroTabelaPreco(uint32_t tabela) { m_tabelaPreco = tabela; }
    void SetPonteiroFilial(uint32_t filial) { m_filial = filial; }
    void SetUsaBalanca(bool usa) { m_usaBalanca = usa; }
    void SetAceitaClasse(bool aceita) { m_aceitaClasse = aceita; }
    bool EhClasse() const { return m_ehClasse; }

    void SetPosicao(uint32_t posicao);
    void SetPosicaoAnalitico(uint32_t posicao);
    void SetPosicaoClasse(uint32_t posicao);
    // The product's key or the class's position, 0 unless the code was checked; `registro` gets the record, or an empty
    // one: a CCFDadosProdutoServico or a CCFDadosProdutoServicoClassificacao.
    uint32_t GetPosicao(CCFDadosRegBase* registro = nullptr);
    uint32_t GetPosicaoAnalitico(CCFDadosRegBase* registro = nullptr);
    uint32_t GetPosicaoClasse(CCFDadosRegBase* registro = nullptr);

    bool EhCodigoBalanca();
    // The quantity that a scale's label carries: its weight, or its price divided by the item's unit price in that
    // table. False, with 0, for a text that is no label, and for a price that can't be divided.
    bool GetPesoCodigoBalanca(CURRENCY& quantidade, uint32_t ponteiroTabelaPreco);

protected:
    bool EhCodigoBalanca(const CCFDadosMestre& mestre) const;
    // What is searched: the trimmed text, or the product's code inside a scale's label.
    std::string GetCodigo();

    HRESULT OnInicializa() override;
    void OnConsulta() override;
    bool Existe(const std::string& texto) override;
    std::string GetStaticText() override;
    void MandaMensagem() override;

private:
    CCFDadosMestre LeMestre();
    void Confere(HRESULT hr, int32_t local, std::source_location origem = std::source_location::current());

    char m_tipo = TipoProdutoServico::Produto;
    uint32_t m_tabelaPreco = 0;
    uint32_t m_filial = 0;
    bool m_usaBalanca = false;
    bool m_aceitaClasse = false;
    bool m_ehClasse = false;
};
