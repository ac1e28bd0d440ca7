#pragma once

#include <vector>

#include "base/Tipos.h"

using Amounts = std::vector<CURRENCY>;

// One field of every element, by its getter.
Amounts Each(const auto& list, auto field) {
    Amounts amounts;
    for (const auto& element : list)
        amounts.push_back((element.*field)());
    return amounts;
}
