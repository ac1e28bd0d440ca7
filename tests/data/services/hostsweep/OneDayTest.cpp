#include <optional>
#include <tuple>

#include <gmock/gmock.h>

#include "tests/support/host/OneDay.h"

namespace {

using namespace std::chrono_literals;

// A test that starts this near midnight would write the files of two days, and the runs of one call would differ in
// their names; it starts just past midnight instead, the clock moved on, never back.
TEST(OneDay, ATestThatWouldRunPastMidnightStartsJustPastItWithTheClockMovedOn) {
    const struct {
        platform::LocalTime now;
        std::optional<platform::LocalTime> startsAt;  // none when the clock stays
    } kCases[] = {
        {{2026, 3, 10, 9, 0, 0}, std::nullopt},
        {{2026, 3, 10, 21, 59, 0}, std::nullopt},
        {{2026, 3, 10, 22, 30, 0}, platform::LocalTime{2026, 3, 11, 0, 0, 5}},
        {{2026, 2, 28, 23, 0, 0}, platform::LocalTime{2026, 3, 1, 0, 0, 5}},
        {{2026, 12, 31, 23, 59, 59}, platform::LocalTime{2027, 1, 1, 0, 0, 5}},
    };
    for (const auto& [now, startsAt] : kCases) {
        SCOPED_TRACE(testing::PrintToString(std::tuple(now.year, now.month, now.day, now.hour, now.minute)));
        const std::chrono::seconds shift = ShiftIntoOneDay(now, OneDay::kLength);
        if (!startsAt) {
            EXPECT_EQ(shift, 0s);
            continue;
        }
        EXPECT_EQ(platform::ToLocalTime(platform::FromLocalTime(now) + shift), *startsAt);
    }
}

// Through the installation's offset, which the host and every other process of the test read.
TEST(OneDay, TheInstallationsClockKeepsToTheDayThatItStartsIn) {
    const platform::LocalTime late{2026, 12, 31, 23, 59, 0};
    platform::SetClockOffset(
        std::chrono::ceil<std::chrono::seconds>(platform::FromLocalTime(late) - platform::MachineNow()));
    const std::chrono::seconds before = platform::ClockOffset();
    const OneDay day;
    EXPECT_GT(platform::ClockOffset(), before);
    EXPECT_EQ(day.Day(), (platform::LocalTime{2027, 1, 1}));
    EXPECT_TRUE(day.StillTheDay());
    EXPECT_LT(platform::LocalNow().hour, 1);
}

}  // namespace
