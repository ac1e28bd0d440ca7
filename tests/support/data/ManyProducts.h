#pragma once

#include <cstdint>
#include <string>

#include "base/Tipos.h"
#include "tests/support/data/StoredTables.h"

// Products written straight into a company's tables, much faster than an import: key k has the code k, the reference
// "REF" k and the bar code BarCodeOf(k), and is priced at `price` in a new product table, whose position this returns.
// Their names are empty, and they have no taxes.
uint32_t AddPlainProducts(StoredTables tables, uint32_t count, CURRENCY price);

std::string BarCodeOf(uint32_t key);
