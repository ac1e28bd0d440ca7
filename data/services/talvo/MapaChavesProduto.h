#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "data/services/talvo/GradesProduto.h"

// An item as the ERP names it.
struct ChaveProdutoTalvo {
    uint32_t produto = 0;
    std::array<uint16_t, kDimensoesGrade> itensGrade{};
    uint8_t tipo = 0;  // TipoProdutoServico

    auto operator<=>(const ChaveProdutoTalvo&) const = default;
};

// From the ERP's keys to key positions: one pass over the table for an operation that translates many items.
class CMapaChavesProduto {
public:
    HRESULT Carrega(const CZQInicializador& dono, bool local);

    // The first key that a product search would give: a live one, a grade item or type of 0 standing for any. 0 when
    // there is none.
    uint32_t GetPonteiroProdServFromChave(const ChaveProdutoTalvo& chave) const;
    // The key of exactly this item, a live one if there is one; 0 when there is none.
    uint32_t GetPonteiroExato(const ChaveProdutoTalvo& chave) const;

private:
    struct Variante {
        uint32_t posicao;
        ChaveProdutoTalvo chave;
        bool pesquisavel;
    };

    std::span<const Variante> GetVariantes(uint32_t produto) const;

    // By the ERP's product key, in file order.
    std::unordered_map<uint32_t, std::vector<Variante>> m_variantes;
};
