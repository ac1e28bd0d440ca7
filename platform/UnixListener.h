#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Descriptors.h"

namespace platform {

// A Unix socket that accepts connections one at a time, for a server that hands each one to a library of its own.
class UnixListener {
public:
    // Binds `address`, taking the place of a socket that an earlier process left there. Throws FileError.
    explicit UnixListener(const std::string& address);
    UnixListener(const UnixListener&) = delete;
    UnixListener& operator=(const UnixListener&) = delete;
    ~UnixListener();

    // An accepted connection: its descriptor, what tells it from whatever takes that number once it is closed, and
    // the user and the process that its peer ran as when it connected, as the system tells them.
    struct Connection {
        int descriptor = -1;
        uint64_t device = 0;
        uint64_t inode = 0;
        std::optional<uint32_t> user;
        std::optional<int32_t> process;
    };

    // Waits for the next connection, and gives its descriptor, non-blocking and closed on exec, to the caller; empty
    // once Stop has been called. While the process has no descriptor to spare, calls `whenShort` before each new try;
    // a descriptor held aside takes the connection all the same, so that none waits in the queue for a room that only
    // its taking would tell. A connection whose peer has already gone is closed as it is taken, and the next one is
    // waited for: a crowd of them in the queue costs no turn. For one thread at a time.
    std::optional<Connection> Accept(const std::function<void()>& whenShort = {});

    // Whether Accept would return at once, within `wait`: a connection waits in the queue, or Stop has been called.
    bool Ready(std::chrono::milliseconds wait) const;

    // Whether its descriptor is still that connection, which its owner has not closed.
    static bool Held(const Connection& connection);
    // Whether the connection's peer has closed it, or its descriptor is no longer that connection.
    static bool Gone(const Connection& connection);
    // What the owner has written to the connection that its peer has not read yet, in the system's own measure of
    // the room that it holds; empty when its descriptor is no longer that connection.
    static std::optional<size_t> Unread(const Connection& connection);

    // Makes the connection's reader see it closed, so that its owner closes it; nothing when its descriptor is no
    // longer that connection. False then.
    static bool HangUp(const Connection& connection);

    // Makes Accept return, now and from then on. Any thread may call it.
    void Stop();

private:
    std::string address_;
    int descriptor_ = -1;
    SpareDescriptor spare_;
};

}  // namespace platform
