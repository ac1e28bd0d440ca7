#include "platform/Clock.h"

#include <charconv>
#include <ctime>

#include "platform/Environment.h"
#include "platform/IniFile.h"
#include "platform/Path.h"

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

}  // namespace

Time Now() {
    return CurrentEnvironment().Now();
}

LocalTime LocalNow() {
    return ToLocalTime(Now());
}

LocalTime ToLocalTime(Time time) {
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

seconds ClockOffset() {
    const std::string text = OffsetFile().Get(kOffsetSection, kOffsetKey).value_or("");
    int64_t count = 0;
    std::from_chars(text.data(), text.data() + text.size(), count);
    return std::clamp(seconds(count), -kLargestOffset, kLargestOffset);
}

void SetClockOffset(seconds offset) {
    OffsetFile().Set(kOffsetSection, kOffsetKey, std::to_string(offset.count()));
}

}  // namespace platform
