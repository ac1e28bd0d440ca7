#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SystemError.h"

namespace platform {

struct ProcessOptions {
    std::string folder;     // its current folder; empty for ours
    bool detached = false;  // a session of its own, cut off from our terminal and standard streams
};

// Another program, started by this one. It keeps running when the object is destroyed. For one thread at a time.
class Process {
public:
    // "X.exe" means "X", and a name without a folder is looked for in PATH. No shell is involved: each argument
    // arrives as it is, in UTF-8. Throws FileError when the program can't be started.
    Process(std::string_view program, const std::vector<std::string>& arguments, const ProcessOptions& options = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    int32_t Id() const { return id_; }

    // The exit code, or 128 plus the number of the signal that ended it. TryWait is empty while it runs.
    int Wait();
    std::optional<int> TryWait();

    // Ends it at once and waits for that.
    void Kill();

private:
    void Collect(int flags);

    std::string program_;
    int32_t id_ = 0;
    std::optional<int> exitCode_;
};

// Starts a program that lives on by itself, and returns its process id.
int32_t StartDetached(std::string_view program, const std::vector<std::string>& arguments);

std::string ExecutablePath();
int32_t CurrentProcessId();
// How many more bytes of address space this process may take under its limit; empty when it has no limit, and 0 when
// it cannot tell.
std::optional<uint64_t> AddressSpaceLeft();
// The most address space that this process and those it starts may ever take; empty when there is no such bound.
std::optional<uint64_t> AddressSpaceHardLimit();
// Gives this process as much address space as its hard limit allows, whatever the program that started it chose.
void LiftAddressSpaceLimit();
// Gives this process as many open files as its hard limit allows: the usual soft limit of 1,024 is less than a host
// serving its places needs.
void RaiseDescriptorLimit();
// The most descriptors that this process and those it starts may ever have open at once; INT32_MAX when there is no
// such bound, or one beyond that.
int DescriptorHardLimit();
// Bounds the C library's allocation arenas, each of which holds its own address space, to that many: left to itself it
// makes one for nearly every thread.
void LimitAllocationArenas(int arenas);
// Gives every thread started from now on without a size of its own a stack of that many bytes, where the default is
// the 8 MB that the process's own stack may take: each holds that much of the address space.
void LimitThreadStacks(size_t bytes);
// Gives the system back the memory that this process has freed and the C library keeps for later. Takes the library's
// locks in turn, so it is worth calling only now and then.
void ReturnFreedMemory();
// The memory that a running process holds in RAM, in bytes; empty when there is no such process or it cannot be read.
std::optional<uint64_t> ResidentMemory(int32_t process);
std::string MachineName();

// One line on standard error, in UTF-8.
void PrintErrorLine(std::string_view text);

// Ends this process without running static destructors, which other threads may still depend on.
[[noreturn]] void ExitImmediately(int exitCode);

}  // namespace platform
