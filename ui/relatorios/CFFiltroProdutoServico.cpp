/*
 * Prepares the product and service boxes of a report filter and keeps the leave-out box in step
 * with them. The screen calls Inicializa first, then AtualizaDesconsiderar after a choice may have
 * changed.
 */
#include "ui/relatorios/CFFiltroProdutoServico.h"

#include "base/Codigos.h"
#include "ui/framework/dialogo/TextoQt.h"

CCFFiltroProdutoServico::CCFFiltroProdutoServico() : m_desconsiderar(u"&Desconsiderar demais itens do cupom"_qs) {
    m_produto.SetForcarInicializacao(true);
    m_servico.SetForcarInicializacao(true);
}

void CCFFiltroProdutoServico::Inicializa(CCFBaseParaRotinas& tela) {
    for (auto [edit, tipo] :
         {std::pair{&m_produto, TipoProdutoServico::Produto}, std::pair{&m_servico, TipoProdutoServico::Servico}}) {
        edit->InicializaCom(tela);
        edit->SetTipoProdutoServico(static_cast<char>(tipo));
        edit->SetAceitaClasse(true);
        edit->SetText("");
        edit->SetStaticText();
    }
    m_desconsiderar.setChecked(false);
    m_desconsiderar.setEnabled(false);
}

void CCFFiltroProdutoServico::AtualizaDesconsiderar() {
    const auto escolhido = [](CCFEditProdutoServico& edit) {
        return (edit.EhClasse() ? edit.GetPosicaoClasse() : edit.GetPosicaoAnalitico()) != 0;
    };
    // Disabling does not clear the mark, so an earlier tick shows again once an item or class is
    // chosen.
    m_desconsiderar.setEnabled(escolhido(m_produto) || escolhido(m_servico));
}
