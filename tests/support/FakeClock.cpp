/*
 * Keeps the time of day and the uptime as two atomic millisecond counts. Advance moves both, Set
 * only the first, and Sleep goes through Advance instead of waiting.
 */
#include "tests/support/FakeClock.h"

#include <thread>

using namespace std::chrono;

// The uptime starts from the one EnvironmentLayer reports, not from zero.
FakeClock::FakeClock(const platform::LocalTime& start) : uptimeMs_(EnvironmentLayer::Uptime().count()) {
    Set(start);
}

void FakeClock::Set(const platform::LocalTime& time) {
    nowMs_ = duration_cast<milliseconds>(platform::FromLocalTime(time).time_since_epoch()).count();
}

void FakeClock::Advance(milliseconds duration) {
    nowMs_ += duration.count();
    uptimeMs_ += duration.count();
}

platform::Time FakeClock::Now() {
    return platform::Time(milliseconds(nowMs_));
}

milliseconds FakeClock::Uptime() {
    return milliseconds(uptimeMs_);
}

void FakeClock::Sleep(milliseconds duration) {
    // Even a yield takes time, or a loop that yields until a deadline would never end.
    Advance(std::max(duration, 1ms));
    // Adds the duration that was asked for: Sleep(0) moves the clock by 1 ms but leaves Slept
    // unchanged.
    sleptMs_ += duration.count();
    if (onSleep_)
        onSleep_();
    std::this_thread::yield();
}
