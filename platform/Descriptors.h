#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// A process that serves others keeps the last descriptors below its limit for what it cannot do without: its
// listeners' accepts and the library's own needs. A file opened through this layer never takes one of the last
// `reserve`: when it would, `makeRoom` is asked to free some (by ending idle connections, say) and the open is tried
// again for a moment before it fails as the system fails it, with EMFILE. With no reserve set, as in every program
// but the host, an open is tried once. Set it before the threads that open files start.
void SetDescriptorReserve(int reserve, std::function<void()> makeRoom);

// Runs `open`, a system call that gives a new descriptor or -1 with errno set, within that reserve.
int OpenWithinReserve(const std::function<int()>& open);

// Whether fewer than `reserve` descriptors are left to the process below its limit, judged from the lowest that is
// free. Takes none of them.
bool NearDescriptorLimit(int reserve);

// How many descriptors the process may still open below its limit, counting each that it holds: where descriptors
// below the highest have been closed, the lowest free tells far more than are left. One for the moment it counts, and
// none when it cannot.
int DescriptorsLeft();

// One descriptor held aside, so that a listener can still take a connection, or be made again, when the process has
// none left: Release gives it back for that moment, and Keep takes it again once there is one. For one thread.
class SpareDescriptor {
public:
    SpareDescriptor() { Keep(); }
    SpareDescriptor(const SpareDescriptor&) = delete;
    SpareDescriptor& operator=(const SpareDescriptor&) = delete;
    ~SpareDescriptor() { Release(); }

    void Release();
    // False while the process has none to give.
    bool Keep();

private:
    int descriptor_ = -1;
};

// A TCP socket of this process that listens, as a library made it: known by its descriptor and what tells it from
// whatever takes that number once it is closed.
struct ListeningSocket {
    int descriptor = -1;
    uint64_t device = 0;
    uint64_t inode = 0;

    // The connections that wait in its queue for an accept; empty once the descriptor is no longer this socket, or it
    // no longer listens.
    std::optional<uint32_t> Waiting() const;
    // Makes it stop listening and reset what waits in its queue, so that another socket may take its port; the
    // descriptor stays its owner's. Nothing when it is no longer this socket.
    void Stop() const;
};

// The TCP sockets that listen in this process and are not among `known`. Needs one descriptor of its own for the
// moment it looks.
std::vector<ListeningSocket> NewListeningSockets(const std::vector<ListeningSocket>& known);

}  // namespace platform
