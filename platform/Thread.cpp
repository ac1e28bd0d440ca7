#include "platform/Thread.h"

#include <system_error>

#include "platform/Environment.h"

namespace platform {

std::thread StartThread(std::function<void()> body) {
    std::thread thread;
    if (const int error = CurrentEnvironment().StartThread(thread, std::move(body)); error != 0)
        throw std::system_error(error, std::generic_category(), "thread");
    return thread;
}

}  // namespace platform
