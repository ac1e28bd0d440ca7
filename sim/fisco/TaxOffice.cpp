/*
 * Links the simulated library into the installation and talks to it only through the shared state
 * file.
 */
#include "sim/fisco/TaxOffice.h"

#include "base/settings/Paths.h"
#include "sim/common/Libraries.h"
#include "sim/fisco/State.h"

namespace sim::fisco {

void Install() {
    LinkXmlSignature(PathDentroDe(GetPathInstalacao(), "x64"));
    LinkLibrary("PXWEBSV", PathDentroDe(GetPathInstalacao(), "x64/PXWEBSV.so"));
}

void Order(const std::vector<Answer>& answers) {
    // Replaces whatever orders are still waiting; an empty list cancels them.
    WithState([&](State& state) { state.orders = answers; });
}

std::vector<std::string> Accepted() {
    std::vector<std::string> accepted;
    WithState([&](State& state) { accepted = state.accepted; });
    return accepted;
}

}  // namespace sim::fisco
