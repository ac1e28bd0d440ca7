#pragma once

#include <functional>

#include "sim/scale/State.h"

// How tests and the demo shop set up the simulated scale. The system reaches it only through the library PXSCALE,
// which keeps its settings in the section "Balanca" of the settings file. Everything throws FileError.
namespace sim::scale {

// Puts the library into the installation folder.
void Install();

State Inspect();
// The way to put something on the scale and to inject faults: Change([](State& s) { s.faults.off = true; }).
void Change(const std::function<void(State&)>& change);

}  // namespace sim::scale
