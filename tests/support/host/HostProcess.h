#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/Process.h"

// Registers a real host program for the current test's installation; the first remote call starts it. Whichever host
// runs there when this is destroyed is killed.
class HostProcess {
public:
    // A path inside the build tree.
    explicit HostProcess(std::string_view program = "bin/PXHOST");
    HostProcess(const HostProcess&) = delete;
    ~HostProcess() { Kill(); }

    // 0 when no host is running.
    int32_t Id() const;

    // Returns once it is dead.
    void Kill() const;
};

// A program that a test starts and that runs until it is killed, as a peer that holds what it opened: killed when this
// is destroyed. Left running by a test that ends early, at an assertion that fails, it would keep the test's standard
// streams open, and whoever runs the test would wait for them long after the test had ended.
class ChildProcess : public platform::Process {
public:
    using platform::Process::Process;
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() { Kill(); }
};

// For what another process does in its own time: true once the condition holds, within 30 seconds. The condition is
// asked once a try, since asking it may take what it asks for, as a client takes a place.
bool Eventually(const std::function<bool()>& condition);
