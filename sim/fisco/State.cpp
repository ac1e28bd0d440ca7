/*
 * Keeps the simulated service's pending answers and accepted documents in one JSON file, and runs
 * each change to them as a locked read, change and write.
 */
#include "sim/fisco/State.h"

#include <nlohmann/json.hpp>

#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace sim::fisco {

// An unknown text in the file is read as the first entry, a receipt.
NLOHMANN_JSON_SERIALIZE_ENUM(Answer, {{Answer::Receipt, "receipt"},
                                      {Answer::Refusal, "refusal"},
                                      {Answer::RefusalInLatin1, "refusal in latin-1"},
                                      {Answer::Nothing, "nothing"},
                                      {Answer::Complaint, "complaint"},
                                      {Answer::Unreachable, "unreachable"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(State, orders, accepted)

void WithState(const std::function<void(State&)>& change) {
    // Locks a file of its own, not the one being replaced, and holds it until the function
    // returns.
    platform::File lock(platform::PathInRoot("fisco.lock"), platform::OpenMode::OpenOrCreate);
    lock.Lock();
    const std::string path = platform::PathInRoot("fisco.json");
    State state = platform::FileExists(path) ? nlohmann::json::parse(platform::ReadFile(path)).get<State>() : State();
    // If this throws, nothing is stored.
    change(state);
    platform::ReplaceFile(path, nlohmann::json(state).dump(1) + "\n");
}

}  // namespace sim::fisco
