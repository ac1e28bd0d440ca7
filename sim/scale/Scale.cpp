#include "sim/scale/Scale.h"

#include "base/settings/Paths.h"
#include "sim/common/Libraries.h"

namespace sim::scale {

void Install() {
    LinkLibrary("PXSCALE", PathDentroDe(GetPathInstalacao(), "x64/PXSCALE.so"));
}

State Inspect() {
    return Load();
}

void Change(const std::function<void(State&)>& change) {
    State state = Load();
    change(state);
    Save(state);
}

}  // namespace sim::scale
