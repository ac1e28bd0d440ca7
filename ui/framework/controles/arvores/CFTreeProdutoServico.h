#pragma once

#include <QTreeWidget>
#include <cstdint>

#include "base/Codigos.h"
#include "data/access/CFBaseParaRotinas.h"

// The classifications of the products, or of the services. They are read when the tree is first shown, and the products
// of one when it is first opened. A failed read is fatal.
class CCFTreeProdutoServico : public QTreeWidget, public CCFBaseParaRotinas {
public:
    CCFTreeProdutoServico();
    ~CCFTreeProdutoServico() override { Finaliza(); }

    // Before it is first shown.
    void SetTipoProdutoServico(char tipo) { m_tipo = tipo; }
    void SetAceitaClassificacao(bool aceita) { m_aceitaClassificacao = aceita; }
    void Exibir(bool exibir);

    // A product's key or a classification's position. 0 for the root or nothing; also, after a warning, for a
    // classification that is not accepted.
    uint32_t GetPonteiroSelecionado() const;
    bool EhClassificacaoSelecionada() const;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Carrega();
    void CarregaProdutos(QTreeWidgetItem& classificacao);
    void Exige(HRESULT hr, int32_t local);

    char m_tipo = TipoProdutoServico::Produto;
    bool m_aceitaClassificacao = false;
    bool m_abreSemLer = false;  // while items are opened without reading their products
};
