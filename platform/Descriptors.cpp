#include "platform/Descriptors.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Posix.h"

namespace platform {
namespace {

// How long an open waits for room within the reserve before it fails: ended connections are closed by their library a
// moment after they are ended.
constexpr int kTentativas = 50;
constexpr auto kEntreTentativas = std::chrono::milliseconds(20);

std::atomic<int> s_reserva = 0;
std::mutex s_mutex;
std::function<void()> s_abreEspaco;

uint64_t Limite() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return UINT64_MAX;
    return limit.rlim_cur;
}

bool DentroDaReserva(int descriptor, int reserve) {
    return static_cast<uint64_t>(descriptor) + static_cast<uint64_t>(reserve) < Limite();
}

// Whether the last `reserve` numbers below the limit are all free, in one call: poll marks each that is not open.
bool UltimosLivres(uint64_t limite, int reserve) {
    std::vector<pollfd> ultimos(static_cast<size_t>(reserve));
    for (int i = 0; i < reserve; ++i)
        ultimos[static_cast<size_t>(i)] = {.fd = static_cast<int>(limite) - reserve + i, .events = 0, .revents = 0};
    if (::poll(ultimos.data(), ultimos.size(), 0) < 0)
        return false;
    return std::ranges::all_of(ultimos, [](const pollfd& ultimo) { return (ultimo.revents & POLLNVAL) != 0; });
}

// Whether `reserve` descriptors are still free besides `descriptor`, which the process has just taken. Its number
// alone tells it only while no descriptor below the highest has been closed: a hole left by a connection that went
// takes the lowest number however few are left, so where the last numbers are not all free they are counted.
bool DeixaAReserva(int descriptor, int reserve) {
    if (!DentroDaReserva(descriptor, reserve))
        return false;
    const uint64_t limite = Limite();
    return limite > static_cast<uint64_t>(INT32_MAX) || UltimosLivres(limite, reserve) || DescriptorsLeft() >= reserve;
}

void AbreEspaco() {
    std::function<void()> abreEspaco;
    {
        const std::lock_guard guarda(s_mutex);
        abreEspaco = s_abreEspaco;
    }
    if (abreEspaco)
        abreEspaco();
}

std::optional<struct stat> Socket(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode))
        return std::nullopt;
    return status;
}

}  // namespace

void SetDescriptorReserve(int reserve, std::function<void()> makeRoom) {
    {
        const std::lock_guard guarda(s_mutex);
        s_abreEspaco = std::move(makeRoom);
    }
    s_reserva = reserve;
}

int OpenWithinReserve(const std::function<int()>& open) {
    for (int tentativa = 0;; ++tentativa) {
        const int descriptor = Uninterrupted(open);
        const int reserve = s_reserva.load();
        if (descriptor >= 0 && (reserve == 0 || DeixaAReserva(descriptor, reserve)))
            return descriptor;
        if (descriptor >= 0) {
            ::close(descriptor);
            errno = EMFILE;
        }
        if ((errno != EMFILE && errno != ENFILE) || reserve == 0 || tentativa + 1 >= kTentativas)
            return -1;
        const int error = errno;
        AbreEspaco();
        std::this_thread::sleep_for(kEntreTentativas);
        errno = error;
    }
}

bool NearDescriptorLimit(int reserve) {
    // A new descriptor takes the lowest number that is free.
    const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (lowest < 0)
        return true;
    ::close(lowest);
    return !DentroDaReserva(lowest, reserve);
}

int DescriptorsLeft() {
    const uint64_t limit = Limite();
    if (limit == UINT64_MAX)
        return INT32_MAX;
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr)
        return 0;
    uint64_t held = 0;
    while (const dirent* entry = ::readdir(folder))
        held += entry->d_name[0] != '.';
    ::closedir(folder);
    // The folder's own descriptor was among them.
    return static_cast<int>(std::min<uint64_t>(limit - std::min(limit, held - std::min<uint64_t>(held, 1)), INT32_MAX));
}

void SpareDescriptor::Release() {
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
}

bool SpareDescriptor::Keep() {
    if (descriptor_ < 0)
        descriptor_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    return descriptor_ >= 0;
}

std::optional<uint32_t> ListeningSocket::Waiting() const {
    const std::optional<struct stat> status = Socket(descriptor);
    if (!status || status->st_dev != device || status->st_ino != inode)
        return std::nullopt;
    tcp_info info{};
    socklen_t size = sizeof info;
    if (::getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || info.tcpi_state != TCP_LISTEN)
        return std::nullopt;
    // For a socket that listens, the system counts there the connections that wait to be accepted.
    return info.tcpi_unacked;
}

void ListeningSocket::Stop() const {
    const std::optional<struct stat> status = Socket(descriptor);
    if (status && status->st_dev == device && status->st_ino == inode)
        ::shutdown(descriptor, SHUT_RDWR);
}

std::vector<ListeningSocket> NewListeningSockets(const std::vector<ListeningSocket>& known) {
    std::vector<ListeningSocket> found;
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr)
        return found;
    const int own = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        char* end = nullptr;
        const long number = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || number == own)
            continue;
        const int descriptor = static_cast<int>(number);
        const std::optional<struct stat> status = Socket(descriptor);
        if (!status)
            continue;
        int listening = 0;
        socklen_t size = sizeof listening;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening == 0 ||
            ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            (address.ss_family != AF_INET && address.ss_family != AF_INET6))
            continue;
        const ListeningSocket socket{descriptor, status->st_dev, status->st_ino};
        const bool seen = std::ranges::any_of(known, [&](const ListeningSocket& other) {
            return other.descriptor == socket.descriptor && other.inode == socket.inode &&
                   other.device == socket.device;
        });
        if (!seen)
            found.push_back(socket);
    }
    ::closedir(folder);
    return found;
}

}  // namespace platform
