#include "platform/UnixListener.h"

#include <cerrno>

#include <fcntl.h>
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

std::optional<uint32_t> PeerUser(int descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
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
        const std::optional<struct stat> status = Identify(connection);
        return Connection{connection, status ? status->st_dev : 0, status ? status->st_ino : 0, PeerUser(connection)};
    }
}

bool UnixListener::HangUp(const Connection& connection) {
    const std::optional<struct stat> status = Identify(connection.descriptor);
    if (!status || status->st_dev != connection.device || status->st_ino != connection.inode)
        return false;
    return ::shutdown(connection.descriptor, SHUT_RDWR) == 0;
}

void UnixListener::Stop() {
    ::shutdown(descriptor_, SHUT_RDWR);
}

}  // namespace platform
