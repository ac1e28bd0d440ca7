#include "platform/Descriptors.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <arpa/inet.h>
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
// How many of the last numbers below the limit the process holds for itself (LastDescriptors), all of them together.
std::atomic<int> s_ultimosGuardados = 0;
std::mutex s_mutex;
// The function that makes room, the calls of it under way, of that one and of those that it replaced, and the news of
// one that ends. Counted, with no shared pointer: a count that a call leaves is read where no descriptor is left.
std::function<void()> s_abreEspaco;
uint64_t s_versaoAbreEspaco = 0;
size_t s_chamadasAtuais = 0;
size_t s_chamadasAnteriores = 0;
std::condition_variable s_fimAbreEspaco;

// At most this many numbers are looked at in one call: poll refuses more than the limit, and they sit on the stack.
constexpr size_t kNumerosPorVez = 256;

uint64_t Limite() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return UINT64_MAX;
    return limit.rlim_cur;
}

bool DentroDaReserva(int descriptor, int reserve) {
    return static_cast<uint64_t>(descriptor) + static_cast<uint64_t>(reserve) < Limite();
}

// Whether at least `reserve` numbers below the limit are free, however they lie, besides `livres` counted already:
// the last ones first, where they usually are, then downwards, the holes that connections that went have left far
// below. poll marks each number that is not open, takes no descriptor, and stops as soon as enough are found.
bool TemReserva(int reserve, int livres = 0) {
    const uint64_t limite = Limite();
    if (limite > static_cast<uint64_t>(INT32_MAX))
        return true;
    std::array<pollfd, kNumerosPorVez> numeros{};
    for (int fim = static_cast<int>(limite); fim > 0 && livres < reserve;) {
        const int inicio = std::max(0, fim - static_cast<int>(numeros.size()));
        const auto quantos = static_cast<nfds_t>(fim - inicio);
        for (nfds_t i = 0; i < quantos; ++i)
            numeros[i] = {.fd = inicio + static_cast<int>(i), .events = 0, .revents = 0};
        if (::poll(numeros.data(), quantos, 0) < 0)
            return false;
        livres += static_cast<int>(std::count_if(numeros.begin(), numeros.begin() + quantos, [](const pollfd& numero) {
            return (numero.revents & POLLNVAL) != 0;
        }));
        fim = inicio;
    }
    return livres >= reserve;
}

// Whether `reserve` descriptors are still free besides `descriptor`, which the process has just taken. Its number
// alone tells it only while no descriptor below the highest has been closed: a hole left by a connection that went
// takes the lowest number however few are left, so the free ones are counted. The last numbers that the process
// holds for itself are no room for a file.
bool DeixaAReserva(int descriptor, int reserve) {
    return DentroDaReserva(descriptor, reserve) && TemReserva(reserve);
}

void AbreEspaco() {
    std::function<void()> abreEspaco;
    uint64_t versao = 0;
    {
        const std::lock_guard guarda(s_mutex);
        if (!s_abreEspaco)
            return;
        abreEspaco = s_abreEspaco;
        versao = s_versaoAbreEspaco;
        ++s_chamadasAtuais;
    }
    abreEspaco();
    {
        // Counted out under the lock, so that one who waits for the calls of the function replaced sees this one over.
        const std::lock_guard guarda(s_mutex);
        --(versao == s_versaoAbreEspaco ? s_chamadasAtuais : s_chamadasAnteriores);
    }
    s_fimAbreEspaco.notify_all();
}

std::optional<struct stat> Socket(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode))
        return std::nullopt;
    return status;
}

// Each socket among this process's descriptors, with what tells it from whatever takes its number later. The listing
// of the process's descriptors needs one of its own: where none is left, as when a listener's accepts have just taken
// the last, each number below the limit is looked at instead, by poll, which takes none. False only where the limit
// is too high for that.
bool ForEachSocket(const std::function<void(int, const struct stat*)>& each) {
    if (DIR* folder = ::opendir("/proc/self/fd")) {
        const int own = ::dirfd(folder);
        while (const dirent* entry = ::readdir(folder)) {
            char* end = nullptr;
            const long number = std::strtol(entry->d_name, &end, 10);
            if (end == entry->d_name || *end != '\0' || number == own)
                continue;
            const int descriptor = static_cast<int>(number);
            if (const std::optional<struct stat> status = Socket(descriptor))
                each(descriptor, &*status);
        }
        ::closedir(folder);
        return true;
    }
    const uint64_t limite = Limite();
    if (limite > static_cast<uint64_t>(INT32_MAX))
        return false;
    std::array<pollfd, kNumerosPorVez> numeros{};
    for (int inicio = 0; inicio < static_cast<int>(limite);) {
        // Summed wide: a limit within one chunk of the largest number would overflow the sum.
        const auto fim = static_cast<int>(std::min<uint64_t>(limite, static_cast<uint64_t>(inicio) + numeros.size()));
        const auto quantos = static_cast<nfds_t>(fim - inicio);
        for (nfds_t i = 0; i < quantos; ++i)
            numeros[i] = {.fd = inicio + static_cast<int>(i), .events = 0, .revents = 0};
        if (::poll(numeros.data(), quantos, 0) < 0)
            return false;
        for (nfds_t i = 0; i < quantos; ++i) {
            if ((numeros[i].revents & POLLNVAL) != 0)
                continue;
            if (const std::optional<struct stat> status = Socket(numeros[i].fd))
                each(numeros[i].fd, &*status);
        }
        inicio = fim;
    }
    return true;
}

}  // namespace

