#pragma once

#include <QCheckBox>

#include "ui/framework/controles/consulta/CFEditProdutoServico.h"
#include "ui/framework/dialogo/Layout.h"

class CCFBaseParaRotinas;

// The product and the service of a report's filter, each an item or a class of the tree, and the box that leaves out
// the other items of the coupons found. That box is enabled only while a product or a service is chosen; when it is
// disabled its mark is not sent.
class CCFFiltroProdutoServico {
public:
    CCFFiltroProdutoServico();

    CCFEditProdutoServico& Produto() { return m_produto; }
    CCFEditProdutoServico& Servico() { return m_servico; }
    QCheckBox& Desconsiderar() { return m_desconsiderar; }

    // Starts both boxes for the screen, empty, and the leave-out box unchecked and disabled.
    void Inicializa(CCFBaseParaRotinas& tela);
    // As the focus leaves either box.
    void AtualizaDesconsiderar();

    template <class Filtro>
    void Preenche(Filtro& filtro) {
        if (m_produto.EhClasse())
            filtro.SetPonteiroClasseProduto(m_produto.GetPosicaoClasse());
        else
            filtro.SetPonteiroProduto(m_produto.GetPosicaoAnalitico());
        if (m_servico.EhClasse())
            filtro.SetPonteiroClasseServico(m_servico.GetPosicaoClasse());
        else
            filtro.SetPonteiroServico(m_servico.GetPosicaoAnalitico());
        if (m_desconsiderar.isEnabled())
            filtro.SetDesconsiderarDemaisItens(m_desconsiderar.isChecked() ? 1 : 0);
    }

private:
    CCFEditProdutoServico m_produto;
    CCFEditProdutoServico m_servico;
    QCheckBox m_desconsiderar;
};
