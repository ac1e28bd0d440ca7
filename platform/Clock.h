#pragma once

#include <chrono>

namespace platform {

using Time = std::chrono::system_clock::time_point;

// A moment as the calendar and the clock on the shop's wall show it.
struct LocalTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const LocalTime&) const = default;
};

// The time of day, shifted by the installation's clock offset.
Time Now();
LocalTime LocalNow();

LocalTime ToLocalTime(Time time);
Time FromLocalTime(const LocalTime& local);

// The machine's own clock, without the installation's offset: what the file system stamps a file with as it is written.
Time MachineNow();

// For time-outs and ages: never goes back, costs a few nanoseconds, and moves in steps of up to 10 ms.
std::chrono::milliseconds Uptime();

// A zero duration only yields the processor.
void Sleep(std::chrono::milliseconds duration);

// A test or demo installation keeps an offset in its root, so that all its processes live in the same day.
// It is zero when there is none. One that is not a whole number of seconds within 200 years either way is refused
// with FileError, by both; setting it throws FileError too.
std::chrono::seconds ClockOffset();
void SetClockOffset(std::chrono::seconds offset);

// For the clock itself, which cannot fail: an offset that ClockOffset refuses counts as none.
std::chrono::seconds ClockOffsetOrNone();

}  // namespace platform
