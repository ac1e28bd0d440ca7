#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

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

// For what another process does in its own time: true once the condition holds, within 30 seconds. The condition is
// asked once a try, since asking it may take what it asks for, as a client takes a place.
bool Eventually(const std::function<bool()>& condition);
