#pragma once

#include <functional>
#include <string>
#include <utility>

#include "tests/support/ui/Screen.h"

// Once the window on top shows the step of its long work under its controls (a step that starts with `awaited`, when
// one is named), stops the work as the user does, by Escape or its "cancelar" button, and only once; shoots the window
// then. The function returned gives the step and the progress that were shown at that moment.
std::function<std::pair<std::string, int>()> StopOnceAStepShows(Screen& screen, bool byEscape,
                                                                std::string awaited = {});
