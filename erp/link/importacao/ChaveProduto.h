/*
 * Builds one key for a sellable item out of two kinds of stored record, so that a product's record
 * and its stock balance can be matched. The key can be compared, sorted and hashed.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "base/Codigos.h"
#include "data/files/records/RegEstoque.h"
#include "data/files/records/RegProduto.h"

// The ERP's keys of the items of up to three grids; zeros for a product without grid.
using ItensGrade = std::array<uint16_t, 3>;

// A sellable item as the ERP names it.
struct _REG_CF_KEY_PRODUTO_SERVICOSPS {
    uint32_t ulPonteiroTalvoProdutoServico = 0;
    ItensGrade itensGrade{};
    uint8_t cTipoProdutoServico = 0;

    // Compares in declaration order: pointer, grid items, then type. Reordering the fields changes
    // the sort order.
    auto operator<=>(const _REG_CF_KEY_PRODUTO_SERVICOSPS&) const = default;
};

inline _REG_CF_KEY_PRODUTO_SERVICOSPS ChaveDoItem(const REG_CF_PRODUTO_SERVICO_CHAVE& reg) {
    return {reg.ulPonteiroTalvoProdutoServico,
            {reg.usPonteiroTalvoItemGrade1, reg.usPonteiroTalvoItemGrade2, reg.usPonteiroTalvoItemGrade3},
            reg.cTipoProdutoServico};
}

// A balance record supplies no type here, so the key always takes Produto; a service's key never
// equals it.
inline _REG_CF_KEY_PRODUTO_SERVICOSPS ChaveDoItem(const REG_CF_SALDO_ESTOQUE& reg) {
    return {reg.ulPonteiroTalvoProduto,
            {reg.usPonteiroTalvoItemGrade1, reg.usPonteiroTalvoItemGrade2, reg.usPonteiroTalvoItemGrade3},
            TipoProdutoServico::Produto};
}

template <>
struct std::hash<_REG_CF_KEY_PRODUTO_SERVICOSPS> {
    // The type is left out, so keys differing only there collide and equality separates them.
    // Position counts: pointer 1 with items {2,0,0} gives 65539 after the first step, with {0,2,0}
    // 65537.
    size_t operator()(const _REG_CF_KEY_PRODUTO_SERVICOSPS& chave) const noexcept {
        constexpr size_t kPrimo = 65'537;
        size_t resumo = chave.ulPonteiroTalvoProdutoServico;
        for (const uint16_t item : chave.itensGrade)
            resumo = resumo * kPrimo + item;
        return resumo;
    }
};
