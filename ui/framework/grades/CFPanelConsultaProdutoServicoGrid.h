#pragma once

#include <QLabel>

#include "base/Codigos.h"
#include "data/records/CFArray.h"
#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/framework/dialogo/CFPanelDialog.h"
#include "ui/framework/grades/CFGridProdutoServico.h"

// The products of one kind, searched by a text in their name, reference or code, in a grid that reads only the rows on
// show. The dialog that holds it gives it the lists, the kind, the branch and the price table before Cria, and its
// connection; a double click on a product is the holder's OK. A failed search is fatal.
class CCFPanelConsultaProdutoServicoGrid : public CCFPanelDialog {
public:
    CCFPanelConsultaProdutoServicoGrid();
    ~CCFPanelConsultaProdutoServicoGrid() override;

    // The positions shown at first, and those that the grid shows and each search replaces. Both stay the holder's.
    void SetListas(const CCFArray<uint32_t>* inicial, CCFArray<uint32_t>* mostrada);
    void SetTipoProdutoServico(char tipo) { m_tipo = tipo; }
    void SetPonteiroFilial(uint32_t filial) { m_filial = filial; }
    void SetPonteiroTabelaPreco(uint32_t tabela) { m_tabelaPreco = tabela; }

    // The key of the product on the current row, 0 without one.
    uint32_t GetPonteiroSelecionado() const { return m_grade.GetProdutoSelecionado(); }
    CCFGridProdutoServico& GetGrade() { return m_grade; }

    void OnClickedBtnConsultar();
    bool PreTrataTecla(const MensagemTecla& mensagem) override;
    void OnLButtonDblClkGrid() override { OnOK(); }

protected:
    bool OnInitDialog() override;

private:
    void MostraQuantidade();

    const CCFArray<uint32_t>* m_inicial = nullptr;
    CCFArray<uint32_t>* m_mostrada = nullptr;
    char m_tipo = TipoProdutoServico::Produto;
    uint32_t m_filial = 0;
    uint32_t m_tabelaPreco = 0;
    CCFEdit m_nome;
    CCFGridProdutoServico m_grade;
    QLabel m_quantidade;
};
