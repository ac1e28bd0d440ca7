#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>

namespace platform {

// A thread of the system for `body`; throws std::system_error when none can be had.
std::thread StartThread(std::function<void()> body);

// A thread of the system for `body` whose stack holds `stackBytes`, where the default of a thread is the 8 MB that the
// process's own stack may take. Joined when it is destroyed. The constructor throws std::system_error when no thread
// can be had.
class SizedThread {
public:
    SizedThread() = default;
    SizedThread(std::function<void()> body, size_t stackBytes);
    SizedThread(SizedThread&& other) noexcept;
    SizedThread& operator=(SizedThread&& other) noexcept;
    ~SizedThread();

private:
    void Join() noexcept;

    uint64_t m_id = 0;
    bool m_running = false;
};

}  // namespace platform
