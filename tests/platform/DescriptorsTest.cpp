#include <optional>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/Descriptors.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "tests/support/TestRoot.h"

namespace platform {
namespace {

// The descriptors that a test takes, as a crowd of connections would, given back when it ends.
struct Taken {
    ~Taken() {
        SetDescriptorReserve(0, {});
        for (const int descriptor : descriptors)
            ::close(descriptor);
    }

    // Until only `left` are free below the limit, counting those that the process was given.
    void AllBut(int left) {
        while (DescriptorsLeft() > left)
            descriptors.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    }

    // A reserve of `reserve`, whose room is made by giving back the last one taken; `asked` counts the requests.
    void GiveBackForRoom(int reserve, int& asked) {
        SetDescriptorReserve(reserve, [this, &asked] {
            ++asked;
            ::close(descriptors.back());
            descriptors.pop_back();
        });
    }

    std::vector<int> descriptors;
};

// The process's limit of open files lowered to `count`, for a test that runs short of them.
void LimitOpenFiles(rlim_t count) {
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    limit.rlim_cur = count;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
}

// A process with a reserve of descriptors opens no file into it: it asks for room first, takes the room that is made,
// and fails as the system fails an open when none comes. Without a reserve a file may take the last descriptor.
TEST(DescriptorReserve, AFileLeavesTheReserveAndTakesTheRoomMadeForIt) {
    ASSERT_NO_FATAL_FAILURE(LimitOpenFiles(256));
    const std::string path = TestPath("file.dat");
    WriteTestFile(path, "x");
    constexpr int kReserve = 8;

    Taken taken;
    int asked = 0;
    SetDescriptorReserve(kReserve, [&] {
        ++asked;
        if (!taken.descriptors.empty()) {
            ::close(taken.descriptors.back());
            taken.descriptors.pop_back();
        }
    });
    taken.AllBut(kReserve + 2);
    std::vector<File> files;
    for (int i = 0; i < 2; ++i)
        files.emplace_back(path, OpenMode::Read);
    EXPECT_EQ(asked, 0) << "room enough";
    files.emplace_back(path, OpenMode::Read);
    EXPECT_EQ(asked, 1) << "one descriptor given back";
    EXPECT_FALSE(NearDescriptorLimit(kReserve - 1)) << "the reserve is whole";

    // Held by no one who could give them back.
    std::vector<int> kept;
    kept.swap(taken.descriptors);
    try {
        File none(path, OpenMode::Read);
        ADD_FAILURE() << "opened into the reserve";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Code(), SystemError::TooManyOpenFiles) << error.what();
    }
    EXPECT_GT(asked, 1);
    taken.descriptors.swap(kept);

