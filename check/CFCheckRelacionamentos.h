#pragma once

#include <cstdint>
#include <string_view>

#include "check/CFCheckValores.h"

// Base of the checks that compare records with one another rather than fields with their rules. They share the file
// rules of the value checks.
class CCFCheckRelacionamentos : public CCFCheckValores {
public:
    enum class Comparacao : uint32_t { Igual, Diferente, Maior, Menor, MaiorOuIgual, MenorOuIgual };

    // The words that a message puts between a field and what it was compared with; empty for an unknown type.
    static std::string_view GetDescricaoComparacao(uint32_t tipo);
};
