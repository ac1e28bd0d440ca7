// probe_host           serves Probe, as PXHOST serves the services, and adds a line to starts.log in the root
// probe_host capped M  serves as probe_host does, under a hard bound of M bytes on its address space
// probe_host files N   serves as probe_host does, with at most N descriptors open
// probe_host soft-files N serves as probe_host does, started under a soft limit of N descriptors
// probe_host gap N     serves as probe_host does, with at most N descriptors open, and whenever the file "gap" appears
//                      in the root takes every descriptor left for two seconds, then removes the file
// probe_host starved N serves as probe_host does, and finds no memory for its copy of any message of N bytes or more
// probe_host client    holds an object in the installation's host until it is killed
// probe_host calls N   makes N calls to the installation's host
// probe_host echo      takes the host's socket, and sends every message back until it is killed
// probe_host flood N C opens N streams to the installation's host, C on each connection, and sends nothing until it
//                      is killed
// probe_host raw N [S] opens N streams on one connection of its own, as a peer that never reads the socket nor
//                      acknowledges the host's settings, makes the file "asked" in the root, and opens N more every S
//                      seconds until it is killed, on a new connection once the host has ended the last
// probe_host idle N   opens N connections to the installation's host, opens nothing on them, makes the file "asked" in
//                      the root, and holds them until it is killed
// probe_host tls-idle N CERT KEY AUTHORITY  opens N connections over TLS to the TCP address that the installation's
//                      host listens on, showing the certificate CERT, opens nothing on them, makes the file "asked" in
//                      the root once each has connected or failed to, and holds them until it is killed
// probe_host tls-storm N CERT KEY AUTHORITY  as tls-idle, but connects each again within 100 ms of its having been
//                      ended or refused, until it is killed
// probe_host tcp-storm N  opens N plain TCP connections to that address, makes the file "asked" in the root, sends
//                      nothing on them, and connects each again within 100 ms of its having been ended or refused,
//                      until it is killed
// probe_host hold N... asks the installation's host for a reply of each N bytes in turn, makes the file "asked" in the
//                      root, and never reads the replies until it is killed
// probe_host hold-reverse N  sends the host N bytes to send back reversed, and never reads the reply until it is
//                      killed
// probe_host inflate N B  sends N messages of B zero bytes at once, each compressed and on a stream of its own; exits
//                      with 0 when the host answered none of them, and 1 otherwise
// probe_host start soft|hard M  limits its address space, softly or hard, to M more bytes than it has, then asks
//                      for an object; exits with 0 when served, 1 when the host was not started because of the limit,
//                      and 2 for anything else
// probe_host master N  reads the master record through the installation's host, as the test's user of the company
//                      LOJA, with at most N descriptors open, and starts that host when none runs; exits with 0 when
//                      served, 1 when told that no host can start under that limit and how many it needs, and 2 for
//                      anything else
// probe_host read N M  reads a reply of N bytes on each of three connections in turn, with its address space limited
//                      to M more bytes than it has, and ends under that limit; exits with the last call's result as 0
//                      for S_OK, 1 for E_OUTOFMEMORY and 2 for anything else
// probe_host as U N    runs as the user U, keeping its groups, and opens N objects in the installation's host, each
//                      on a connection of its own; exits with 0 when all were served, 1 when the host was busy, and 2
//                      for anything else

#include <fstream>
#include <future>
#include <list>
#include <memory>
#include <new>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "data/access/CFBufferDados.h"
#include "data/access/remote/RegistroHost.h"
#include "data/access/remote/Transporte.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "host/PXHOSTModule.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "platform/SocketFolder.h"
#include "tests/support/probe/HostilePeer.h"
#include "tests/support/probe/ProbeClient.h"

namespace {

constexpr std::chrono::minutes kUntilKilled{5};

// A stream served in a host that has no memory for its copy of a message of `bytes` or more, which the message's
// arrival then throws for, as a host short of memory does: the message has been taken off the stream.
class StarvedStream : public CCFFluxo {
public:
    StarvedStream(CCFFluxo& stream, size_t bytes) : stream_(stream), bytes_(bytes) {}

