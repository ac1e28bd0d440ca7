#pragma once

#include <cstdint>
#include <string>

#include "base/Tipos.h"

namespace sim::erp {

// Products and customers that are worked out from a seed instead of being stored. The one of an index does not depend
// on how many there are.
struct Generated {
    uint32_t products = 0;
    uint32_t customers = 0;
    uint32_t seed = 1;
};

// The key of index 0, in either list.
inline constexpr uint32_t kFirstGeneratedKey = 1'000'001;

// A plain taxed product, priced in the first table for products and stocked in the first branch.
struct GeneratedProduct {
    uint32_t key;
    std::string code;
    std::string barCode;
    std::string gtin;
    std::string name;
    CURRENCY price;
    CURRENCY stock;
};

struct GeneratedCustomer {
    uint32_t key;
    std::string code;
    std::string name;
    std::string cpf;  // with valid check digits
};

GeneratedProduct ProductAt(const Generated& generated, uint32_t index);
GeneratedCustomer CustomerAt(const Generated& generated, uint32_t index);

}  // namespace sim::erp
