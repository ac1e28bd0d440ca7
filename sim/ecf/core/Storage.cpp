#include "sim/ecf/core/Storage.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(json& out, const std::optional<T>& value) { out = value ? json(*value) : json(); }
    static void from_json(const json& in, std::optional<T>& value) {
        value = in.is_null() ? std::optional<T>() : in.get<T>();
    }
};

namespace sim::ecf {

#define STORED NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT
STORED(Moment, date, time)
STORED(Identity, serial, additionalMemory, brand, model, kind, firmware, nationalCode, firmwareRecorded, till, store,
       owner, address, cnpj, stateRegistration)
STORED(Counters, coo, ccf, gnf, grg, crz, cro, cfd)
STORED(Rate, hundredths, service)
STORED(PaymentForm, name, bound)
STORED(Split, goods, services)
STORED(Tally, amount, count)
STORED(Day, movementDate, firstCoo, gross, discounts, surcharges, cancellations, taxes, payments, change, nonFiscal,
       reports, cancelledCoupons, cdc, receiptsNotIssued, receiptsCancelled)
STORED(Reduction, issued, counters, grandTotal, rates, day)
STORED(Customer, document, name, address)
STORED(Item, code, description, unit, quantity, unitPrice, tax, discount, surcharge, gross, cancelled)
STORED(Payment, form, amount, instalments, receiptIssued)
STORED(Coupon, coo, customer, items, discount, surcharge, shares, payments, totalled, cancelled, isLastDocument)
STORED(CallFault, function, skip, times, code, reply, powerLostBefore, powerLostAfter)
STORED(Faults, off, paperOut, paperLow, clockError, mechanismError, fiscalMemoryFull, workingMemoryError, calls)
STORED(State, identity, clockOffsetSeconds, summerTime, truncates, drawerOpen, application, settings, rates,
       paymentForms, nonFiscalTotalisers, reports, counters, grandTotal, day, open, coupon, unfinishedLine, reductions,
       faults, logCalls)
#undef STORED

namespace {

using nlohmann::json;

// JSON is UTF-8 and the printer is not.
json Recoded(json value, std::string (*recode)(std::string_view)) {
    if (value.is_string())
        return recode(value.get_ref<const std::string&>());
    if (value.is_array()) {
        for (json& element : value)
            element = Recoded(std::move(element), recode);
    } else if (value.is_object()) {
        json object = json::object();
        for (auto& [key, member] : value.get_ref<json::object_t&>())
            object[recode(key)] = Recoded(std::move(member), recode);
        return object;
    }
    return value;
}

// The last state that this process read or wrote, with the text that holds it, so that a call that finds the file as
// it was left is spared the parse, and one that changes nothing the text. Each state file is checked against it byte
// for byte, so a file that another process or a test wrote is read anew.
struct Memo {
    std::string path;
    std::string text;
    State state;
    bool written = false;  // `text` is what Save makes of `state`
};

std::mutex memoGuard;
Memo memo;

// A journal line is its COO, its date, a letter and its text.
constexpr size_t kCooWidth = 6;
constexpr size_t kDateWidth = 8;
constexpr size_t kLetterAt = kCooWidth + kDateWidth;

}  // namespace

std::string SimulatorPath(std::string_view file) {
    const std::string folder = PathDentroDe(GetPathInstalacao(), "Simulador");
    platform::CreateFolder(folder);
    return ConcatenaPath(folder, file);
}

void AppendToFile(std::string_view file, std::string_view text) {
    if (!text.empty())
        platform::File(SimulatorPath(file), platform::OpenMode::Append).Append(platform::AsBytes(text));
}

std::string ReadIfPresent(std::string_view file) {
    const std::string path = SimulatorPath(file);
    return platform::FileExists(path) ? platform::ReadFile(path) : std::string();
}

Storage::Storage()
    : path_(SimulatorPath(kStateFile)), lock_(SimulatorPath("ecf.lock"), platform::OpenMode::OpenOrCreate) {
    lock_.Lock();
    stored_ = ReadIfPresent(kStateFile);
}

State Storage::Load() const {
    if (stored_.empty())
        return State();
    const std::scoped_lock guard(memoGuard);
    if (memo.path == path_ && memo.text == stored_)
        return memo.state;
    try {
        State state = Recoded(json::parse(stored_), Cp1252::FromUtf8).get<State>();
        memo = {path_, stored_, state};
        return state;
    } catch (const json::exception& error) {
        throw platform::FileError(platform::SystemError::GeneralFailure, path_, error.what());
    }
}

void Storage::Save(const State& state, const std::vector<JournalLine>& output) {
    {
        const std::scoped_lock guard(memoGuard);
        if (memo.path != path_ || !memo.written || memo.state != state)
            memo = {path_, Recoded(state, Cp1252::ToUtf8).dump(1), state, true};
        if (memo.text != stored_) {
            // Written at almost every call, so through a spare file rather than a new one each time.
            platform::ReplaceFileThroughSpare(path_, SimulatorPath(std::string(".") + kStateFile + ".tmp"), memo.text);
            stored_ = memo.text;
        }
    }
    std::string tape;
    std::string journal;
    for (const JournalLine& line : output) {
        journal += Digits(line.coo, kCooWidth) + Digits(line.date, kDateWidth) + (line.printed ? "P" : "R") +
                   Without(line.text, {"\r", "\n"}) + "\n";
        if (line.printed)
            tape += line.text + "\n";
    }
    AppendToFile(kJournalFile, journal);
    AppendToFile(kTapeFile, Cp1252::ToUtf8(tape));
}

std::vector<JournalLine> Storage::Journal() {
    std::vector<JournalLine> journal;
    for (const std::string& line : SeparaLinhas(ReadIfPresent(kJournalFile))) {
        journal.push_back({InteiroInicial(Esquerda(line, kCooWidth)),
                           static_cast<uint32_t>(InteiroInicial(Meio(line, kCooWidth, kDateWidth))),
                           Meio(line, kLetterAt, 1) == "P", Meio(line, kLetterAt + 1)});
    }
    return journal;
}

}  // namespace sim::ecf
