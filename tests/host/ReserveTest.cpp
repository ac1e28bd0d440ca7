// The host under each limit of its own that matters, against each kind of hostile peer: an ordinary local client and
// an ordinary terminal over TLS are served within seconds while the peer does its worst and after it has gone, and the
// check of a sound shop finds nothing in it, or fails and says why.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <list>
#include <set>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "base/Codigos.h"
#include "base/settings/Registro.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/access/remote/Transporte.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/TestCompany.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kSoon = 10s;

struct Limit {
    const char* name;
    std::string option;  // for prlimit
    bool addressSpace;
    int idleConnections;  // beyond what the host can hold at once, but within what a peer can open
};

struct Hostile {
    const char* name;
    // probe_host's role; none for the checks that the test itself runs at once.
    std::vector<std::string> role;
};

constexpr uint64_t kMegabyte = 1 << 20;

const Limit kLimits[] = {
    {"120 descriptors", "--nofile=120:120", false, 400},
    {"1,024 descriptors", "--nofile=1024:1024", false, 1100},
    {"900 MB of address space", "--as=" + std::to_string(900 * kMegabyte), true, 400},
    {"1.2 GB of address space", "--as=" + std::to_string(1200 * kMegabyte), true, 400},
    {"1.6 GB of address space", "--as=" + std::to_string(1600 * kMegabyte), true, 400},
};

constexpr int kChecksAtOnce = 14;

std::vector<Hostile> Hostiles(const Limit& limit) {
    return {
        {"idle connections", {"idle", std::to_string(limit.idleConnections)}},
        {"idle connections over TLS of another certificate",
         {"tls-idle", std::to_string(limit.idleConnections), TestPath("intruso.pem"), TestPath("intruso.key"),
          TestPath("loja.pem")}},
        {"silent streams", {"flood", "5000", std::to_string(kFluxosPorConexao)}},
        {"a flood every few seconds", {"raw", "600", "3"}},
        {"a peer that reads nothing", {"raw", "2000"}},
        {"many checks at once", {}},
    };
}

// Every family of the server's files.
constexpr _REG_CF_FILTRO_CHECKPS kEverything{
    .ucMestre = 1, .ucConexaoTalvo = 0, .ucCupom = 1, .ucIntegracao = 1, .ucMapaResumo = 1, .ucPVDAV = 1};

// What a run of the check came to: its errors, or why it failed.
struct CheckOutcome {
    HRESULT hr = S_OK;
    std::string cause;
    std::vector<std::string> errors;
};

CheckOutcome Check(CCFBufferDados& connection) {
    CCFArray<CCFDadosTipoMensagem> messages;
    CheckOutcome outcome;
    outcome.hr = connection.ExecutaCheck(kEverything, &messages);
    if (Failed(outcome.hr)) {
        outcome.cause = connection.GetUltimoErro()->GetMensagemErro();
        return outcome;
    }
    for (const CCFDadosTipoMensagem& message : messages) {
        if (message.GetTipoMensagem() == TipoMensagem::Erro)
            outcome.errors.push_back(message.GetArquivo() + ": " + message.GetMensagem());
    }
    return outcome;
}

// Nothing found in the sound shop, or a failure that says why: in its own words, or as a refusal of the road (the host
// busy, gone, out of memory), which every program tells in words of its own.
void ExpectSound(const CheckOutcome& outcome, const std::string& when) {
    if (Failed(outcome.hr)) {
        EXPECT_TRUE(!outcome.cause.empty() || EhFalhaConhecida(outcome.hr))
            << when << ": a failure without its cause, " << std::hex << outcome.hr;
        return;
    }
    EXPECT_THAT(outcome.errors, testing::IsEmpty()) << when << ": a finding in a sound shop";
}

// A new connection of the test's user that opens an object and makes a call, within a few seconds.
bool ServedSoon(const std::string& when) {
    auto client = std::async(std::launch::async, [] {
        CCFBufferDados connection;
        CCFDadosMestre master;
        if (Succeeded(connection.Inicializa(TestCompany::Identity(), false)) && Succeeded(connection.LeMestre(&master)))
            return std::string();
        const CCFDadosErro& error = *connection.GetUltimoErro();
        return error.GetMensagemErro().empty() ? TextoDaFalha(error.GetHr()) : error.GetMensagemErro();
    });
    if (client.wait_for(kSoon) != std::future_status::ready) {
        ADD_FAILURE() << when << ": not served within " << kSoon.count() << " s";
        client.wait();
        return false;
    }
    const std::string failure = client.get();
    EXPECT_EQ(failure, "") << when;
    return failure.empty();
}

