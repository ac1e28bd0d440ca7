#pragma once

#include <nlohmann/json.hpp>

#include "sim/erp/Generated.h"

// Finding one's way in a company file. README.md describes it.
namespace sim::erp {

using Json = nlohmann::ordered_json;

// A member that may be absent: then null, which has no elements.
const Json& Section(const Json& object, std::string_view name);

// The first element of a list with that value in that field. Find gives null when there is none; the others throw
// std::out_of_range.
const Json* Find(const Json& list, std::string_view field, const Json& value);
Json& Get(Json& list, std::string_view field, const Json& value);
void Remove(Json& list, std::string_view field, const Json& value);

inline Json& Product(Json& company, uint32_t key) {
    return Get(company["products"], "PonteiroProdutoServico", key);
}

inline Json& Customer(Json& company, uint32_t key) {
    return Get(company["customers"], "PonteiroCliente", key);
}

// An amount as the file writes it: 12.5.
CURRENCY Amount(const Json& value);

// A record on top of the template that its member "like" names, if it has one.
Json WithTemplate(const Json& company, const Json& record);

Generated GeneratedOf(const Json& company);

}  // namespace sim::erp
