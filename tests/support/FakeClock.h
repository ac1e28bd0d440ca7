#pragma once

#include <atomic>
#include <functional>

#include "platform/Clock.h"
#include "sim/common/EnvironmentLayer.h"

// While it lives, this process's time stands still, and moves only when the test says so or the code sleeps.
// A sleep returns at once. FakeClock clock({2026, 12, 31, 23, 59, 30});
class FakeClock : public EnvironmentLayer {
public:
    explicit FakeClock(const platform::LocalTime& start = {2026, 3, 10, 9, 0, 0});

    // Sets the time of day; the uptime doesn't follow.
    void Set(const platform::LocalTime& time);
    void Advance(std::chrono::milliseconds duration);

    // The sum of all sleeps so far.
    std::chrono::milliseconds Slept() const { return std::chrono::milliseconds(sleptMs_); }

    // Runs after each sleep, on the sleeper's thread: the place to play whoever it waits for.
    void OnSleep(std::function<void()> action) { onSleep_ = std::move(action); }

    platform::Time Now() override;
    std::chrono::milliseconds Uptime() override;
    void Sleep(std::chrono::milliseconds duration) override;

private:
    std::atomic<int64_t> nowMs_ = 0;
    std::atomic<int64_t> uptimeMs_;
    std::atomic<int64_t> sleptMs_ = 0;
    std::function<void()> onSleep_;
};