void SetDescriptorReserve(int reserve, std::function<void()> makeRoom) {
    std::unique_lock trava(s_mutex);
    s_abreEspaco = std::move(makeRoom);
    ++s_versaoAbreEspaco;
    s_chamadasAnteriores += std::exchange(s_chamadasAtuais, 0);
    s_reserva = reserve;
    s_fimAbreEspaco.wait(trava, [] { return s_chamadasAnteriores == 0; });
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
    // What the process holds for itself is left to it.
    return !TemReserva(reserve, s_ultimosGuardados.load());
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

int DescriptorLimit() {
    return static_cast<int>(std::min<uint64_t>(Limite(), INT32_MAX));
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

void LastDescriptors::Release() {
    for (const int descriptor : held_)
        ::close(descriptor);
    s_ultimosGuardados -= static_cast<int>(held_.size());
    held_.clear();
    heldCount_ = 0;
}

bool LastDescriptors::Keep() {
    const uint64_t limit = Limite();
    if (limit > static_cast<uint64_t>(INT32_MAX) || limit <= static_cast<uint64_t>(count_))
        return false;
    if (static_cast<int>(held_.size()) >= count_)
        return true;
    const int source = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return false;
    // The lowest free number from there on: one that another holds is never taken from it.
    int from = static_cast<int>(limit) - count_;
    for (int round = 0; round < count_ && static_cast<int>(held_.size()) < count_; ++round) {
        const int descriptor = ::fcntl(source, F_DUPFD_CLOEXEC, from);
        if (descriptor < 0)
            break;
        held_.push_back(descriptor);
        from = descriptor + 1;
    }
    ::close(source);
    s_ultimosGuardados += static_cast<int>(held_.size()) - heldCount_.load();
    heldCount_ = static_cast<int>(held_.size());
    return Held() >= count_;
}

namespace {

std::string PeerName(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &ipv4.sin_addr, text, sizeof text);
        return std::string("ipv4:") + text + ":" + std::to_string(ntohs(ipv4.sin_port));
    }
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
    if (IN6_IS_ADDR_V4MAPPED(&ipv6.sin6_addr)) {
        ::inet_ntop(AF_INET, &ipv6.sin6_addr.s6_addr[12], text, sizeof text);
        return std::string("ipv4:") + text + ":" + std::to_string(ntohs(ipv6.sin6_port));
    }
    ::inet_ntop(AF_INET6, &ipv6.sin6_addr, text, sizeof text);
    return std::string("ipv6:[") + text + "]:" + std::to_string(ntohs(ipv6.sin6_port));
}

uint16_t Port(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
}

}  // namespace

bool AcceptedConnection::HangUp() const {
    const std::optional<struct stat> status = Socket(descriptor);
    if (!status || status->st_dev != device || status->st_ino != inode)
        return false;
    return ::shutdown(descriptor, SHUT_RDWR) == 0;
}

std::optional<std::vector<AcceptedConnection>> AcceptedConnections(uint16_t port) {
    std::vector<AcceptedConnection> found;
    const bool looked = ForEachSocket([&](int descriptor, const struct stat* status) {
        sockaddr_storage local{};
        socklen_t localLength = sizeof local;
        sockaddr_storage peer{};
        socklen_t peerLength = sizeof peer;
        int listening = 0;
        socklen_t size = sizeof listening;
        if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 ||
            (local.ss_family != AF_INET && local.ss_family != AF_INET6) || Port(local) != port ||
            ::getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening != 0)
            return;
        const bool connected = ::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0;
        tcp_info info{};
        socklen_t infoSize = sizeof info;
        const bool known = ::getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &infoSize) == 0;
        // Each state that follows the peer's end of its side.
        const bool gone = !connected || (known && (info.tcpi_state == TCP_CLOSE_WAIT ||
                                                   info.tcpi_state == TCP_LAST_ACK || info.tcpi_state == TCP_CLOSING ||
                                                   info.tcpi_state == TCP_TIME_WAIT || info.tcpi_state == TCP_CLOSE));
        found.push_back({descriptor, status->st_dev, status->st_ino, connected ? PeerName(peer) : std::string(), gone});
    });
    if (!looked)
        return std::nullopt;
    return found;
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
    ForEachSocket([&](int descriptor, const struct stat* status) {
        int listening = 0;
        socklen_t size = sizeof listening;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening == 0 ||
            ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            (address.ss_family != AF_INET && address.ss_family != AF_INET6))
            return;
        const ListeningSocket socket{descriptor, status->st_dev, status->st_ino};
        const bool seen = std::ranges::any_of(known, [&](const ListeningSocket& other) {
            return other.descriptor == socket.descriptor && other.inode == socket.inode &&
                   other.device == socket.device;
        });
        if (!seen)
            found.push_back(socket);
    });
    return found;
}

}  // namespace platform
