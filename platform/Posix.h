#pragma once

#include <cerrno>
#include <string_view>

// Shared by the sources of this folder only.
namespace platform {

// Throws the FileError of an errno value, telling a missing file from a missing folder.
[[noreturn]] void ThrowErrno(int number, std::string_view path);

// Repeats a system call for as long as a signal interrupts it.
template <class Call>
auto Uninterrupted(Call&& call) {
    auto result = call();
    while (result == -1 && errno == EINTR)
        result = call();
    return result;
}

}  // namespace platform
