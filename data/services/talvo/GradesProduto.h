#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/files/Tabelas.h"

// A product has up to three grades, its dimensions, numbered from 1; each of its keys names one item of each.
inline constexpr uint8_t kDimensoesGrade = 3;

// The ERP's keys; 0 where the product or the key has no such dimension.
uint32_t GetPonteiroTalvoGrade(const REG_CF_PRODUTO_SERVICO& produto, uint8_t dimensao);
uint16_t GetPonteiroTalvoItemGrade(const REG_CF_PRODUTO_SERVICO_CHAVE& chave, uint8_t dimensao);

// The items of a grade, in their order. A run that starts at 0 is empty: it would read the header record and the items
// of another grade.
HRESULT LeItensGrade(CCFArqBufferProdutoServico& tabela, const REG_CF_PRODUTO_GRADE& grade,
                     std::vector<REG_CF_PRODUTO_GRADE_ITEM>& itens);

// Every grade item in memory, for a search that meets them many times. Empty until loaded.
class CGradesProduto {
public:
    // By dimension less one; null where the key has none.
    using Itens = std::array<const REG_CF_PRODUTO_GRADE_ITEM*, kDimensoesGrade>;

    HRESULT LeGradesProduto(CCFArqBufferProdutoServico& tabela);
    // Nothing when an item that the key names is missing.
    std::optional<Itens> GetItens(const REG_CF_PRODUTO_SERVICO& produto,
                                  const REG_CF_PRODUTO_SERVICO_CHAVE& chave) const;

private:
    std::unordered_map<uint32_t, REG_CF_PRODUTO_GRADE_ITEM> m_itens;
};