class Reserve : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MakeCertificates());
        company.AddBranchAndUser();
        set("Autoridade", TestPath("loja.pem"));
        set("Certificado", TestPath("servidor.pem"));
        set("Chave", TestPath("servidor.key"));
    }

    static void set(const char* name, const std::string& value) { GravaValorRegistro(GetChaveHost(), name, value); }

    static int RunProgram(std::string_view program, const std::vector<std::string>& arguments) {
        return platform::Process(program, arguments, {.folder = TestPath(""), .detached = true}).Wait();
    }

    static bool MakeCertificates() {
        const auto openssl = [](const std::vector<std::string>& arguments) {
            std::vector<std::string> all{"req",   "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                                         "-nodes"};
            all.insert(all.end(), arguments.begin(), arguments.end());
            return RunProgram("openssl", all) == 0;
        };
        if (!openssl({"-subj", "/CN=loja", "-keyout", "loja.key", "-out", "loja.pem"}))
            return false;
        for (const std::string name : {"servidor", "caixa", "intruso"}) {
            if (!openssl({"-CA", "loja.pem", "-CAkey", "loja.key", "-subj", "/CN=" + name, "-addext",
                          "basicConstraints=CA:FALSE", "-addext", "subjectAltName=DNS:localhost", "-keyout",
                          name + ".key", "-out", name + ".pem"}))
                return false;
        }
        return true;
    }

    // A host under that limit, listening on the loopback with mutual TLS, once it serves.
    bool StartHost(const Limit& limit) {
        company.RealHost().Kill();
        for (int tries = 0; tries < 10; ++tries) {
            port = std::to_string(20000 + (platform::CurrentProcessId() + tries * 7) % 10000);
            set("Escuta", "127.0.0.1:" + port);
            host.emplace("prlimit", std::vector<std::string>{limit.option, "--", BuildPath("bin/PXHOST")},
                         platform::ProcessOptions{.folder = TestPath(""), .detached = true});
            const auto end = std::chrono::steady_clock::now() + 10s;
            while (std::chrono::steady_clock::now() < end && company.RealHost().Id() != host->Id() && !host->TryWait())
                std::this_thread::sleep_for(10ms);
            if (company.RealHost().Id() == host->Id())
                return true;
            host->Kill();
        }
        return false;
    }

    // A terminal of another machine, over TLS with a certificate of the shop's authority.
    bool TerminalServedSoon(const std::string& when) {
        set("Servidor", "localhost:" + port);
        set("Certificado", TestPath("caixa.pem"));
        set("Chave", TestPath("caixa.key"));
        const bool served = ServedSoon(when + ", a terminal over TLS");
        set("Servidor", "");
        set("Certificado", TestPath("servidor.pem"));
        set("Chave", TestPath("servidor.key"));
        return served;
    }

    TestCompany company{Host::Real};
    std::optional<ChildProcess> host;
    std::string port;
};

// The limits of descriptors around the least that a host needs: below it no host starts, and says so; from it up a
// local client is served.
std::vector<int> LimitsAround(int least) {
    return {48, least - 1, least, 100, 120};
}

// The soft limit of open files of a process, as the system tells it.
std::string DescriptorLimit(int32_t process) {
    std::istringstream limits(platform::ReadFile("/proc/" + std::to_string(process) + "/limits"));
    for (std::string line; std::getline(limits, line);) {
        if (line.starts_with("Max open files")) {
            std::string soft;
            std::istringstream(line.substr(26)) >> soft;
            return soft;
        }
    }
    return "";
}