    bool Envia(std::string message) override { return stream_.Envia(std::move(message)); }
    bool Recebe(std::string* message) override {
        const bool received = stream_.Recebe(message);
        if (received && message->size() >= bytes_) {
            message->clear();
            message->shrink_to_fit();
            throw std::bad_alloc();
        }
        return received;
    }
    void LiberaRecebidas() override { stream_.LiberaRecebidas(); }
    bool Perdido() const override { return stream_.Perdido(); }
    FimFluxo GetFim() const override { return stream_.GetFim(); }

private:
    CCFFluxo& stream_;
    size_t bytes_;
};

// Takes every descriptor that the process has left, as a moment of shortage does, each time that the file appears.
void OpenGapsOnDemand() {
    std::thread([] {
        const std::string gap = platform::NativePath(platform::PathInRoot("gap"));
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (::access(gap.c_str(), F_OK) != 0)
                continue;
            std::vector<int> taken;
            for (int descriptor; (descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
                taken.push_back(descriptor);
            std::this_thread::sleep_for(std::chrono::seconds(2));
            for (const int descriptor : taken)
                ::close(descriptor);
            ::unlink(gap.c_str());
        }
    }).detach();
}

bool HoldAnObject() {
    ProbeClient client;
    if (client.Objects() == 0)
        return false;
    platform::Sleep(kUntilKilled);
    return true;
}

bool MakeCalls(int count) {
    ProbeClient client;
    CCFDadosInicializa who;
    while (count > 0 && client.Call<&Probe::Who>(&who) == S_OK)
        --count;
    return count == 0;
}

bool Echo() {
    const auto listener = IniciaEscuta({}, [](CCFFluxo& stream) {
        for (std::string message; stream.Recebe(&message) && stream.Envia(message);) {
        }
    });
    if (listener == nullptr)
        return false;
    platform::Sleep(kUntilKilled);
    return true;
}

bool Flood(int streams, int perConnection) {
    const platform::SocketFolder folder(platform::PathInRoot(kPastaHost));
    grpc::CompletionQueue queue;
    std::list<std::shared_ptr<grpc::Channel>> channels;
    std::list<grpc::ClientContext> contexts;
    std::list<std::unique_ptr<grpc::GenericClientAsyncReaderWriter>> calls;
    for (int i = 0; i < streams; ++i) {
        if (i % perConnection == 0) {
            grpc::ChannelArguments arguments;
            arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
            channels.push_back(grpc::CreateCustomChannel("unix:" + folder.Address(kSocketHost),
                                                         grpc::InsecureChannelCredentials(), arguments));
        }
        calls.push_back(
            grpc::GenericStub(channels.back()).PrepareCall(&contexts.emplace_back(), "/zqecf.PXHOST/Objeto", &queue));
        calls.back()->StartCall(nullptr);
    }
    // The library moves a client's streams on only while a thread waits on its queue.
    void* tag = nullptr;
    bool ok = false;
    for (const auto end = std::chrono::steady_clock::now() + kUntilKilled; std::chrono::steady_clock::now() < end;)
        queue.AsyncNext(&tag, &ok, std::chrono::system_clock::now() + std::chrono::seconds(1));
    return true;
}

bool OpenRawStreams(int streams, int everySeconds) {
    auto connection = std::make_unique<SilentConnection>();
    for (const auto end = std::chrono::steady_clock::now() + kUntilKilled; std::chrono::steady_clock::now() < end;) {
        // The host ends a connection that opens more streams than it allows, maybe before all of them have gone: the
        // next round comes on a new one.
        if (!connection->Open(streams)) {
            connection = std::make_unique<SilentConnection>();
            if (!connection->Connected())
                return false;
        }
        std::ofstream(platform::NativePath(platform::PathInRoot("asked")));
        platform::Sleep(everySeconds > 0 ? std::chrono::seconds(everySeconds) : kUntilKilled);
    }
    return true;
}

bool HoldIdleConnections(int count) {
    std::list<SilentConnection> connections;
    for (int i = 0; i < count; ++i)
        connections.emplace_back();
    std::ofstream(platform::NativePath(platform::PathInRoot("asked")));
    platform::Sleep(kUntilKilled);
    return true;
}

bool HoldIdleTlsConnections(int count, const std::string& certificate, const std::string& key,
                            const std::string& authority, bool again) {
    rlimit bound{};
    ::getrlimit(RLIMIT_NOFILE, &bound);
    bound.rlim_cur = bound.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &bound);
    grpc::SslCredentialsOptions tls;
    tls.pem_root_certs = platform::ReadFile(authority);
    tls.pem_cert_chain = platform::ReadFile(certificate);
    tls.pem_private_key = platform::ReadFile(key);
    const std::shared_ptr<grpc::ChannelCredentials> credentials = grpc::SslCredentials(tls);
    grpc::ChannelArguments arguments;
    arguments.SetSslTargetNameOverride("localhost");
    // Each channel a connection of its own.
    arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    constexpr int kAgainMs = 100;
    // The library's least wait between attempts is also the time that it gives each to connect, which is ten times
    // that, so that a host slowed down by a sanitizer still has each connection's handshake done.
    if (again) {
        arguments.SetInt(GRPC_ARG_INITIAL_RECONNECT_BACKOFF_MS, kAgainMs);
        arguments.SetInt(GRPC_ARG_MIN_RECONNECT_BACKOFF_MS, 10 * kAgainMs);
        arguments.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, kAgainMs);
    }
    const std::string address = "ipv4:" + LeValorRegistro(GetChaveHost(), "Escuta");
    std::list<std::shared_ptr<grpc::Channel>> channels;
    for (int i = 0; i < count; ++i) {
        channels.push_back(grpc::CreateCustomChannel(address, credentials, arguments));
        channels.back()->GetState(true);
    }
    const auto deadline = std::chrono::system_clock::now() + std::chrono::seconds(20);
    int connected = 0;
    for (const std::shared_ptr<grpc::Channel>& channel : channels)
        connected += channel->WaitForConnected(deadline);
    std::ofstream(platform::NativePath(platform::PathInRoot("asked"))) << connected << "\n";
    if (!again) {
        platform::Sleep(kUntilKilled);
        return true;
    }
    // A channel whose connection has ended waits idle for its next use; one refused tries again by itself.
    for (const auto end = std::chrono::steady_clock::now() + kUntilKilled; std::chrono::steady_clock::now() < end;) {
        for (const std::shared_ptr<grpc::Channel>& channel : channels)
            channel->GetState(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(kAgainMs / 5));
    }
    return true;
}

