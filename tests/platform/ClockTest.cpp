#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "platform/Path.h"
#include "platform/SystemError.h"
#include "tests/support/FakeClock.h"

namespace platform {
namespace {

using namespace std::chrono;

TEST(Clock, TheInstallationsOffsetShiftsTheTimeOfDay) {
    for (const seconds offset : {0s, seconds(days(400)), -seconds(days(3))}) {
        if (offset != 0s)
            SetClockOffset(offset);
        const Time before = system_clock::now();
        const Time now = Now();
        EXPECT_GE(now, before + offset);
        EXPECT_LE(now, system_clock::now() + offset);
    }
}

// An offset that the clock cannot hold, or that is no number, is refused by name instead of cut to the largest, and the
// time of day then stays the real one.
TEST(Clock, AnOffsetOutOfRangeIsRefusedAsSuch) {
    const IniFile file(PathInRoot("clock.ini"));
    const seconds largest = years(200);
    for (const std::string& stored : {std::to_string(largest.count() + 1), std::to_string(-largest.count() - 1),
                                      std::string("9223372036854775807"), std::string("-9223372036854775808"),
                                      std::string("99999999999999999999"), std::string("12abc"), std::string("abc")}) {
        file.Set("Clock", "OffsetSeconds", stored);
        EXPECT_THAT([] { ClockOffset(); },
                    testing::ThrowsMessage<FileError>(testing::AllOf(testing::StartsWith(file.Path() + ": "),
                                                                     testing::HasSubstr('"' + stored + '"'))));
        const Time before = system_clock::now();
        const Time now = Now();
        EXPECT_GE(now, before);
        EXPECT_LE(now, system_clock::now());
    }
    for (const seconds edge : {largest, -largest}) {
        file.Set("Clock", "OffsetSeconds", std::to_string(edge.count()));
        EXPECT_EQ(ClockOffset(), edge);
    }
    file.Set("Clock", "OffsetSeconds", "");
    EXPECT_EQ(ClockOffset(), 0s);
    EXPECT_THROW(SetClockOffset(largest + 1s), FileError);
    EXPECT_EQ(ClockOffset(), 0s);
}

TEST(Clock, SleepingMovesAFakeClockIntoTheNextYear) {
    FakeClock clock({2026, 12, 31, 23, 59, 30});
    const milliseconds start = Uptime();
    Sleep(50'250ms);
    EXPECT_EQ(LocalNow(), (LocalTime{2027, 1, 1, 0, 0, 20, 250}));
    clock.Set({2020, 1, 1});
    EXPECT_EQ(Uptime() - start, 50'250ms);
}

}  // namespace
}  // namespace platform
