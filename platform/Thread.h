#pragma once

#include <functional>
#include <thread>

namespace platform {

// A thread of the system for `body`; throws std::system_error when none can be had.
std::thread StartThread(std::function<void()> body);

}  // namespace platform
