#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

// The road by which time, sleeping, the opening, reading and writing of files and new threads reach the operating
// system, so that a test can stand in it. The system's code uses Clock.h, File.h and Thread.h, not this. Every method may be called from any thread.
class Environment {
public:
    virtual ~Environment() = default;

    virtual std::chrono::system_clock::time_point Now() = 0;
    virtual std::chrono::milliseconds Uptime() = 0;
    virtual void Sleep(std::chrono::milliseconds duration) = 0;

    // These return 0 or an errno value. Open gives the new descriptor of the path, which it opens as open(2) would.
    // Read is one read, which may give fewer bytes than asked though the file goes on, and 0 at its end. Write writes
    // everything or fails; its path only says which file it is.
    virtual int Open(const std::string& path, int flags, uint32_t permissions, int& descriptor) = 0;
    virtual int Read(int descriptor, std::string_view path, uint64_t offset, std::span<uint8_t> buffer,
                     size_t& count) = 0;
    virtual int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) = 0;
    virtual int Sync(int descriptor, std::string_view path) = 0;
    // Starts writing the file's changed data to the disk and returns without waiting: a Sync that follows then waits
    // for less, and several files' writes reach the disk together. A hint, whose failure that Sync reports.
    virtual int StartSync(int descriptor, std::string_view path) = 0;

    // Starts `body` on a new thread of the system, or returns the errno value that says why it could not.
    virtual int StartThread(std::thread& thread, std::function<void()> body) = 0;
};

Environment& CurrentEnvironment();

// Replaces the environment of the whole process. The caller keeps it alive until it has put the previous one back.
void SetEnvironment(Environment& environment);

}  // namespace platform
