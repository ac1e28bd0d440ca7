#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "sim/ecf/core/Memory.h"
#include "sim/ecf/core/Printer.h"

// The frame of every entry point of a maker's library.
#define SIM_EXPORT extern "C" __attribute__((visibility("default"))) int32_t

namespace sim::ecf {

// How a maker's library reports an outcome.
struct ReturnCodes {
    int32_t success;
    int32_t (*ofRefusal)(Reason);
    // Optional, for a library that is asked afterwards what went wrong: notes the outcome in State::settings.
    void (*remember)(State&, std::optional<Reason>) = nullptr;
};

// Whether an entry point needs the printer to be on, or only the library.
enum class Needs { Printer, Library };

// One call that is under way.
class Call : public Printer {
public:
    Call(State& state, Moment systemTime, std::string_view function, std::optional<std::string> forcedReply)
        : Printer(state, systemTime), function_(function), forcedReply_(std::move(forcedReply)) {}

    // `size` is that of the buffer that the maker's manual asks for, with its terminator. It is never passed.
    void Reply(char* buffer, size_t size, std::string_view text) const;

private:
    std::string function_;
    std::optional<std::string> forcedReply_;
};

// The inputs of a call as the log shows them; reply buffers and integers by address are left out.
struct Inputs {
    template <class... Arguments>
    Inputs(Arguments... arguments) {
        (Add(arguments), ...);
    }

    std::vector<std::string> texts;

private:
    void Add(const char* text) { texts.emplace_back(text ? text : "(null)"); }
    void Add(int32_t number) { texts.push_back("#" + std::to_string(number)); }
};

// Locks and loads the state, logs the call, applies the injected faults, runs the body and stores the outcome.
int32_t Run(const ReturnCodes& codes, const char* function, const Inputs& inputs,
            const std::function<void(Call&)>& body, Needs needs = Needs::Printer);

// For an entry point that works with the printer off.
inline int32_t RunInLibrary(const ReturnCodes& codes, const char* function, const Inputs& inputs,
                            const std::function<void(Call&)>& body) {
    return Run(codes, function, inputs, body, Needs::Library);
}

// Writes a reading or a tax-office file where the caller asked for it.
void WriteLines(const std::string& path, const Lines& lines);

// A maker's binary image of a memory. It names its printer, and is good for nothing but that maker's library.
void WriteImage(const State& state, const std::string& path, Memory memory, const Range& range);
void RequireImage(const State& state, const std::string& path);

}  // namespace sim::ecf
