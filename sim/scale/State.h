#pragma once

#include <cstdint>

// What lies on the simulated scale of the current installation, and what goes wrong with it. It is kept in the file
// "balanca.json" of the folder "Simulador" of the installation folder. Everything throws FileError.
namespace sim::scale {

struct Faults {
    bool off = false;             // opening fails: no answer on the port
    bool readFails = false;       // readings fail: nothing steady on the plate
    bool releaseRefused = false;  // the port cannot be released
};

struct State {
    int64_t value = 0;    // scaled by 10,000: a weight in kilograms, or an amount when priced
    bool priced = false;  // the scale worked out the item's price, and that is what it sends
    Faults faults;
};

State Load();
void Save(const State& state);

}  // namespace sim::scale
