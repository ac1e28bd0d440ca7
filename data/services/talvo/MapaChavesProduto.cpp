/*
 * Keeps the product table's keys in memory, grouped by the ERP's product key, to translate such
 * keys into positions without reading the file again. Carrega must run first and also decides
 * which keys a search may find; the two lookups then scan the variants of one product, one
 * accepting open fields and the other demanding equality.
 */
#include "data/services/talvo/MapaChavesProduto.h"

#include "data/services/talvo/Consulta.h"

HRESULT CMapaChavesProduto::Carrega(const CZQInicializador& dono, bool local) {
    // A new load starts empty, which also ends the spans given out earlier by GetVariantes.
    m_variantes.clear();
    CCFArqBufferProdutoServico tabela(dono, local);
    CF_RETORNA_SE_FALHA(tabela.Abrir(ModoArquivo::Leitura));
    CGradesProduto grades;
    CF_RETORNA_SE_FALHA(grades.LeGradesProduto(tabela));

    return tabela.chaves.Percorre([&](uint32_t posicao, const REG_CF_PRODUTO_SERVICO_CHAVE& reg) {
        const ChaveProdutoTalvo chave{
            reg.ulPonteiroTalvoProdutoServico,
            {reg.usPonteiroTalvoItemGrade1, reg.usPonteiroTalvoItemGrade2, reg.usPonteiroTalvoItemGrade3},
            reg.cTipoProdutoServico};
        bool pesquisavel = reg.ucExcluido == 0 && reg.ulPonteiroProdutoServico != 0;
        // A key without grade items cannot miss one, so its product need not be read.
        if (pesquisavel && chave.itensGrade != ChaveProdutoTalvo().itensGrade) {
            REG_CF_PRODUTO_SERVICO produto;
            CF_RETORNA_SE_FALHA(tabela.produtos.Le(reg.ulPonteiroProdutoServico, produto));
            pesquisavel = grades.GetItens(produto, reg).has_value();
        }
        // Unsearchable keys are kept too, because GetPonteiroExato falls back on them.
        m_variantes[chave.produto].push_back({posicao, chave, pesquisavel});
        return S_OK;
    });
}

std::span<const CMapaChavesProduto::Variante> CMapaChavesProduto::GetVariantes(uint32_t produto) const {
    const auto variantes = m_variantes.find(produto);
    if (produto == 0 || variantes == m_variantes.end())
        return {};
    return variantes->second;
}

uint32_t CMapaChavesProduto::GetPonteiroProdServFromChave(const ChaveProdutoTalvo& chave) const {
    const auto atende = [](uint16_t pedido, uint16_t valor) { return Atende(pedido, valor); };
    for (const Variante& variante : GetVariantes(chave.produto)) {
        // A 0 in the request accepts any value: items {5, 0, 0} match a variant with {5, 3, 0}.
        // The first match in file order wins.
        if (variante.pesquisavel && Atende(chave.tipo, variante.chave.tipo) &&
            std::ranges::equal(chave.itensGrade, variante.chave.itensGrade, atende))
            return variante.posicao;
    }
    return 0;
}

uint32_t CMapaChavesProduto::GetPonteiroExato(const ChaveProdutoTalvo& chave) const {
    uint32_t posicao = 0;
    for (const Variante& variante : GetVariantes(chave.produto)) {
        if (variante.chave != chave)
            continue;
        if (variante.pesquisavel)
            return variante.posicao;
        // Remembered only as a fallback: with unsearchable equals at 4 and 9 the result is 9, but
        // a searchable one at 12 gives 12.
        posicao = variante.posicao;
    }
    return posicao;
}