    SetDescriptorReserve(0, {});
    while (!NearDescriptorLimit(2))
        files.emplace_back(path, OpenMode::Read);
    EXPECT_NO_THROW(files.emplace_back(path, OpenMode::Read)) << "the last one";
    EXPECT_THROW(files.emplace_back(path, OpenMode::Read), FileError) << "beyond the limit";
}

// Where descriptors below the highest have been closed, as connections that come and go leave them, a file takes the
// lowest number however few are left: the reserve is what is left, not how high that number is.
TEST(DescriptorReserve, AFileLeavesTheReserveWhereTheFreeDescriptorsAreHolesBelowTheHighest) {
    ASSERT_NO_FATAL_FAILURE(LimitOpenFiles(256));
    const std::string path = TestPath("file.dat");
    WriteTestFile(path, "x");
    constexpr int kReserve = 8;

    Taken taken;
    int asked = 0;
    taken.GiveBackForRoom(kReserve, asked);
    taken.AllBut(0);
    // Four holes far below the limit.
    for (int i = 0; i < 4; ++i)
        ::close(taken.descriptors[static_cast<size_t>(i)]);
    taken.descriptors.erase(taken.descriptors.begin(), taken.descriptors.begin() + 4);
    ASSERT_EQ(DescriptorsLeft(), 4);
    const int lowest = ::dup(0);
    ASSERT_LT(lowest + kReserve, 256) << "the lowest free is far below the limit";
    ::close(lowest);

    const File file(path, OpenMode::Read);
    EXPECT_GT(asked, 0) << "room asked for";
    EXPECT_GE(DescriptorsLeft(), kReserve) << "the reserve is whole";
}

// The room that the host judges its peers' new streams and connections by is counted as a file's reserve is: where
// the free descriptors are holes far below the highest, the number of the lowest that is free tells far more than are
// left, and where the last ones that the process holds for itself are all that is left, its open fails as if none were.
TEST(DescriptorReserve, NearTheLimitCountsTheFreeDescriptorsWhereverTheyLie) {
    constexpr int kLimit = 384;
    constexpr int kLast = 16;
    ASSERT_NO_FATAL_FAILURE(LimitOpenFiles(kLimit));
    struct Case {
        const char* name;
        bool lastHeld;
        int holes;  // closed far below the highest
        int left;   // free right below the highest, or below the last ones held
    };
    const Case cases[] = {
        {"the highest free", false, 0, 8},
        {"holes far below the highest", false, 4, 0},
        {"free right below the last ones held", true, 0, 8},
        {"holes, and the last ones held", true, 3, 0},
        {"only the last ones held", true, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::optional<LastDescriptors> last;
        if (each.lastHeld) {
            ASSERT_TRUE(last.emplace(kLast).Keep());
        }
        Taken taken;
        taken.AllBut(each.left);
        for (int i = 0; i < each.holes; ++i)
            ::close(taken.descriptors[static_cast<size_t>(i)]);
        taken.descriptors.erase(taken.descriptors.begin(), taken.descriptors.begin() + each.holes);
        ASSERT_EQ(DescriptorsLeft(), each.holes + each.left);
        // What the process holds for itself is left to it.
        const int left = each.holes + each.left + (each.lastHeld ? kLast : 0);
        EXPECT_FALSE(NearDescriptorLimit(left));
        EXPECT_TRUE(NearDescriptorLimit(left + 1));
    }
}

// A folder that the host lists, as the check lists its months' files, holds a descriptor as a file does: it too asks
// for room instead of failing for want of one, and leaves the reserve.
TEST(DescriptorReserve, AListingOfAFolderTakesTheRoomMadeForIt) {
    ASSERT_NO_FATAL_FAILURE(LimitOpenFiles(256));
    WriteTestFile(TestPath("folder/b.dat"), "x");
    WriteTestFile(TestPath("folder/a.dat"), "x");
    CreateFolder(TestPath("folder/sub"));
    constexpr int kReserve = 8;

    Taken taken;
    int asked = 0;
    taken.GiveBackForRoom(kReserve, asked);
    taken.AllBut(0);
    std::vector<std::string> files, folders;
    EXPECT_NO_THROW(files = ListFiles(TestPath("folder")));
    EXPECT_THAT(files, testing::ElementsAre("a.dat", "b.dat"));
    EXPECT_GT(asked, kReserve) << "room asked for, and the reserve left";
    EXPECT_NO_THROW(folders = ListFolders(TestPath("folder")));
    EXPECT_THAT(folders, testing::ElementsAre("sub"));
    EXPECT_THAT(ListFiles(TestPath("none")), testing::IsEmpty());
}

// A host refuses a new object while its address space runs short, also when its descriptors have run out meanwhile:
// what it cannot measure is no room that it has.
TEST(AddressSpaceLeft, IsMeasuredWithoutADescriptorToSpare) {
    rlimit files{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    files.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
    rlimit space{};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &space), 0);
    const rlimit unbounded = space;
    // Far beyond what any build of this process takes.
    space.rlim_cur = std::min<rlim_t>(space.rlim_max, rlim_t{1} << 46);
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &space), 0);

    const std::optional<uint64_t> measured = AddressSpaceLeft();
    std::optional<uint64_t> withoutDescriptors;
    {
        Taken taken;
        taken.AllBut(0);
        withoutDescriptors = AddressSpaceLeft();
    }
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &unbounded), 0);
    ASSERT_TRUE(measured && withoutDescriptors);
    EXPECT_LT(*measured, space.rlim_cur);
    EXPECT_LT(*withoutDescriptors, space.rlim_cur) << "all of it, as if the process held nothing";
}