bool StormOfPlainConnections(int count) {
    rlimit bound{};
    ::getrlimit(RLIMIT_NOFILE, &bound);
    bound.rlim_cur = bound.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &bound);
    const std::string listening = LeValorRegistro(GetChaveHost(), "Escuta");
    const size_t colon = listening.rfind(':');
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    if (colon == std::string::npos || ::inet_pton(AF_INET, listening.substr(0, colon).c_str(), &address.sin_addr) != 1)
        return false;
    address.sin_port = htons(static_cast<uint16_t>(std::stoi(listening.substr(colon + 1))));
    constexpr auto kAgain = std::chrono::milliseconds(100);
    std::vector<pollfd> sockets(static_cast<size_t>(count), pollfd{.fd = -1, .events = POLLIN, .revents = 0});
    std::vector<std::chrono::steady_clock::time_point> again(sockets.size());
    bool asked = false;
    for (const auto end = std::chrono::steady_clock::now() + kUntilKilled; std::chrono::steady_clock::now() < end;) {
        const auto now = std::chrono::steady_clock::now();
        for (size_t i = 0; i < sockets.size(); ++i) {
            if (sockets[i].fd >= 0 || now < again[i])
                continue;
            sockets[i].fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (sockets[i].fd >= 0)
                ::connect(sockets[i].fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
        if (!std::exchange(asked, true))
            std::ofstream(platform::NativePath(platform::PathInRoot("asked")));
        // An end, a reset or a refusal: each makes the socket readable or shows an error.
        ::poll(sockets.data(), sockets.size(), 20);
        for (size_t i = 0; i < sockets.size(); ++i) {
            if (sockets[i].fd < 0 || (sockets[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                continue;
            ::close(sockets[i].fd);
            sockets[i].fd = -1;
            again[i] = now + kAgain;
        }
    }
    return true;
}

std::string FillRequest(uint32_t bytes) {
    CCFEscritorMensagem request = detalhe::IniciaPedido({9});
    std::vector<uint8_t> out;
    detalhe::Parametro<uint32_t>::Envia(request, bytes);
    detalhe::Parametro<std::vector<uint8_t>*>::Envia(request, &out);
    return request.Bytes();
}

std::string ReverseRequest(uint32_t bytes) {
    CCFEscritorMensagem request = detalhe::IniciaPedido({7});
    detalhe::Parametro<std::span<const uint8_t>>::Envia(request, std::vector<uint8_t>(bytes, 'h'));
    detalhe::Parametro<_REG_CF_INICIALIZAPS&>::Envia(request, _REG_CF_INICIALIZAPS{});
    return request.Bytes();
}

bool Hold(const std::vector<std::string>& requests) {
    const StoppedReader reader(kZQCF_Mestre, requests);
    if (!reader.Sent())
        return false;
    std::ofstream(platform::NativePath(platform::PathInRoot("asked")));
    platform::Sleep(kUntilKilled);
    return true;
}

bool AskAndHold(const std::vector<uint32_t>& sizes) {
    std::vector<std::string> requests;
    for (const uint32_t bytes : sizes)
        requests.push_back(FillRequest(bytes));
    return Hold(requests);
}

uint64_t AddressSpaceInUse() {
    std::ifstream status("/proc/self/statm");
    uint64_t pages = 0;
    status >> pages;
    return pages * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

int StartCapped(bool hard, uint64_t more) {
    rlimit address{};
    ::getrlimit(RLIMIT_AS, &address);
    address.rlim_cur = AddressSpaceInUse() + more;
    if (hard)
        address.rlim_max = address.rlim_cur;
    if (::setrlimit(RLIMIT_AS, &address) != 0)
        return 2;
    ProbeClient client;
    if (client.Objects() != 0)
        return 0;
    return client.error.GetHr() == CO_E_SERVER_EXEC_FAILURE &&
                   client.error.GetMensagemErro().find(" MB") != std::string::npos
               ? 1
               : 2;
}

int ReadMasterWithFewDescriptors(rlim_t descriptors) {
    const rlimit bound{.rlim_cur = descriptors, .rlim_max = descriptors};
    if (::setrlimit(RLIMIT_NOFILE, &bound) != 0)
        return 2;
    CCFBufferDados connection;
    CCFDadosInicializa identity;
    identity.SetEmpresa("LOJA");
    identity.SetUsuario(1);
    identity.SetNumeroSessao(1);
    CCFDadosMestre master;
    if (Succeeded(connection.Inicializa(identity, false)) && Succeeded(connection.LeMestre(&master)))
        return 0;
    const CCFDadosErro& error = *connection.GetUltimoErro();
    const std::string least = std::to_string(DescritoresMinimosHost(LeConfiguracaoHost()));
    return error.GetHr() == CO_E_SERVER_EXEC_FAILURE &&
                   error.GetMensagemErro().find(" " + std::to_string(descriptors) + " ") != std::string::npos &&
                   error.GetMensagemErro().find(" " + least + " ") != std::string::npos
               ? 1
               : 2;
}

int ReadWithLittleMemory(uint32_t bytes, uint64_t more) {
    if (ProbeClient().Objects() == 0)
        return 2;
    rlimit address{};
    ::getrlimit(RLIMIT_AS, &address);
    address.rlim_cur = AddressSpaceInUse() + more;
    if (::setrlimit(RLIMIT_AS, &address) != 0)
        return 2;
    // Each client is a connection of its own, made after the last one has gone, as a program makes them, and all under
    // that limit: the process lives on, the same facade serves the next call, and the process ends by itself.
    HRESULT hr = S_OK;
    for (int clients = 0; clients < 3; ++clients) {
        ProbeClient client;
        std::vector<uint8_t> reply;
        hr = client.Call<&Probe::Fill>(bytes, &reply);
        if (client.Objects() == 0 || (hr != S_OK && hr != E_OUTOFMEMORY))
            return 2;
    }
    return hr == S_OK ? 0 : 1;
}

int OpenAsUser(uint32_t user, int objects) {
    if (::setresuid(user, user, user) != 0)
        return 2;
    std::list<ProbeClient> clients;
    for (int i = 0; i < objects; ++i) {
        if (clients.emplace_back().Objects() == 0)
            return clients.back().error.GetHr() == RPC_S_SERVER_TOO_BUSY ? 1 : 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view role = argc > 1 ? argv[1] : "";
    if (role == "client")
        return !HoldAnObject();
    if (role == "calls" && argc > 2)
        return !MakeCalls(std::stoi(argv[2]));
    if (role == "echo")
        return !Echo();
    if (role == "flood" && argc > 3)
        return !Flood(std::stoi(argv[2]), std::max(std::stoi(argv[3]), 1));
    if (role == "raw" && argc > 2)
        return !OpenRawStreams(std::stoi(argv[2]), argc > 3 ? std::stoi(argv[3]) : 0);
    if (role == "idle" && argc > 2)
        return !HoldIdleConnections(std::stoi(argv[2]));
    if (role == "tcp-storm" && argc > 2)
        return !StormOfPlainConnections(std::stoi(argv[2]));
    if ((role == "tls-idle" || role == "tls-storm") && argc > 5)
        return !HoldIdleTlsConnections(std::stoi(argv[2]), argv[3], argv[4], argv[5], role == "tls-storm");
    if (role == "hold" && argc > 2) {
        std::vector<uint32_t> sizes;
        for (int i = 2; i < argc; ++i)
            sizes.push_back(std::stoul(argv[i]));
        return !AskAndHold(sizes);
    }
    if (role == "hold-reverse" && argc > 2)
        return !Hold({ReverseRequest(std::stoul(argv[2]))});
    if (role == "inflate" && argc > 3) {
        std::vector<std::future<bool>> senders;
        for (int i = 0; i < std::stoi(argv[2]); ++i)
            senders.push_back(std::async(std::launch::async, SendInflating, std::stoull(argv[3])));
        bool answered = false;
        for (std::future<bool>& sender : senders)
            answered |= sender.get();
        return answered;
    }
    if (role == "start" && argc > 3)
        return StartCapped(std::string_view(argv[2]) == "hard", std::stoull(argv[3]));
    if (role == "master" && argc > 2)
        return ReadMasterWithFewDescriptors(std::stoull(argv[2]));
    if (role == "read" && argc > 3)
        return ReadWithLittleMemory(std::stoul(argv[2]), std::stoull(argv[3]));
    if (role == "as" && argc > 3)
        return OpenAsUser(std::stoul(argv[2]), std::stoi(argv[3]));
    if (role == "capped" && argc > 2) {
        const rlimit bound{.rlim_cur = std::stoull(argv[2]), .rlim_max = std::stoull(argv[2])};
        if (::setrlimit(RLIMIT_AS, &bound) != 0)
            return 2;
    }
    if (role == "files" && argc > 2) {
        const rlimit bound{.rlim_cur = std::stoull(argv[2]), .rlim_max = std::stoull(argv[2])};
        if (::setrlimit(RLIMIT_NOFILE, &bound) != 0)
            return 2;
    }
    if (role == "gap" && argc > 2) {
        const rlimit bound{.rlim_cur = std::stoull(argv[2]), .rlim_max = std::stoull(argv[2])};
        if (::setrlimit(RLIMIT_NOFILE, &bound) != 0)
            return 2;
        OpenGapsOnDemand();
    }
    if (role == "soft-files" && argc > 2) {
        rlimit bound{};
        ::getrlimit(RLIMIT_NOFILE, &bound);
        bound.rlim_cur = std::min<rlim_t>(std::stoull(argv[2]), bound.rlim_max);
        if (::setrlimit(RLIMIT_NOFILE, &bound) != 0)
            return 2;
    }
    if (role == "starved" && argc > 2) {
        SetCamadaAtendimento([bytes = std::stoull(argv[2])](CCFFluxo& stream) -> std::unique_ptr<CCFFluxo> {
            return std::make_unique<StarvedStream>(stream, bytes);
        });
    }
    // One line for each start, so that a test can count them.
    std::ofstream(platform::NativePath(platform::PathInRoot("starts.log")), std::ios::app) << "started\n";
    return Failed(CPXHOSTModule({Serve<Probe>()}).Executa(true));
}
