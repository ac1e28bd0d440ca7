#pragma once

#include <unistd.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "sim/common/EnvironmentLayer.h"

// Ends the process at the n-th write from its creation, with `exitCode`, as a power cut or a kill between two writes
// of one operation would. For a forked child: nothing after that write reaches the disk.
class DeathAtWrite : public EnvironmentLayer {
public:
    explicit DeathAtWrite(int n, int exitCode = 0) : n_(n), exitCode_(exitCode) {}
    int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override {
        if (--n_ == 0)
            _exit(exitCode_);
        return EnvironmentLayer::Write(descriptor, path, offset, bytes);
    }

private:
    int n_;
    const int exitCode_;
};
