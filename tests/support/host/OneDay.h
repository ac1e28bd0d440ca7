#pragma once

#include <chrono>

#include "platform/Clock.h"

// How far a test's installation's clock moves on, at `now`, so that a test that runs for at most `length` from then
// runs within one day: none while more than that remains of the day, else to a few seconds past the next midnight.
// The clock only ever moves on, as a shop's does, never back over what was written.
std::chrono::seconds ShiftIntoOneDay(const platform::LocalTime& now, std::chrono::seconds length);

// While it lives, the current test's installation, which all its processes share, keeps to the day that it found (or
// the next, when too little was left of that one), so that the files of a day and its movement dates that a run of a
// call writes are those that every other run of the test writes too. Made before anything of the test is stored.
class OneDay {
public:
    // Longer than any test is let run.
    static constexpr std::chrono::seconds kLength = std::chrono::hours(2);

    OneDay();

    // The day that the test keeps to, as the installation's clock gives it.
    platform::LocalTime Day() const { return day_; }
    // Whether the installation's clock still shows that day.
    bool StillTheDay() const;

private:
    platform::LocalTime day_;
};
