#include "tests/support/host/OneDay.h"

namespace {

platform::LocalTime DayOf(platform::LocalTime time) {
    return {.year = time.year, .month = time.month, .day = time.day};
}

}  // namespace

std::chrono::seconds ShiftIntoOneDay(const platform::LocalTime& now, std::chrono::seconds length) {
    // Past midnight by this much: what is stored at midnight itself may be read as the day before by a rule that
    // counts a day from its first second on.
    constexpr std::chrono::seconds kPastMidnight{5};
    platform::LocalTime next = DayOf(now);
    ++next.day;  // normalised by the calendar, across the end of a month or a year
    const platform::Time midnight = platform::FromLocalTime(next);
    const platform::Time at = platform::FromLocalTime(now);
    if (midnight - at > length)
        return {};
    return std::chrono::ceil<std::chrono::seconds>(midnight - at) + kPastMidnight;
}

OneDay::OneDay() {
    const std::chrono::seconds shift = ShiftIntoOneDay(platform::LocalNow(), kLength);
    if (shift > std::chrono::seconds{})
        platform::SetClockOffset(platform::ClockOffset() + shift);
    day_ = DayOf(platform::LocalNow());
}

bool OneDay::StillTheDay() const {
    return DayOf(platform::LocalNow()) == day_;
}
