/*
 * Carries out the Environment calls with the system's own clocks, files and threads, and holds the
 * pointer to the environment in use. CurrentEnvironment gives the built-in one until
 * SetEnvironment stores another. File calls return the errno value itself, read straight after the
 * failing call, so callers need not look at errno.
 */
#include "platform/Environment.h"

#include <atomic>
#include <cerrno>
#include <ctime>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Clock.h"
#include "platform/Posix.h"

namespace platform {
namespace {

using namespace std::chrono;

class PosixEnvironment final : public Environment {
public:
    system_clock::time_point Now() override { return system_clock::now() + ClockOffsetOrNone(); }

    // Monotonic, so setting the wall clock doesn't move it; the coarse clock advances only with
    // the kernel's tick.
    milliseconds Uptime() override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
        return duration_cast<milliseconds>(seconds(now.tv_sec) + nanoseconds(now.tv_nsec));
    }

    void Sleep(milliseconds duration) override {
        if (duration > 0ms)
            std::this_thread::sleep_for(duration);
        else
            std::this_thread::yield();
    }

    int Open(const std::string& path, int flags, uint32_t permissions, int& descriptor) override {
        descriptor = Uninterrupted([&] { return open(path.c_str(), flags, static_cast<mode_t>(permissions)); });
        return descriptor < 0 ? errno : 0;
    }

    int Read(int descriptor, std::string_view, uint64_t offset, std::span<uint8_t> buffer, size_t& count) override {
        // Set first, so that a failed read reports no bytes.
        count = 0;
        const ssize_t read =
            Uninterrupted([&] { return pread(descriptor, buffer.data(), buffer.size(), static_cast<off_t>(offset)); });
        if (read < 0)
            return errno;
        count = static_cast<size_t>(read);
        return 0;
    }

    int Write(int descriptor, std::string_view, uint64_t offset, std::span<const uint8_t> bytes) override {
        // pwrite may take only part: of 10 bytes at offset 100, 6 written leave 4 for offset 106.
        while (!bytes.empty()) {
            const ssize_t written = Uninterrupted(
                [&] { return pwrite(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset)); });
            // Zero progress on a non-empty span counts as EIO, or the loop might never end.
            if (written <= 0)
                return written < 0 ? errno : EIO;
            bytes = bytes.subspan(written);
            offset += written;
        }
        return 0;
    }

    int Sync(int descriptor, std::string_view) override {
        return Uninterrupted([&] { return fdatasync(descriptor); }) == 0 ? 0 : errno;
    }

    int StartSync(int descriptor, std::string_view) override {
        // Offset 0 with length 0 covers the file through to its end.
        return sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE) == 0 ? 0 : errno;
    }

    int StartThread(std::thread& thread, std::function<void()> body) override {
        try {
            thread = std::thread(std::move(body));
            return 0;
        } catch (const std::system_error& erro) {
            // A code of 0 would read as success, so EAGAIN replaces it.
            return erro.code().value() != 0 ? erro.code().value() : EAGAIN;
        }
    }
};

// Never destroyed: static destructors and detached threads may still read the clock while the process ends.
constinit union Immortal {
    PosixEnvironment environment{};
    // A union doesn't destroy its members by itself, so this empty body leaves the environment
    // usable.
    ~Immortal() {}
} posix;

constinit std::atomic<Environment*> current{&posix.environment};

}  // namespace

Environment& CurrentEnvironment() {
    // Pairs with the release store below: a thread that sees the new pointer also sees the object
    // set up before it.
    return *current.load(std::memory_order_acquire);
}

void SetEnvironment(Environment& environment) {
    current.store(&environment, std::memory_order_release);
}

}  // namespace platform