// A library that opens descriptors for as long as the system gives them stops short of the last ones that the process
// holds, which it has for itself once it gives them back; and one that another holds is never taken from it.
TEST(LastDescriptors, ALibraryThatTakesEveryDescriptorLeavesTheLastOnes) {
    // Above what a test inherits.
    constexpr int kLimit = 384;
    constexpr int kLast = 8;
    ASSERT_NO_FATAL_FAILURE(LimitOpenFiles(kLimit));
    Taken taken;
    const int another = ::fcntl(0, F_DUPFD_CLOEXEC, kLimit - 3);
    ASSERT_EQ(another, kLimit - 3);

    LastDescriptors last(kLast);
    EXPECT_FALSE(last.Keep()) << "one of them is another's";
    EXPECT_EQ(last.Held(), kLast - 1);
    EXPECT_EQ(::fcntl(another, F_GETFD), FD_CLOEXEC) << "still the other's";
    ::close(another);
    EXPECT_TRUE(last.Keep());
    EXPECT_EQ(last.Held(), kLast);

    for (int descriptor; (descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
        EXPECT_LT(descriptor, kLimit - kLast);
        taken.descriptors.push_back(descriptor);
    }
    EXPECT_EQ(errno, EMFILE);
    last.Release();
    EXPECT_EQ(last.Held(), 0);
    EXPECT_EQ(DescriptorsLeft(), kLast);
}

// A listener on the loopback with one connection that it took: the client's end, the accepted one and the client's
// own port. Each is closed at the end, unless the test has closed it and left -1 in its place.
struct Loopback {
    int listener = -1;
    int client = -1;
    int accepted = -1;
    uint16_t port = 0;
    uint16_t own = 0;

    ~Loopback() {
        for (const int descriptor : {accepted, client, listener}) {
            if (descriptor >= 0)
                ::close(descriptor);
        }
    }

    void Open() {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(listener, 4), 0);
        ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port = ntohs(address.sin_port);
        client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        sockaddr_in clientAddress{};
        length = sizeof clientAddress;
        ASSERT_EQ(::getsockname(client, reinterpret_cast<sockaddr*>(&clientAddress), &length), 0);
        own = ntohs(clientAddress.sin_port);
        accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        ASSERT_GE(accepted, 0);
    }
};

// The connections that a listener of the process took are found by its port, with their peers' names and whether
// their peers have closed their ends, and a hang-up makes their reader see them closed; a socket that took the number
// of one that was closed is not hung up for it.
TEST(AcceptedConnections, AreFoundByTheirPortAndHungUpWhileTheyAreStillThemselves) {
    Loopback loopback;
    ASSERT_NO_FATAL_FAILURE(loopback.Open());
    const int client = loopback.client;
    const int accepted = loopback.accepted;
    const uint16_t port = loopback.port;

    const std::vector<AcceptedConnection> found = AcceptedConnections(port).value_or(std::vector<AcceptedConnection>());
    ASSERT_EQ(found.size(), 1u) << "neither the listener nor the client's end";
    EXPECT_EQ(found[0].descriptor, accepted);
    EXPECT_EQ(found[0].peer, "ipv4:127.0.0.1:" + std::to_string(loopback.own));
    EXPECT_FALSE(found[0].peerGone);
    EXPECT_THAT(AcceptedConnections(static_cast<uint16_t>(port + 1)), testing::Optional(testing::IsEmpty()));
    // A peer that has closed its end while the connection's owner has not read it: the peer's name stays.
    ASSERT_EQ(::shutdown(client, SHUT_WR), 0);
    const std::optional<std::vector<AcceptedConnection>> closed = AcceptedConnections(port);
    ASSERT_TRUE(closed && closed->size() == 1u);
    EXPECT_EQ(closed->front().peer, found[0].peer);
    EXPECT_TRUE(closed->front().peerGone);

    EXPECT_TRUE(found[0].HangUp());
    char byte = 0;
    EXPECT_EQ(::read(accepted, &byte, 1), 0) << "seen closed";
    ::close(std::exchange(loopback.accepted, -1));
    const int reused = ::dup(client);
    ASSERT_EQ(reused, accepted);
    EXPECT_FALSE(found[0].HangUp()) << "another socket under its number";
    ::close(reused);
}

// A listener that the process has just made and the connections that it took are found with no descriptor left to
// look with, as when the accepts of a storm of connections have taken the last: a listener left unfound could never
// be stopped, and held its port against the one made in its place.
TEST(ListeningSockets, AndTheirConnectionsAreFoundWithNoDescriptorLeft) {
    ASSERT_NO_FATAL_FAILURE(LimitOpenFiles(256));
    const std::vector<ListeningSocket> before = NewListeningSockets({});
    Loopback loopback;
    ASSERT_NO_FATAL_FAILURE(loopback.Open());
    {
        Taken taken;
        taken.AllBut(0);
        ASSERT_LT(::open("/dev/null", O_RDONLY | O_CLOEXEC), 0);
        const std::vector<ListeningSocket> found = NewListeningSockets(before);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].descriptor, loopback.listener);
        const std::optional<std::vector<AcceptedConnection>> connections = AcceptedConnections(loopback.port);
        ASSERT_TRUE(connections) << "could not look";
        ASSERT_EQ(connections->size(), 1u);
        EXPECT_EQ(connections->front().descriptor, loopback.accepted);
    }
}

}  // namespace
}  // namespace platform
