/*
 * Keeps the installation's clock offset as text in an ini file, and turns moments into local
 * calendar fields and back. Stored text passes through one validator, which gives seconds or
 * nothing; of its two callers, one throws on nothing and the other takes zero. The present time,
 * uptime and sleep come from the current environment, the machine's time straight from the system
 * clock.
 */
#include "platform/Clock.h"

#include <charconv>
#include <ctime>
#include <optional>
#include <string>

#include "platform/Environment.h"
#include "platform/IniFile.h"
#include "platform/Path.h"
#include "platform/SystemError.h"

namespace platform {
namespace {

using namespace std::chrono;

constexpr int kFirstYearOfTm = 1900;
constexpr seconds kLargestOffset = years(200);  // more would overflow the nanoseconds of a Time
constexpr std::string_view kOffsetSection = "Clock";
constexpr std::string_view kOffsetKey = "OffsetSeconds";

IniFile OffsetFile() {
    return IniFile(PathInRoot("clock.ini"));
}

// Refused rather than cut to the largest: an installation whose clock is centuries away would trade on a day that it
// never meant to.
[[noreturn]] void RefuseOffset(std::string_view offset) {
    throw FileError(SystemError::InvalidParameter, OffsetFile().Path(),
                    "the clock's offset \"" + std::string(offset) +
                        "\" is not a whole number of seconds within 200 years either way");
}

std::optional<std::string> StoredOffset() {
    return OffsetFile().Get(kOffsetSection, kOffsetKey);
}

// Missing or empty text is a valid offset of zero; nullopt is kept for text that is there but
// unusable.
std::optional<seconds> ValidOffset(const std::optional<std::string>& text) {
    if (!text || text->empty())
        return 0s;
    int64_t count = 0;
    const char* last = text->data() + text->size();
    const auto [end, error] = std::from_chars(text->data(), last, count);
    // The number must use up the whole text: "-3600" is an hour back, but "3600s" stops at the "s"
    // and is refused.
    if (error != std::errc{} || end != last || seconds(count) < -kLargestOffset || seconds(count) > kLargestOffset)
        return std::nullopt;
    return seconds(count);
}

}  // namespace

Time Now() {
    return CurrentEnvironment().Now();
}

Time MachineNow() {
    return system_clock::now();
}

LocalTime LocalNow() {
    return ToLocalTime(Now());
}

LocalTime ToLocalTime(Time time) {
    // Rounded down, not towards zero, so that milliseconds stay within 0 to 999 before 1970 too:
    // -0.25 s becomes second -1 and 750 ms.
    const auto whole = floor<seconds>(time);
    const time_t epoch = system_clock::to_time_t(whole);
    tm local{};
    localtime_r(&epoch, &local);
    return {.year = local.tm_year + kFirstYearOfTm,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .millisecond = static_cast<int>(floor<milliseconds>(time - whole).count())};
}

Time FromLocalTime(const LocalTime& local) {
    // With -1, mktime itself finds whether summer time applies. It also carries fields over: 32
    // January becomes 1 February.
    tm fields{.tm_sec = local.second,
              .tm_min = local.minute,
              .tm_hour = local.hour,
              .tm_mday = local.day,
              .tm_mon = local.month - 1,
              .tm_year = local.year - kFirstYearOfTm,
              .tm_isdst = -1};
    return system_clock::from_time_t(mktime(&fields)) + milliseconds(local.millisecond);
}

milliseconds Uptime() {
    return CurrentEnvironment().Uptime();
}

void Sleep(milliseconds duration) {
    CurrentEnvironment().Sleep(duration);
}

seconds ClockOffsetOrNone() {
    return ValidOffset(StoredOffset()).value_or(0s);
}

seconds ClockOffset() {
    const std::optional<std::string> stored = StoredOffset();
    if (const std::optional<seconds> offset = ValidOffset(stored))
        return *offset;
    // The text is present here, since a missing one has already returned zero.
    RefuseOffset(*stored);
}

void SetClockOffset(seconds offset) {
    if (offset < -kLargestOffset || offset > kLargestOffset)
        RefuseOffset(std::to_string(offset.count()));
    OffsetFile().Set(kOffsetSection, kOffsetKey, std::to_string(offset.count()));
}

}  // namespace platform
