/*
 * Decides which coupon items a report leaves out. Carrega stores the choice and turns the chosen
 * classes into sets of product and service keys, so that ItemDesconsiderado can test an item
 * without a further search; it must therefore run first.
 */
#include "erp/relatorios/FiltroItens.h"

#include "data/access/CFBufferDados.h"
#include "data/records/cupom/CFDadosCupomItem.h"
#include "data/records/produto/CFDadosProdutoServico.h"

HRESULT CFiltroItens::Carrega(CCFBufferDados& conexoes, bool desconsiderar, uint32_t produto, uint32_t servico,
                              uint32_t classeProduto, uint32_t classeServico) {
    m_desconsiderar = desconsiderar;
    m_produto = produto;
    m_servico = servico;
    m_classeProduto = classeProduto;
    m_classeServico = classeServico;
    // The sets are emptied even when the filter is off, so that keys of an earlier choice cannot
    // remain.
    m_chavesClasseProduto.clear();
    m_chavesClasseServico.clear();
    if (!desconsiderar)
        return S_OK;
    CF_RETORNA_SE_FALHA(CarregaClasse(conexoes, classeProduto, 'P', m_chavesClasseProduto));
    return CarregaClasse(conexoes, classeServico, 'S', m_chavesClasseServico);
}

HRESULT CFiltroItens::CarregaClasse(CCFBufferDados& conexoes, uint32_t classe, char tipo,
                                    std::unordered_set<uint32_t>& chaves) {
    // No class chosen leaves the set empty and spares the search.
    if (classe == 0)
        return S_OK;
    CCFArray<uint32_t> encontrados;
    CF_RETORNA_SE_FALHA(conexoes.BuscaPonteirosProdutoServico(
        {.ulPonteiroClassificacao = classe, .ucBuscaSubClasses = 1, .cTipoProdutoServico = static_cast<uint8_t>(tipo)},
        &encontrados));
    // Only what the search returned: the class's own position is no product key, and could let an unrelated item in.
    chaves.insert(encontrados.begin(), encontrados.end());
    return S_OK;
}

bool CFiltroItens::ItemDesconsiderado(const _REG_CF_CUPOM_ITEMPS& item) const {
    if (!m_desconsiderar)
        return false;
    // Anything that is not 'P' is judged by the service choice.
    const bool produto = item.cTipoProdutoServico == 'P';
    const uint32_t escolhido = produto ? m_produto : m_servico;
    const uint32_t classe = produto ? m_classeProduto : m_classeServico;
    const auto& chaves = produto ? m_chavesClasseProduto : m_chavesClasseServico;
    // The item stays if it matches the product or the class; either is enough. With product 15
    // chosen and nothing else, product 15 stays, while product 16 and all services are left out.
    if (escolhido != 0 && escolhido == item.ulPonteiroProdutoServicoChave)
        return false;
    if (classe != 0 && chaves.contains(item.ulPonteiroProdutoServicoChave))
        return false;
    return true;
}
