#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "base/Codigos.h"

// One number of one numbering of a day's sales. Each fiscal printer numbers its documents, and the twin of a manual
// invoice carries the invoice's number as a series of its own, so that one number of a numbering names one sale.
struct NumeroCOO {
    bool notaManual = false;
    uint32_t emissorECF = 0;
    uint32_t coo = 0;

    auto operator<=>(const NumeroCOO&) const = default;
};

// None for a sale that no printer numbered (an RVM sale, a loose invoice) or that has no COO yet.
inline std::optional<NumeroCOO> NumeroCOODe(uint8_t origem, uint32_t emissorECF, uint32_t coo) {
    if (coo == 0 || origem == OrigemVenda::TelaRVM || origem == OrigemVenda::NotaAvulsa)
        return std::nullopt;
    return NumeroCOO{origem == OrigemVenda::TelaCupom, emissorECF, coo};
}
