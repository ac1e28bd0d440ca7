#pragma once

#include <functional>

#include "sim/fisco/TaxOffice.h"

namespace sim::fisco {

struct State {
    std::vector<Answer> orders;
    std::vector<std::string> accepted;
};

// Reads the state, lets `change` work on it and stores it, with every other thread and process kept out.
void WithState(const std::function<void(State&)>& change);

}  // namespace sim::fisco
