#include "sim/scale/State.h"

#include <nlohmann/json.hpp>

#include "base/settings/Paths.h"
#include "platform/FileSystem.h"

namespace sim::scale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Faults, off, readFails, releaseRefused)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(State, value, priced, faults)

namespace {

std::string StatePath() {
    const std::string folder = PathDentroDe(GetPathInstalacao(), "Simulador");
    platform::CreateFolder(folder);
    return ConcatenaPath(folder, "balanca.json");
}

}  // namespace

State Load() {
    const std::string path = StatePath();
    if (!platform::FileExists(path))
        return {};
    // A damaged file is a scale in its first state, as the library must go on answering.
    return nlohmann::json::parse(platform::ReadFile(path), nullptr, false).get<State>();
}

void Save(const State& state) {
    platform::ReplaceFile(StatePath(), nlohmann::json(state).dump(1));
}

}  // namespace sim::scale
