#include "platform/UnixListener.h"

#include <cerrno>

#include <sys/socket.h>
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

std::optional<int> UnixListener::Accept() {
    for (;;) {
        const int connection = ::accept4(descriptor_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) {
            // A connection that its peer dropped before it was taken, or a shortage that passes, costs only itself.
            if (errno == EINTR || errno == ECONNABORTED || errno == EMFILE || errno == ENFILE || errno == ENOBUFS ||
                errno == ENOMEM) {
                if (errno != EINTR && errno != ECONNABORTED)
                    ::usleep(10'000);
                continue;
            }
            return std::nullopt;
        }
        return connection;
    }
}

void UnixListener::Stop() {
    ::shutdown(descriptor_, SHUT_RDWR);
}

}  // namespace platform
