#pragma once

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include <gtest/gtest.h>

#include "sim/common/EnvironmentLayer.h"

// Ends the process at the n-th write from its creation, with `exitCode`, as a power cut or a kill between two writes
// of one operation would. For a forked child: nothing after that write reaches the disk. The writes of every thread
// count, and the process ends at once, as a kill would, without the clean-up at exit that a sanitizer would run.
class DeathAtWrite : public EnvironmentLayer {
public:
    explicit DeathAtWrite(int n, int exitCode = 0) : n_(n), exitCode_(exitCode) {}
    int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override {
        if (n_.fetch_sub(1) == 1)
            syscall(SYS_exit_group, exitCode_);
        return EnvironmentLayer::Write(descriptor, path, offset, bytes);
    }

private:
    std::atomic<int> n_;
    const int exitCode_;
};

// Ends a forked copy of this process at its n-th write within `body`, and tells whether it got that far.
inline bool KilledAt(int n, const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        {
            DeathAtWrite death(n);
            body();
        }
        _exit(1);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
