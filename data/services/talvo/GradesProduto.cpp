/*
 * Loads the items of the grades into one hash map and then resolves product keys from memory.
 * LeGradesProduto files each item under a number that joins its grade and its own key; GetItens
 * builds the same number for each dimension, so the load must come first. The pointers that
 * GetItens gives lead into the map and last no longer than the object that owns it.
 */
#include "data/services/talvo/GradesProduto.h"

namespace {

// A grade's record keeps 16 bits of its key, so no more of a product's count.
uint32_t GetChaveItemGrade(uint32_t grade, uint16_t item) {
    // Grade 2 with item 5 gives 2 * 65536 + 5 = 131077.
    return grade << 16 | item;
}

}  // namespace

uint32_t GetPonteiroTalvoGrade(const REG_CF_PRODUTO_SERVICO& produto, uint8_t dimensao) {
    const std::array grades{produto.ulPonteiroTalvoGrade1, produto.ulPonteiroTalvoGrade2,
                            produto.ulPonteiroTalvoGrade3};
    // A dimension of 0 or above 3 makes at() throw instead of reading outside the array.
    return grades.at(dimensao - 1);
}

uint16_t GetPonteiroTalvoItemGrade(const REG_CF_PRODUTO_SERVICO_CHAVE& chave, uint8_t dimensao) {
    const std::array itens{chave.usPonteiroTalvoItemGrade1, chave.usPonteiroTalvoItemGrade2,
                           chave.usPonteiroTalvoItemGrade3};
    return itens.at(dimensao - 1);
}

HRESULT LeItensGrade(CCFArqBufferProdutoServico& tabela, const REG_CF_PRODUTO_GRADE& grade,
                     std::vector<REG_CF_PRODUTO_GRADE_ITEM>& itens) {
    const uint32_t quantidade = grade.ulPonteiroItens != 0 ? grade.usQuantidadeItens : 0;
    return tabela.itensGrade.LeLista(grade.ulPonteiroItens, quantidade, itens);
}

HRESULT CGradesProduto::LeGradesProduto(CCFArqBufferProdutoServico& tabela) {
    std::vector<REG_CF_PRODUTO_GRADE_ITEM> itens;
    return tabela.grades.Percorre([&](uint32_t, const REG_CF_PRODUTO_GRADE& grade) {
        CF_RETORNA_SE_FALHA(LeItensGrade(tabela, grade, itens));
        // A pair of grade and item that comes twice keeps its last record.
        for (const REG_CF_PRODUTO_GRADE_ITEM& item : itens)
            m_itens[GetChaveItemGrade(grade.usPonteiroTalvoGrade, item.usPonteiroTalvoItemGrade)] = item;
        return S_OK;
    });
}

std::optional<CGradesProduto::Itens> CGradesProduto::GetItens(const REG_CF_PRODUTO_SERVICO& produto,
                                                              const REG_CF_PRODUTO_SERVICO_CHAVE& chave) const {
    Itens itens{};
    for (uint8_t dimensao = 1; dimensao <= kDimensoesGrade; ++dimensao) {
        const uint32_t grade = GetPonteiroTalvoGrade(produto, dimensao);
        const uint16_t item = GetPonteiroTalvoItemGrade(chave, dimensao);
        if (grade == 0 || item == 0)
            continue;
        const auto achado = m_itens.find(GetChaveItemGrade(grade, item));
        // One unresolved item voids the whole key, whereas a dimension with a 0 on either side
        // just stays null.
        if (achado == m_itens.end())
            return std::nullopt;
        itens[dimensao - 1] = &achado->second;
    }
    return itens;
}
