#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sim/ecf/Simulator.h"

namespace sim::demo {

struct Options {
    std::string root;  // as it was typed, in UTF-8
    // These two are chosen when the shop is set up, and are kept from then on.
    std::optional<ecf::Model> printer;
    std::optional<uint32_t> products;
    uint32_t from = 0;  // yyyymmdd; 0 so that the last day is yesterday
    uint32_t days = 3;
    uint32_t coupons = 20;
    uint32_t seed = 1;
};

extern const std::string_view kHelp;

// Both throw std::invalid_argument, which says what is wrong.
Options ParseOptions(std::span<char* const> arguments);
ecf::Model PrinterNamed(std::string_view name);

std::string_view NameOf(ecf::Model printer);

}  // namespace sim::demo
