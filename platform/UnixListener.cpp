#include "platform/UnixListener.h"

#include <cerrno>

#include <fcntl.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/Posix.h"

namespace platform {
namespace {

// Room for the connections that arrive at once, such as a crowd of programs started together.
constexpr int kBacklog = 1024;

}  // namespace

UnixListener::UnixListener(const std::string& address) : address_(address) {
    sockaddr_un name{.sun_family = AF_UNIX, .sun_path = {}};
    if (address.size() >= sizeof(name.sun_path))
        ThrowErrno(ENAMETOOLONG, address);
    address.copy(name.sun_path, address.size());
    descriptor_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0)
        ThrowErrno(errno, address);
    ::unlink(address.c_str());
    if (::bind(descriptor_, reinterpret_cast<const sockaddr*>(&name), sizeof(name)) != 0 ||
        ::listen(descriptor_, kBacklog) != 0) {
        const int error = errno;
        ::close(descriptor_);
        ThrowErrno(error, address);
    }
}

UnixListener::~UnixListener() {
    ::close(descriptor_);
}

namespace {

std::optional<struct stat> Identify(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode))
        return std::nullopt;
    return status;
}

std::optional<ucred> Peer(int descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return std::nullopt;
    return credentials;
}

// A peer that has closed its end, or shut down its writing: no client of a server that answers does either while it
// waits for its answers.
bool PeerClosed(int descriptor) {
    pollfd watched{.fd = descriptor, .events = POLLRDHUP, .revents = 0};
    return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

bool Same(const UnixListener::Connection& connection, const std::optional<struct stat>& status) {
    return status && status->st_dev == connection.device && status->st_ino == connection.inode;
}

}  // namespace

std::optional<UnixListener::Connection> UnixListener::Accept(const std::function<void()>& whenShort) {
    for (;;) {
        int connection = ::accept4(descriptor_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0 && (errno == EMFILE || errno == ENFILE)) {
            // The spare is taken again as soon as a descriptor is free, which the caller's `whenShort` makes.
            spare_.Release();
            connection = ::accept4(descriptor_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (connection < 0)
                spare_.Keep();
        }
        if (connection >= 0 && !spare_.Keep() && whenShort)
            whenShort();
        if (connection < 0) {
            const int error = errno;
            // A connection that its peer dropped before it was taken, or a shortage that passes, costs only itself.
            if (error == EINTR || error == ECONNABORTED || error == EMFILE || error == ENFILE || error == ENOBUFS ||
                error == ENOMEM) {
                if ((error == EMFILE || error == ENFILE) && whenShort)
                    whenShort();
                if (error != EINTR && error != ECONNABORTED)
                    ::usleep(10'000);
                continue;
            }
            return std::nullopt;
        }
        if (PeerClosed(connection)) {
            ::close(connection);
            continue;
        }
        const std::optional<struct stat> status = Identify(connection);
        const std::optional<ucred> peer = Peer(connection);
        return Connection{connection, status ? status->st_dev : 0, status ? status->st_ino : 0,
                          peer ? std::optional(peer->uid) : std::nullopt,
                          peer ? std::optional(static_cast<int32_t>(peer->pid)) : std::nullopt};
    }
}

bool UnixListener::Ready(std::chrono::milliseconds wait) const {
    pollfd watched{.fd = descriptor_, .events = POLLIN, .revents = 0};
    return Uninterrupted([&] { return ::poll(&watched, 1, static_cast<int>(wait.count())); }) != 0;
}

bool UnixListener::Held(const Connection& connection) {
    return Same(connection, Identify(connection.descriptor));
}

bool UnixListener::Gone(const Connection& connection) {
    return !Held(connection) || PeerClosed(connection.descriptor);
}

std::optional<size_t> UnixListener::Unread(const Connection& connection) {
    int unread = 0;
    if (!Held(connection) || ::ioctl(connection.descriptor, SIOCOUTQ, &unread) != 0 || unread < 0)
        return std::nullopt;
    return static_cast<size_t>(unread);
}

bool UnixListener::HangUp(const Connection& connection) {
    if (!Held(connection))
        return false;
    return ::shutdown(connection.descriptor, SHUT_RDWR) == 0;
}

void UnixListener::Stop() {
    ::shutdown(descriptor_, SHUT_RDWR);
}

}  // namespace platform
