/*
 * Finds and reads records in a company's JSON. Find does the searching, and Get and Remove reach
 * it through IndexOf, which turns a missing record into an exception. Section lets absent members
 * pass as null, so readers need no checks of their own.
 */
#include "sim/erp/Company.h"

#include <cmath>

namespace sim::erp {
namespace {

size_t IndexOf(const Json& list, std::string_view field, const Json& value) {
    const Json* found = Find(list, field, value);
    if (found == nullptr)
        throw std::out_of_range("the ERP has no record with that " + std::string(field));
    // A JSON array keeps its elements side by side, so the distance from the first is the index:
    // the third element gives 2.
    return found - &list.front();
}

}  // namespace

const Json& Section(const Json& object, std::string_view name) {
    // Static, because callers receive a reference to it.
    static const Json none;
    const auto member = object.find(name);
    return member != object.end() ? *member : none;
}

const Json* Find(const Json& list, std::string_view field, const Json& value) {
    for (const Json& element : list) {
        // A missing field counts as null, so a search for null finds the first element without
        // that field.
        if (Section(element, field) == value)
            return &element;
    }
    return nullptr;
}

Json& Get(Json& list, std::string_view field, const Json& value) {
    return list[IndexOf(list, field, value)];
}

void Remove(Json& list, std::string_view field, const Json& value) {
    list.erase(IndexOf(list, field, value));
}

CURRENCY Amount(const Json& value) {
    // Rounded, since a decimal such as 2.79 has no exact double and cutting off could lose a unit.
    return value.is_null() ? 0 : std::llround(value.get<double>() * kEscalaCurrency);
}

Json WithTemplate(const Json& company, const Json& record) {
    if (!record.contains("like"))
        return record;
    // A template may itself have a "like", so the deepest is laid down first and nearer values
    // win. Nested objects are replaced whole, not merged.
    Json whole = WithTemplate(company, company.at("templates").at(record["like"].get<std::string>()));
    whole.update(record);
    return whole;
}

Generated GeneratedOf(const Json& company) {
    const Json& generated = Section(company, "generated");
    if (generated.is_null())
        return {};
    return {generated.value("products", 0u), generated.value("customers", 0u), generated.value("seed", 1u)};
}

}  // namespace sim::erp