// A host under a hard limit of descriptors that left it too few for one connection beside what it held once it
// listened kept the installation's lock and let no client in, and nothing started another. Under the least that it
// needs no host starts: a client under such a limit starts none and tells why, naming the limit and that least, and
// so does a host started by hand, which leaves the lock to one that can serve. From that least up, the host that a
// client under the limit starts serves it, and a host started by hand to listen on TCP as well serves a local client
// and a terminal.
TEST_F(Reserve, UnderEachLimitOfDescriptorsAClientIsServedOrToldWhyNoHostStarts) {
    const int local = DescritoresMinimosHost(LeConfiguracaoHost());
    for (const int limit : LimitsAround(local)) {
        SCOPED_TRACE("a client under " + std::to_string(limit) + " descriptors starts the host");
        company.RealHost().Kill();
        const int read = platform::Process(BuildPath("bin/probe_host"), {"master", std::to_string(limit)}).Wait();
        if (limit < local) {
            EXPECT_EQ(read, 1) << "told why";
            EXPECT_EQ(company.RealHost().Id(), 0) << "a host started";
        } else {
            EXPECT_EQ(read, 0) << "served";
            ASSERT_NE(company.RealHost().Id(), 0);
            EXPECT_EQ(DescriptorLimit(company.RealHost().Id()), std::to_string(limit));
        }
    }

    set("Escuta", "127.0.0.1:" + std::to_string(20000 + platform::CurrentProcessId() % 10000));
    const int listening = DescritoresMinimosHost(LeConfiguracaoHost());
    EXPECT_GT(listening, local);
    for (const int limit : LimitsAround(listening)) {
        SCOPED_TRACE("a host started by hand under " + std::to_string(limit) + " descriptors");
        const std::string option = "--nofile=" + std::to_string(limit) + ":" + std::to_string(limit);
        if (limit >= listening) {
            ASSERT_TRUE(StartHost({"", option, false, 0})) << "no host started";
            ServedSoon("a local client");
            TerminalServedSoon("served");
            continue;
        }
        company.RealHost().Kill();
        const std::string words = TestPath("refused.txt");
        ChildProcess refused("sh", {"-c", "exec prlimit " + option + " -- \"$0\" 2>\"$1\"", BuildPath("bin/PXHOST"),
                                    platform::NativePath(words)});
        ASSERT_TRUE(Eventually([&] { return refused.TryWait().has_value(); })) << "the host runs";
        EXPECT_EQ(refused.TryWait(), 1);
        EXPECT_EQ(company.RealHost().Id(), 0) << "the lock is held";
        const std::string said = platform::ReadFile(words);
        EXPECT_THAT(said, testing::HasSubstr(" " + std::to_string(limit) + " ")) << said;
        EXPECT_THAT(said, testing::HasSubstr(" " + std::to_string(listening) + " ")) << said;
        ServedSoon("a client without that limit, which starts another host");
    }
}

TEST_F(Reserve, EachLimitOfTheHostAgainstEachHostilePeerLeavesEveryOtherClientServedAndTheCheckSound) {
    bool first = true;
    for (const Limit& limit : kLimits) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        // A sanitizer's allocator reserves its memory beyond any such limit, and no host of that build starts under
        // one; the descriptors' limits are run.
        if (limit.addressSpace)
            continue;
#endif
        for (const Hostile& hostile : Hostiles(limit)) {
            const std::string pair = std::string(limit.name) + ", " + hostile.name;
            SCOPED_TRACE(pair);
            ASSERT_TRUE(StartHost(limit)) << "no host started";
            if (std::exchange(first, false)) {
                // The shop is sound: the check of it, with nothing else beside it, finds nothing.
                const CheckOutcome alone = Check(*company.Connect(false));
                ASSERT_EQ(alone.hr, S_OK) << alone.cause;
                ASSERT_THAT(alone.errors, testing::IsEmpty());
            }
            {
                std::optional<ChildProcess> peer;
                std::list<std::future<CheckOutcome>> checks;
                std::list<std::unique_ptr<CCFBufferDados>> checkers;
                if (!hostile.role.empty()) {
                    peer.emplace(BuildPath("bin/probe_host"), hostile.role);
                    // Until it has done what it does, or has had the time to.
                    Eventually([] { return platform::FileExists(TestPath("asked")); });
                    std::this_thread::sleep_for(500ms);
                } else {
                    for (int i = 0; i < kChecksAtOnce; ++i) {
                        checkers.push_back(company.Connect(false));
                        checks.push_back(std::async(std::launch::async,
                                                    [&connection = *checkers.back()] { return Check(connection); }));
                    }
                }
                ServedSoon("during the attack, a local client");
                TerminalServedSoon("during the attack");
                if (!hostile.role.empty())
                    ExpectSound(Check(*company.Connect(false)), "the check during the attack");
                for (auto& check : checks)
                    ExpectSound(check.get(), "one of the checks at once");
                ASSERT_EQ(host->TryWait(), std::nullopt) << "the host died";
                std::filesystem::remove(platform::NativePath(TestPath("asked")));
            }
            // The peer has gone, and whatever it held has come back within a moment.
            ServedSoon("after the attack, a local client");
            TerminalServedSoon("after the attack");
            ExpectSound(Check(*company.Connect(false)), "the check after the attack");
            ASSERT_EQ(host->TryWait(), std::nullopt) << "the host died";
        }
    }
}

