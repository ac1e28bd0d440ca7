#include <array>
#include <optional>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/UnixListener.h"
#include "tests/support/TestRoot.h"

namespace platform {
namespace {

// A peer's end of a connection to the listener, closed when it is destroyed.
struct Peer {
    explicit Peer(const std::string& address) {
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        address.copy(where.sun_path, sizeof where.sun_path - 1);
        descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        connected = ::connect(descriptor, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0;
    }
    ~Peer() { ::close(descriptor); }

    int descriptor = -1;
    bool connected = false;
};

// What the owner wrote stays counted until the peer has read all of it, so a peer that reads nothing shows; a
// connection whose descriptor its owner has closed tells nothing.
TEST(UnixListener, TellsWhatThePeerHasNotReadYet) {
    const std::string address = TestPath("listener");
    UnixListener listener(address);
    const Peer peer(address);
    ASSERT_TRUE(peer.connected);
    const std::optional<UnixListener::Connection> connection = listener.Accept();
    ASSERT_TRUE(connection);
    EXPECT_EQ(UnixListener::Unread(*connection), 0u);

    const std::array<char, 3000> sent{};
    ASSERT_EQ(::write(connection->descriptor, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
    ASSERT_EQ(::write(connection->descriptor, sent.data(), 100), 100);
    const std::optional<size_t> unread = UnixListener::Unread(*connection);
    ASSERT_TRUE(unread);
    EXPECT_GE(*unread, sent.size() + 100);

    std::array<char, 3000> received{};
    ASSERT_EQ(::read(peer.descriptor, received.data(), received.size()), static_cast<ssize_t>(received.size()));
    const std::optional<size_t> rest = UnixListener::Unread(*connection);
    ASSERT_TRUE(rest);
    EXPECT_GT(*rest, 0u);
    EXPECT_LT(*rest, *unread);
    ASSERT_EQ(::read(peer.descriptor, received.data(), received.size()), 100);
    EXPECT_EQ(UnixListener::Unread(*connection), 0u);

    ::close(connection->descriptor);
    EXPECT_EQ(UnixListener::Unread(*connection), std::nullopt);
}

}  // namespace
}  // namespace platform
