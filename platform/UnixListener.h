#pragma once

#include <optional>
#include <string>

namespace platform {

// A Unix socket that accepts connections one at a time, for a server that hands each one to a library of its own.
class UnixListener {
public:
    // Binds `address`, taking the place of a socket that an earlier process left there. Throws FileError.
    explicit UnixListener(const std::string& address);
    UnixListener(const UnixListener&) = delete;
    UnixListener& operator=(const UnixListener&) = delete;
    ~UnixListener();

    // Waits for the next connection, and gives its descriptor, non-blocking and closed on exec, to the caller; empty
    // once Stop has been called. For one thread at a time.
    std::optional<int> Accept();

    // Makes Accept return, now and from then on. Any thread may call it.
    void Stop();

private:
    std::string address_;
    int descriptor_ = -1;
};

}  // namespace platform
