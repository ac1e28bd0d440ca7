#pragma once

#include <QRect>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ui/Screen.h"

// A control that the Tab key reached, where it lies in its window, and the page of a tab control that holds it (null
// when none does).
struct TabStop {
    std::string name;
    QRect place;
    const QWidget* page;
};

// Presses Tab from the control that has the focus until the focus comes back to it (or a bound is reached), and lists
// the controls visited, starting with that one.
std::vector<TabStop> WalkTabs(Screen& screen);

// Succeeds when each control of the list comes after the one before as the eye reads the window: further down, on the
// same line further right, or at the top of a column further right. Where the page changes the eye starts afresh. A
// failure names both controls.
testing::AssertionResult InReadingOrder(const std::vector<TabStop>& stops);
