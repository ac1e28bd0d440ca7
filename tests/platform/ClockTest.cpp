#include <gmock/gmock.h>

#include "platform/Clock.h"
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
