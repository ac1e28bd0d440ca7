#pragma once

#include <QRadioButton>

#include "ui/framework/controles/arvores/CFTreeProdutoServico.h"
#include "ui/framework/dialogo/CFDialogEx.h"
#include "ui/framework/grades/CFPanelConsultaProdutoServicoGrid.h"

// The look-up of a product or a service: a list with a search, or the hierarchy of the classes with their products,
// which is read only when it is first shown. A class can be chosen only when the caller accepts one. The caller starts
// it, lends its connection and the positions to offer, which must outlive it, and reads GetPonteiro and EhClasse after
// IDOK.
class CCFConsultaProdutoServicoDlg : public CCFDialogEx {
public:
    CCFConsultaProdutoServicoDlg();

    void SetListaPonteiros(const CCFArray<uint32_t>* lista) { m_listaPonteiros = lista; }
    void SetPonteiroFilial(uint32_t filial) { m_filial = filial; }
    void SetPonteiroTabelaPreco(uint32_t tabela) { m_tabelaPreco = tabela; }
    void SetTipoProdutoServico(char tipo) { m_tipo = tipo; }
    void SetAceitaClasse(bool aceita) { m_aceitaClasse = aceita; }

    uint32_t GetPonteiro() const { return m_ponteiro; }
    bool EhClasse() const { return m_ehClasse; }

    void OnOK() override;
    void OnCancel() override;
    bool PreTrataTecla(const MensagemTecla& mensagem) override;

protected:
    bool OnInitDialog() override;

private:
    void OnTrocarExibicao();
    bool EhLista() const { return m_lista.isChecked(); }

    QRadioButton m_hierarquia, m_lista;
    CCFTreeProdutoServico m_arvore;
    CCFPanelConsultaProdutoServicoGrid m_painel;
    const CCFArray<uint32_t>* m_listaPonteiros = nullptr;
    CCFArray<uint32_t> m_proprios;
    uint32_t m_filial = 0;
    uint32_t m_tabelaPreco = 0;
    char m_tipo = TipoProdutoServico::Produto;
    bool m_aceitaClasse = false;
    uint32_t m_ponteiro = 0;
    bool m_ehClasse = false;
};
