#include "sim/ecf/core/Call.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "sim/ecf/core/Storage.h"

namespace sim::ecf {
namespace {

Moment SystemTime() {
    const platform::LocalTime now = platform::LocalNow();
    return {static_cast<uint32_t>(now.year * 10000 + now.month * 100 + now.day),
            static_cast<uint32_t>(now.hour * 10000 + now.minute * 100 + now.second)};
}

// Counts this call against the faults that wait for its function, and returns the one that hits it, if any.
CallFault TakeFault(std::vector<CallFault>& faults, std::string_view function) {
    const auto waiting = std::ranges::find(faults, function, &CallFault::function);
    if (waiting == faults.end() || waiting->skip-- > 0)
        return {};
    CallFault fault = *waiting;
    if (--waiting->times <= 0)
        faults.erase(waiting);
    return fault;
}

std::string ImageHeader(const State& state) {
    return std::string("\x01MEM\0", 5) + Left(state.identity.serial, 20);
}

}  // namespace

void Call::Reply(char* buffer, size_t size, std::string_view text) const {
    Require(buffer != nullptr);
    const std::string_view reply = forcedReply_ ? std::string_view(*forcedReply_) : text;
    const size_t length = reply.copy(buffer, size - 1);
    buffer[length] = '\0';
    if (state.logCalls)
        AppendToFile(kRepliesFile, function_ + '\t' + std::string(reply.substr(0, length)) + '\0');
}

int32_t Run(const ReturnCodes& codes, const char* function, const Inputs& inputs,
            const std::function<void(Call&)>& body, Needs needs) try {
    Storage storage;
    State before = storage.Load();
    if (before.logCalls)
        AppendToFile(kCallsFile, function + ("(" + Join(inputs.texts, "|") + ")") + '\0');
    const CallFault fault = TakeFault(before.faults.calls, function);
    before.faults.off |= fault.powerLostBefore;
    if (fault.code) {
        storage.Save(before);
        return *fault.code;
    }

    State after = before;
    Call call(after, SystemTime(), function, fault.reply);
    try {
        Require(needs == Needs::Library || !after.faults.off, Reason::NoAnswer);
        body(call);
    } catch (const Refusal& refusal) {
        if (codes.remember)
            codes.remember(before, refusal.reason);
        storage.Save(before);
        return codes.ofRefusal(refusal.reason);
    }
    after.faults.off |= fault.powerLostAfter;
    if (codes.remember && needs == Needs::Printer)
        codes.remember(after, fault.powerLostAfter ? std::optional(Reason::NoAnswer) : std::nullopt);
    storage.Save(after, call.Output());
    return fault.powerLostAfter ? codes.ofRefusal(Reason::NoAnswer) : codes.success;
} catch (const platform::FileError&) {
    return codes.ofRefusal(Reason::FileError);
}

void WriteLines(const std::string& path, const Lines& lines) {
    Require(!path.empty());
    platform::ReplaceFile(path, Join(lines, "\r\n") + "\r\n");
}

void WriteImage(const State& state, const std::string& path, Memory memory, const Range& range) {
    Require(!path.empty());
    const Lines records = TaxOfficeRecords(state, Storage::Journal(), memory, range);
    platform::ReplaceFile(path, ImageHeader(state) + Join(records, std::string(1, '\0')));
}

void RequireImage(const State& state, const std::string& path) {
    Require(platform::ReadFile(path).starts_with(ImageHeader(state)), Reason::FileError);
}

}  // namespace sim::ecf
