#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A process that serves others keeps the last descriptors below its limit for what it cannot do without: its
// listeners' accepts and the library's own needs. A file opened through this layer never takes one of the last
// `reserve`: when it would, `makeRoom` is asked to free some (by ending idle connections, say) and the open is tried
// again for a moment before it fails as the system fails it, with EMFILE. With no reserve set, as in every program
// but the host, an open is tried once. Set it before the threads that open files start. It returns once no call of the
// `makeRoom` that it replaces is under way, so that what that one uses may go; never call it from within one.
void SetDescriptorReserve(int reserve, std::function<void()> makeRoom);

// Runs `open`, a system call that gives a new descriptor or -1 with errno set, within that reserve.
int OpenWithinReserve(const std::function<int()>& open);

// Whether fewer than `reserve` descriptors are left to the process below its limit, counted as the reserve above
// counts them: the free ones wherever they lie, holes far below the highest among them, and besides them the last ones
// that a LastDescriptors holds, which the process keeps for itself. Takes none of them, and looks no further than the
// highest numbers while those are free.
bool NearDescriptorLimit(int reserve);

// How many descriptors the process may still open below its limit, counting each that it holds: where descriptors
// below the highest have been closed, the lowest free tells far more than are left. One for the moment it counts, and
// none when it cannot.
int DescriptorsLeft();

// The process's limit on its descriptors; INT32_MAX when it has none, or one beyond that.
int DescriptorLimit();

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

// The last descriptors below the process's limit, held so that a library that takes a descriptor for each connection
// as long as the system gives one stops short of them: what the process keeps for its own work, which that library
// cannot take from it. Release gives them back for a moment of need, and Keep takes again those of them that are free.
// No file that opens within the reserve above takes them either. For one thread, but Held for any.
class LastDescriptors {
public:
    explicit LastDescriptors(int count) : count_(count) {}
    LastDescriptors(const LastDescriptors&) = delete;
    LastDescriptors& operator=(const LastDescriptors&) = delete;
    ~LastDescriptors() { Release(); }

    void Release();
    // True once it holds them all; false while some are another's or the process has no limit to speak of.
    bool Keep();
    int Held() const { return heldCount_.load(); }

private:
    int count_;
    std::vector<int> held_;
    std::atomic<int> heldCount_ = 0;
};

// A TCP connection that a listening socket of this process took: known by its descriptor and what tells it from
// whatever takes that number once it is closed, and its peer, named ipv4:ADDRESS:PORT or ipv6:[ADDRESS]:PORT (an IPv4
// peer of an IPv6 socket as IPv4); no name once the connection has ended and only its descriptor is left.
struct AcceptedConnection {
    int descriptor = -1;
    uint64_t device = 0;
    uint64_t inode = 0;
    std::string peer;
    // The peer has closed its end, or the connection has ended: nothing more will come on it, whatever its owner has
    // still to read.
    bool peerGone = false;

    // Makes its owner's reader see it closed, so that its owner closes it; nothing when the descriptor is no longer
    // this connection. False then.
    bool HangUp() const;
};

// The TCP sockets of this process whose own end has the port `port` and that do not listen, ended or not. Found with
// no descriptor to spare as well; none only where the process's limit of descriptors is too high to look under.
std::optional<std::vector<AcceptedConnection>> AcceptedConnections(uint16_t port);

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

// The TCP sockets that listen in this process and are not among `known`, found with no descriptor to spare as well:
// a listener that the host must be able to stop is found however few are left.
std::vector<ListeningSocket> NewListeningSockets(const std::vector<ListeningSocket>& known);

}  // namespace platform