// The threads of the process's own, which carry its name: the library's have names of their own.
size_t OwnThreads(int32_t process) {
    const std::filesystem::path folder = "/proc/" + std::to_string(process);
    std::error_code error;
    const std::string name = platform::ReadFile((folder / "comm").string());
    size_t own = 0;
    for (const auto& task : std::filesystem::directory_iterator(folder / "task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string line;
        own += std::getline(comm, line) && line + "\n" == name;
    }
    return own;
}

// The sockets that listen on that TCP port now, by their inodes: a listener made again is a new one.
std::set<std::string> Listeners(const std::string& port) {
    char local[16];
    std::snprintf(local, sizeof local, ":%04X", std::stoi(port));
    constexpr std::string_view kListening = "0A";
    std::set<std::string> found;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::istringstream lines(platform::ReadFile(table));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string slot, address, remote, state, queues, timer, retransmits, user, timeout, inode;
            fields >> slot >> address >> remote >> state >> queues >> timer >> retransmits >> user >> timeout >> inode;
            if (address.ends_with(local) && state == kListening)
                found.insert(inode);
        }
    }
    return found;
}

// A peer whose TLS and plain TCP connections come back within 100 ms of being ended or refused has the host make its
// listener again and again, at the lowest limit: each remake is a new server of the library, with a thread of its own,
// while the old one serves the connections that it took. However many remakes, the old servers that are left, and so
// the host's threads, stay within a few, a local client is served meanwhile, and once the peer has gone the host is
// back to what it held before, and serves a terminal.
TEST_F(Reserve, AStormOfConnectionsThatComeBackAtOnceLeavesTheHostBoundedOverManyRemakesOfItsListener) {
    constexpr size_t kRemakes = 20;
    // The old servers that may be left at once, each with a thread.
    constexpr size_t kOldServers = 4;
    ASSERT_TRUE(StartHost(kLimits[0])) << "no host started";
    ServedSoon("before the storm, a local client");
    TerminalServedSoon("before the storm");
    const size_t base = OwnThreads(host->Id());
    size_t most = base;
    {
        ChildProcess peer(BuildPath("bin/probe_host"),
                          {"tls-storm", "400", TestPath("intruso.pem"), TestPath("intruso.key"), TestPath("loja.pem")});
        // Plain connections besides, which the host takes much faster than TLS ones, even when a sanitizer slows it.
        ChildProcess plain(BuildPath("bin/probe_host"), {"tcp-storm", "400"});
        // However long the remakes take: the peer ends within minutes.
        std::set<std::string> listeners;
        const auto end = std::chrono::steady_clock::now() + 4min;
        while (listeners.size() <= kRemakes && !host->TryWait() && std::chrono::steady_clock::now() < end) {
            most = std::max(most, OwnThreads(host->Id()));
            listeners.merge(Listeners(port));
            std::this_thread::sleep_for(10ms);
        }
        const bool remade = listeners.size() > kRemakes;
        ASSERT_EQ(host->TryWait(), std::nullopt) << "the host died";
        ASSERT_TRUE(remade) << "made again " << listeners.size() - 1 << " times only";
        EXPECT_LE(most, base + kOldServers) << "threads over " << kRemakes << " remakes of the listener";
        ServedSoon("during the storm, a local client");
    }
    // Each old server goes once the connections that it took have gone.
    EXPECT_TRUE(Eventually([&] { return OwnThreads(host->Id()) <= base; })) << OwnThreads(host->Id()) << " threads";
    ServedSoon("after the storm, a local client");
    TerminalServedSoon("after the storm");
    ASSERT_EQ(host->TryWait(), std::nullopt) << "the host died";
}

}  // namespace
