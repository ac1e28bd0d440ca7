#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "base/settings/Registro.h"
#include "data/access/remote/Transporte.h"
#include "host/PXHOSTModule.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/Path.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"
#include "tests/support/host/HostProcess.h"
#include "tests/support/probe/ProbeClient.h"

using namespace std::chrono_literals;
using Trouble = Probe::Trouble;

namespace {

class Host : public testing::Test {
protected:
    // A host under a hard bound of that many bytes on its address space, once it holds the installation's lock or has
    // failed to.
    std::unique_ptr<platform::Process> StartCapped(uint64_t bound) {
        auto capped = std::make_unique<platform::Process>(BuildPath("bin/probe_host"),
                                                          std::vector<std::string>{"capped", std::to_string(bound)});
        for (int tries = 0; tries < 6000 && host.Id() != capped->Id(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return capped;
    }

    HostProcess host{"bin/probe_host"};
};

// What a call that finds no memory in the host's service fails with.
const HRESULT kNoMemoryInTheHost = MakeResult(0x8004EA64);

// The replies on their way may hold 16 MB, and a large one is 12 MB of them.
constexpr uint32_t kLarge = 12 << 20;
void GiveRepliesLittleMemory() {
    GravaValorRegistro(GetChaveHost(), "MemoriaRespostas", "16");
}

// Starts a client of that role (by default one that asks for a large reply) that never reads its reply, and returns
// once the host holds that reply on its way: when a large share no longer fits. The holder's reply is refused in its
// turn when it is made while another large one is on its way, such as the share that this asks for each time, and then
// holds nothing; another holder asks again.
bool HoldTheMemoryForReplies(ProbeClient& client, std::optional<ChildProcess>& holder,
                             const std::vector<std::string>& role = {"hold", std::to_string(kLarge)}) {
    for (int attempts = 0; attempts < 5; ++attempts) {
        std::filesystem::remove(platform::NativePath(TestPath("asked")));
        holder.emplace(BuildPath("bin/probe_host"), role);
        if (!Eventually([] { return platform::FileExists(TestPath("asked")); }))
            return false;
        // A share that is taken and given back at once holds the memory for too short a time to refuse the holder.
        for (int tries = 0; tries < 2000; ++tries) {
            if (client.Call<&Probe::Room>(kLarge) == RPC_S_SERVER_TOO_BUSY)
                return true;
            std::this_thread::sleep_for(5ms);
        }
        holder->Kill();
    }
    return false;
}

std::unique_ptr<CCFObjetoRemoto> Create(const ClasseHost& type = kZQCF_Mestre) {
    std::unique_ptr<CCFObjetoRemoto> object;
    EXPECT_EQ(CFCoCreateInstance(type.clsid, type.iid, &object), S_OK);
    return object;
}

int RunProgram(std::string_view program, const std::vector<std::string>& arguments) {
    return platform::Process(program, arguments, {.folder = TestPath(""), .detached = true}).Wait();
}

size_t Threads(int32_t process) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
    return std::distance(std::filesystem::directory_iterator(tasks), {});
}

// True when a new client is served by that host within a few seconds; the host is killed when it is not.
bool ServedSoon(const HostProcess& host, int32_t process) {
    auto other = std::async(std::launch::async, [] { return ProbeClient().Process(); });
    if (other.wait_for(10s) != std::future_status::ready) {
        host.Kill();
        other.wait();
        return false;
    }
    return other.get() == process;
}

// Opens that many streams to the host and holds them, silent, until it is destroyed.
struct Flood {
    Flood(int streams, int perConnection)
        : process(BuildPath("bin/probe_host"), {"flood", std::to_string(streams), std::to_string(perConnection)}) {}
    ChildProcess process;
};

}  // namespace

TEST_F(Host, ClientsThatStartAtOnceGetOneHostThatOnlyOwnerAndGroupCanReach) {
    std::vector<std::future<int32_t>> clients;
    for (int i = 0; i < 4; ++i)
        clients.push_back(std::async(std::launch::async, [] { return ProbeClient().Process(); }));
    for (auto& client : clients) {
        const int32_t process = client.get();
        EXPECT_NE(process, 0);
        EXPECT_EQ(process, host.Id());
    }

    using std::filesystem::perms;
    for (const char* name : {"Host", "Host/PXHOST.sock"}) {
        EXPECT_EQ(std::filesystem::status(platform::NativePath(TestPath(name))).permissions(),
                  perms::owner_all | perms::group_all);
    }
}

// Each client is a thread with a connection of its own, as a process would be, and none finds a host running.
TEST_F(Host, ACrowdAtAColdStartIsServedByTheOneHostThatStarts) {
    constexpr int kClients = 300;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::future<std::pair<int32_t, HRESULT>>> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.push_back(std::async(std::launch::async, [] {
            ProbeClient client;
            return std::pair{client.Process(), client.error.GetHr()};
        }));
    }
    std::map<int32_t, int> served;
    for (auto& client : clients) {
        const auto [process, hr] = client.get();
        EXPECT_EQ(hr, S_OK);
        ++served[process];
    }
    EXPECT_EQ(served.size(), 1u);
    EXPECT_EQ(served.begin()->first, host.Id());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    // Each start is a process that loads the whole system: a crowd that starts one each swamps the machine.
    const std::string starts = platform::ReadFile(TestPath("starts.log"));
    EXPECT_LE(std::ranges::count(starts, '\n'), 3);
}

// A connection holds at most a few streams in the host, whatever it opens; all the connections together hold at most
// what the settings allow, and a client beyond the objects that they hold is told at once that the host is busy. A
// stream that has not opened its object yet gives its place to a new one: 64 connections of 8 silent streams once kept
// every client out for the seconds that they may wait.
TEST_F(Host, ServesAnOrdinaryClientWhileAnotherOpensThousandsOfStreams) {
    ProbeClient keeper;
    const int32_t process = keeper.Process();
    ASSERT_NE(process, 0);
    const size_t before = Threads(process);
    {
        // The library's own threads come and go, so the count is only about right.
        const Flood flood(3000, 3000);
        ASSERT_TRUE(Eventually([&] { return Threads(process) >= before + kFluxosPorConexao - 1; }));
        const auto start = std::chrono::steady_clock::now();
        ProbeClient ordinary;
        EXPECT_EQ(ordinary.Process(), process);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
        EXPECT_LT(Threads(process), before + 3 * kFluxosPorConexao);
    }

    GravaValorRegistro(GetChaveHost(), "LimiteObjetos", "24");
    host.Kill();
    ProbeClient first;
    const int32_t second = first.Process();
    ASSERT_NE(second, 0);
    const size_t base = Threads(second);
    {
        const Flood flood(64, kFluxosPorConexao);
        ASSERT_TRUE(Eventually([&] { return Threads(second) >= base + 22; }));
        const auto start = std::chrono::steady_clock::now();
        for (int calls = 0; calls < 5; ++calls)
            ASSERT_TRUE(ServedSoon(host, second)) << "after " << calls << " calls";
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "before the silent streams are ended";
        EXPECT_EQ(first.Process(), second) << "an object that it already had";
    }
    // All but the reserve that this one user leaves to the others.
    std::list<ProbeClient> holders(22);
    for (ProbeClient& holder : holders)
        ASSERT_EQ(holder.Process(), second);
    const auto start = std::chrono::steady_clock::now();
    ProbeClient refused;
    EXPECT_EQ(refused.Process(), 0);
    EXPECT_EQ(refused.error.GetHr(), RPC_S_SERVER_TOO_BUSY);
    EXPECT_EQ(refused.error.GetCodigoServidor(), 1151u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(first.Process(), second) << "an object that it already had";
    holders.clear();
    EXPECT_TRUE(Eventually([&] { return ProbeClient().Process() == second; }));
}

// A hostile peer of probe_host's, from the moment it has done what it does until it is destroyed.
struct Peer {
    explicit Peer(const std::vector<std::string>& role) {
        std::filesystem::remove(platform::NativePath(TestPath("asked")));
        process.emplace(BuildPath("bin/probe_host"), role);
        EXPECT_TRUE(Eventually([] { return platform::FileExists(TestPath("asked")); }));
    }
    std::optional<ChildProcess> process;
};

// Opens streams on a connection of its own and reads nothing that the host sends.
struct RawPeer : Peer {
    explicit RawPeer(int streams, int everySeconds = 0)
        : Peer({"raw", std::to_string(streams), std::to_string(everySeconds)}) {}
};

// Starts a host that ends a silent stream after a second and holds that many objects, one of them the keeper's.
int32_t StartStrict(int objects, ProbeClient& keeper) {
    GravaValorRegistro(GetChaveHost(), "EsperaAbertura", "1");
    GravaValorRegistro(GetChaveHost(), "LimiteObjetos", std::to_string(objects));
    return keeper.Process();
}

// A peer that reads nothing has its refusals fill its socket; the host accepts everyone else's streams meanwhile.
TEST_F(Host, APeerThatReadsNothingOfItsRefusalsHoldsUpNoOtherClient) {
    ProbeClient keeper;
    const int32_t process = StartStrict(16, keeper);
    ASSERT_NE(process, 0);
    const RawPeer peer(20000);
    // Its silent streams hold their places for a second.
    ASSERT_TRUE(Eventually([&] { return ServedSoon(host, process) || host.Id() != process; }));
    ASSERT_EQ(host.Id(), process) << "the host waits for the peer that reads nothing";
    for (int calls = 0; calls < 10; ++calls)
        ASSERT_TRUE(ServedSoon(host, process)) << "the host waits for the peer that reads nothing";
    EXPECT_EQ(keeper.Process(), process);
}

// The library holds a connection to its bound on streams only once its peer has taken the settings that say it; a peer
// that never does, and opens hundreds again every few seconds, still holds no more than that bound, and the host ends
// its connection: each stream beyond the bound was work for the library's thread of that connection, and under the
// thread sanitizer a flood of them kept other clients' connections waiting behind it for the 20 s of their pings.
TEST_F(Host, AConnectionThatNeverTakesTheSettingsHoldsNoMoreThanItsStreams) {
    ProbeClient keeper;
    const int32_t process = StartStrict(32, keeper);
    ASSERT_NE(process, 0);
    const size_t base = Threads(process);
    const RawPeer peer(600, 1);
    int calls = 0;
    for (const auto end = std::chrono::steady_clock::now() + 4s; std::chrono::steady_clock::now() < end; ++calls) {
        ASSERT_TRUE(ServedSoon(host, process)) << "after " << calls << " calls";
        // Each stream that the connection holds has its thread, and the library's own workers come and go beside
        // them (more of them under the sanitizers); without the bound the flood held some five hundred.
        EXPECT_LT(Threads(process), base + 8 * kFluxosPorConexao);
    }
    EXPECT_GT(calls, 4);
}

// Each connection holds one of the host's descriptors, streams or none: when they run short, the host ends the
// connection that has been idle the longest, so a peer that holds hundreds of idle connections keeps no client out and
// no object is lost. Without it, a client waited 35 s behind them and was told that no host could be started.
TEST_F(Host, IdleConnectionsGiveWayWhenTheHostRunsShortOfDescriptors) {
    platform::Process limited(BuildPath("bin/probe_host"), {"files", "120"});
    ASSERT_TRUE(Eventually([&] { return host.Id() == limited.Id(); }));
    ProbeClient keeper;
    ASSERT_EQ(keeper.Process(), limited.Id());
    {
        const Peer idle({"idle", "400"});
        for (int calls = 0; calls < 5; ++calls)
            ASSERT_TRUE(ServedSoon(host, limited.Id())) << "after " << calls << " calls";
        int32_t calls = 0;
        EXPECT_EQ(keeper.Call<&Probe::Calls>(&calls), S_OK) << "an object that it held";
    }
    EXPECT_EQ(limited.TryWait(), std::nullopt) << "the host died";
}

// The connections that one process queues while the host has no room for them wait beside it, and another process's
// connection, of the same user, goes before them: the host takes every connection from its queue as it arrives, the
// process that holds the most gives way, and one that queues more than may wait has its newest refused. Without it, a
// client waited in the queue behind the peer's 2,000 connections, which the host took one at a time as room came.
// Connections whose peer has gone cost no turn either: the peer's, killed, leave a queue of dead ones behind.
TEST_F(Host, NoProcessKeepsAnotherWaitingBehindTheConnectionsThatItQueues) {
    platform::Process limited(BuildPath("bin/probe_host"), {"files", "120"});
    ASSERT_TRUE(Eventually([&] { return host.Id() == limited.Id(); }));
    ProbeClient keeper;
    ASSERT_EQ(keeper.Process(), limited.Id());
    {
        const Peer idle({"idle", "2000"});
        for (int calls = 0; calls < 5; ++calls)
            ASSERT_TRUE(ServedSoon(host, limited.Id())) << "behind the peer's queue, after " << calls << " calls";
        const Peer more({"idle", "2000"});
        ASSERT_TRUE(ServedSoon(host, limited.Id())) << "behind two peers' queues";
    }
    for (int calls = 0; calls < 5; ++calls)
        ASSERT_TRUE(ServedSoon(host, limited.Id())) << "behind the gone peers' queues, after " << calls << " calls";
    int32_t calls = 0;
    EXPECT_EQ(keeper.Call<&Probe::Calls>(&calls), S_OK) << "an object that it held";
    EXPECT_EQ(limited.TryWait(), std::nullopt) << "the host died";
}

// Each stream being served takes a descriptor of its own, and a few connections may bring many streams: a host limited
// to 120 descriptors refuses those that it has no room for and serves on. It died when 25 connections opened 8 streams
// each ("pure virtual method called").
TEST_F(Host, StreamsOnFewConnectionsAreRefusedWhenTheHostRunsShortOfDescriptors) {
    GravaValorRegistro(GetChaveHost(), "EsperaAbertura", "1");
    platform::Process limited(BuildPath("bin/probe_host"), {"files", "120"});
    ASSERT_TRUE(Eventually([&] { return host.Id() == limited.Id(); }));
    ProbeClient keeper;
    ASSERT_EQ(keeper.Process(), limited.Id());
    {
        const Flood flood(200, kFluxosPorConexao);
        // Until its silent streams have been ended, and then some.
        std::this_thread::sleep_for(2500ms);
        ASSERT_EQ(limited.TryWait(), std::nullopt) << "the host died";
        EXPECT_TRUE(Eventually([&] { return ProbeClient().Process() == limited.Id(); }));
    }
    int32_t calls = 0;
    EXPECT_EQ(keeper.Call<&Probe::Calls>(&calls), S_OK) << "an object that it held";
    EXPECT_EQ(limited.TryWait(), std::nullopt) << "the host died";
}

// A stream that sends nothing holds a thread and an object's place until the host ends it; an object that a client
// holds stays however long the client waits between its calls.
TEST_F(Host, EndsAStreamThatSendsNothingAndKeepsAnIdleObject) {
    GravaValorRegistro(GetChaveHost(), "EsperaAbertura", "1");
    GravaValorRegistro(GetChaveHost(), "LimiteObjetos", "16");
    ProbeClient keeper;
    const int32_t process = keeper.Process();
    ASSERT_NE(process, 0);
    int32_t calls = 0;
    ASSERT_EQ(keeper.Call<&Probe::Calls>(&calls), S_OK);
    const size_t base = Threads(process);

    const Flood flood(15, kFluxosPorConexao);
    ASSERT_TRUE(Eventually([&] { return Threads(process) >= base + 14; }));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Eventually([&] { return Threads(process) < base + 4; })) << "the silent streams are ended";
    EXPECT_GE(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_EQ(ProbeClient().Process(), process);
    EXPECT_EQ(keeper.Call<&Probe::Calls>(&calls), S_OK);
    EXPECT_EQ(calls, 2) << "the same object";
}

// A client that does not read its reply keeps it on its way, and holds that much of the host's memory for replies.
TEST_F(Host, RefusesALargeReplyWhileOthersHoldItsMemoryAndServesTheRest) {
    GiveRepliesLittleMemory();
    ProbeClient client;
    ASSERT_NE(client.Process(), 0);
    std::vector<uint8_t> reply;
    ASSERT_EQ(client.Call<&Probe::Fill>(kLarge, &reply), S_OK);
    // Refused, a reply larger than the whole allowance would be refused for ever; alone, it goes.
    ASSERT_EQ(client.Call<&Probe::Fill>(uint32_t{24} << 20, &reply), S_OK);

    std::optional<ChildProcess> holder;
    ASSERT_TRUE(HoldTheMemoryForReplies(client, holder));
    EXPECT_EQ(client.Call<&Probe::Fill>(kLarge, &reply), RPC_S_SERVER_TOO_BUSY);
    EXPECT_THAT(reply, testing::IsEmpty());
    EXPECT_EQ(client.Call<&Probe::Fill>(1 << 20, &reply), S_OK) << "a small one";
    EXPECT_EQ(reply.size(), 1u << 20);
    holder->Kill();
    EXPECT_TRUE(Eventually([&] { return client.Call<&Probe::Fill>(kLarge, &reply) == S_OK; }));
    EXPECT_EQ(reply.size(), kLarge);
}

// A call that takes its share before it builds its reply is refused before it builds it, and its reply counts once.
TEST_F(Host, RefusesALargeReadBeforeItIsBuiltWhileOthersHoldItsMemory) {
    GiveRepliesLittleMemory();
    ProbeClient client;
    ASSERT_NE(client.Process(), 0);
    std::vector<uint8_t> reply;
    ASSERT_EQ(client.Call<&Probe::Read>(kLarge, &reply), S_OK) << "taken once, not for the read and its reply";
    ASSERT_EQ(reply.size(), kLarge);

    std::optional<ChildProcess> holder;
    ASSERT_TRUE(HoldTheMemoryForReplies(client, holder));
    int32_t before = 0;
    int32_t after = 0;
    ASSERT_EQ(client.Call<&Probe::Reads>(&before), S_OK);
    EXPECT_EQ(client.Call<&Probe::Read>(kLarge, &reply), RPC_S_SERVER_TOO_BUSY);
    EXPECT_EQ(client.Call<&Probe::Reads>(&after), S_OK);
    EXPECT_EQ(after, before) << "refused before it was built";
    EXPECT_THAT(reply, testing::IsEmpty());
    EXPECT_EQ(client.Call<&Probe::Read>(1 << 20, &reply), S_OK) << "a small one";
    holder->Kill();
    EXPECT_TRUE(Eventually([&] { return client.Call<&Probe::Room>(kLarge) == S_OK; }));
    EXPECT_EQ(client.Call<&Probe::Read>(kLarge, &reply), S_OK);
    EXPECT_EQ(reply.size(), kLarge);
}

// A client that reads none of its replies has a first one fill its window, and a large one then refused: the refusal
// waits for that client, and every other client is served meanwhile.
TEST_F(Host, ARefusalThatCannotGoHoldsUpNoOtherClient) {
    GiveRepliesLittleMemory();
    ProbeClient client;
    ASSERT_NE(client.Process(), 0);
    std::optional<ChildProcess> holder;
    ASSERT_TRUE(HoldTheMemoryForReplies(client, holder));
    int32_t before = 0;
    ASSERT_EQ(client.Call<&Probe::Fills>(&before), S_OK);
    // The holder's window is 64 KB; the reply carries the message's prefix, the result and the length of its bytes,
    // which leaves fewer bytes than a refusal needs.
    constexpr uint32_t kFillsTheWindow = (64 << 10) - 5 - 4 - 8 - 4;
    std::filesystem::remove(platform::NativePath(TestPath("asked")));
    ChildProcess stuck(BuildPath("bin/probe_host"), {"hold", std::to_string(kFillsTheWindow), std::to_string(kLarge)});
    ASSERT_TRUE(Eventually([&] {
        int32_t fills = 0;
        return client.Call<&Probe::Fills>(&fills) == S_OK && fills == before + 2;
    }));
    for (int calls = 0; calls < 20; ++calls) {
        auto other = std::async(std::launch::async, [] { return ProbeClient().Process(); });
        if (other.wait_for(10s) != std::future_status::ready) {
            host.Kill();
            other.wait();
            FAIL() << "the host waits for the stuck client";
        }
        EXPECT_EQ(other.get(), host.Id());
    }
    stuck.Kill();
    holder->Kill();
}

// Whatever ends a call that has taken its share, the share is given back with its answer.
TEST_F(Host, GivesBackTheShareOfACallThatFails) {
    GiveRepliesLittleMemory();
    for (const Trouble trouble : {Trouble::Result, Trouble::Standard, Trouble::BadAlloc, Trouble::Null}) {
        SCOPED_TRACE(static_cast<int>(trouble));
        ProbeClient client;
        EXPECT_NE(client.Call<&Probe::ReadInTrouble>(kLarge, trouble, TestPath("held")), S_OK);
        EXPECT_EQ(ProbeClient().Call<&Probe::Room>(kLarge), S_OK);
    }
}

// Whether the reply does not fit in the library's buffers or only in the copy made of them, the call fails and the
// same connection serves the next one.
TEST_F(Host, AClientThatCannotHoldAReplyFailsThatCallAndLives) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator reserves its memory beyond the limit of the address space";
#endif
    ASSERT_NE(ProbeClient().Process(), 0);
    constexpr uint32_t kReply = 64 << 20;
    for (const uint64_t room : {uint64_t{kReply} / 2, uint64_t{kReply} * 3 / 2}) {
        SCOPED_TRACE(room);
        platform::Process reader(BuildPath("bin/probe_host"), {"read", std::to_string(kReply), std::to_string(room)});
        EXPECT_EQ(reader.Wait(), 1) << "0 served, 1 out of memory, 2 another failure, above 128 a signal";
    }
    platform::Process reader(BuildPath("bin/probe_host"),
                             {"read", std::to_string(kReply), std::to_string(uint64_t{kReply} * 8)});
    EXPECT_EQ(reader.Wait(), 0);
}

// A client short of memory for a large reply fails that call, is served again, and ends by itself, all under its limit:
// the library's threads, started anew with a connection after the last one had gone while memory was short, once left
// the end of that connection waiting for ever.
TEST_F(Host, AClientShortOfMemoryForALargeReplyGoesOnAndEndsByItself) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator reserves its memory beyond the limit of the address space";
#endif
    ASSERT_NE(ProbeClient().Process(), 0);
    constexpr uint32_t kReply = 300 << 20;
    for (const uint64_t room : {150, 450, 750}) {
        SCOPED_TRACE(room);
        platform::Process reader(BuildPath("bin/probe_host"),
                                 {"read", std::to_string(kReply), std::to_string(room << 20)});
        const bool ended = Eventually([&] { return reader.TryWait().has_value(); });
        if (!ended)
            reader.Kill();
        ASSERT_TRUE(ended) << "the client hangs after its call";
        EXPECT_THAT(reader.Wait(), testing::AnyOf(0, 1))
            << "0 served, 1 out of memory, 2 another failure, above 128 a signal";
    }
}

// Clients short of memory at once, round after round, as a busy machine has them: a reply arriving in a client once took
// the address space that its connection counted on, and the library ended the client with a signal where an allocation
// of its own failed.
TEST_F(Host, ClientsShortOfMemoryAtOnceEachGoOnAndEndByThemselves) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator reserves its memory beyond the limit of the address space";
#endif
    constexpr uint32_t kReply = 300 << 20;
    constexpr uint64_t kRoom = uint64_t{150} << 20;
    constexpr int kAtOnce = 4;
    constexpr int kRounds = 8;
    // Every reply fits in the host, so that each client's answer is its own memory's.
    GravaValorRegistro(GetChaveHost(), "MemoriaRespostas", std::to_string(kAtOnce * (kReply >> 20) * 2));
    ASSERT_NE(ProbeClient().Process(), 0);
    std::map<int, int> results;
    for (int round = 0; round < kRounds; ++round) {
        std::list<platform::Process> readers;
        for (int i = 0; i < kAtOnce; ++i)
            readers.emplace_back(BuildPath("bin/probe_host"),
                                 std::vector<std::string>{"read", std::to_string(kReply), std::to_string(kRoom)});
        for (platform::Process& reader : readers) {
            if (!Eventually([&] { return reader.TryWait().has_value(); }))
                reader.Kill();
            ++results[reader.Wait()];
        }
    }
    for (const auto& [result, count] : results)
        EXPECT_THAT(result, testing::AnyOf(0, 1)) << count << " clients; 0 served, 1 out of memory, 2 another failure, "
                                                            "above 128 a signal, and a client that hung is killed";
}

// The soft bound on the host's address space, as the system tells it.
std::string AddressSpaceLimit(int32_t process) {
    std::istringstream limits(platform::ReadFile("/proc/" + std::to_string(process) + "/limits"));
    for (std::string line; std::getline(limits, line);) {
        if (line.starts_with("Max address space"))
            return line.substr(26, 20);
    }
    return "";
}

// A host started under the usual soft limit of open files takes as many as the hard limit allows: at 1,024 it stopped
// taking connections at some 330 objects, short of its 512 places.
TEST_F(Host, TakesAsManyDescriptorsAsItsHardLimitAllows) {
    rlimit own{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &own), 0);
    if (own.rlim_max <= 200)
        GTEST_SKIP() << "the hard limit of open files leaves nothing to raise";
    platform::Process limited(BuildPath("bin/probe_host"), {"soft-files", "200"});
    ASSERT_TRUE(Eventually([&] { return host.Id() == limited.Id(); }));
    ASSERT_EQ(ProbeClient().Process(), limited.Id());
    std::istringstream limits(platform::ReadFile("/proc/" + std::to_string(limited.Id()) + "/limits"));
    std::string soft, hard;
    for (std::string line; std::getline(limits, line);) {
        if (line.starts_with("Max open files"))
            std::istringstream(line.substr(26)) >> soft >> hard;
    }
    EXPECT_EQ(soft, hard);
    EXPECT_NE(soft, "200");
}

// The host that a client starts serves every program of the installation, so it never runs under that client's bound.
TEST_F(Host, AHostThatACappedClientStartsHasNoneOfItsBound) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator reserves its memory beyond the limit of the address space";
#endif
    constexpr uint64_t kRoom = uint64_t{1} << 30;
    const auto start = [&](const char* bound) {
        return platform::Process(BuildPath("bin/probe_host"), {"start", bound, std::to_string(kRoom)}).Wait();
    };
    EXPECT_EQ(start("hard"), 1) << "told that it cannot start a host";
    EXPECT_EQ(host.Id(), 0);
    EXPECT_FALSE(platform::FileExists(TestPath("starts.log")));

    EXPECT_EQ(start("soft"), 0);
    ASSERT_NE(host.Id(), 0);
    EXPECT_THAT(AddressSpaceLimit(host.Id()), testing::StartsWith("unlimited"));
    EXPECT_EQ(start("hard"), 0) << "a host that runs serves it";
}

// Each serving thread holds a stack, and memory of the C library's that it allocated from: a host under a bound on its
// address space refuses the objects that it cannot hold, and serves on.
TEST_F(Host, AHostUnderABoundOnItsAddressSpaceRefusesWhatItCannotHoldAndServesOn) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator reserves its memory beyond the limit of the address space";
#endif
    platform::Process capped(BuildPath("bin/probe_host"), {"capped", std::to_string(uint64_t{1600} << 20)});
    ASSERT_TRUE(Eventually([&] { return host.Id() == capped.Id(); }));
    const auto crowd = [] {
        std::vector<std::future<HRESULT>> clients;
        for (int i = 0; i < 300; ++i) {
            clients.push_back(std::async(std::launch::async, [] {
                ProbeClient client;
                std::vector<uint8_t> reply;
                const HRESULT hr = client.Call<&Probe::Fill>(uint32_t{1} << 20, &reply);
                return hr == S_OK || client.error.GetHr() != RPC_S_SERVER_TOO_BUSY ? hr : RPC_S_SERVER_TOO_BUSY;
            }));
        }
        std::map<HRESULT, int> results;
        for (auto& client : clients)
            ++results[client.get()];
        return results;
    };
    {
        const Flood flood(5000, kFluxosPorConexao);
        for (const auto& [hr, count] : crowd())
            EXPECT_THAT(hr, testing::AnyOf(S_OK, RPC_S_SERVER_TOO_BUSY, kNoMemoryInTheHost)) << count << " clients";
        ASSERT_EQ(capped.TryWait(), std::nullopt) << "the host died";
    }
    const std::map<HRESULT, int> results = crowd();
    EXPECT_GT(results.contains(S_OK) ? results.at(S_OK) : 0, 100);
    for (const auto& [hr, count] : results)
        EXPECT_THAT(hr, testing::AnyOf(S_OK, RPC_S_SERVER_TOO_BUSY, kNoMemoryInTheHost)) << count << " clients";
    EXPECT_TRUE(Eventually([&] { return ProbeClient().Process() == capped.Id(); }));
}

// For a host under a bound on its address space.
class CappedHost : public Host {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        GTEST_SKIP() << "a sanitizer's allocator reserves its memory beyond the limit of the address space";
#endif
    }
};

// The most of its address space that a process has held, from its status.
uint64_t PeakAddressSpace(int32_t process) {
    std::istringstream status(platform::ReadFile("/proc/" + std::to_string(process) + "/status"));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmPeak:"))
            return std::stoull(line.substr(7)) << 10;
    }
    return 0;
}

// Large writes sent at once come into the host one after another, each once it has room for it: every one is done and
// told so, an object held beside them is served while they go, and the host keeps its reserve. They once arrived all
// together into memory that held none of them whole: under this bound, five writes of 300 to 400 MB took the host to
// 2,035 MB, and at times none of them was served.
TEST_F(Host, EachOfFiveLargeWritesAtOnceIsDoneExactlyWhenItsAnswerSaysSo) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator reserves its memory beyond the limit of the address space";
#endif
    // A host under this bound gives the requests some 450 MB, for about one of these writes at a time.
    constexpr uint64_t kBound = uint64_t{2048} << 20;
    platform::Process capped(BuildPath("bin/probe_host"), {"capped", std::to_string(kBound)});
    ASSERT_TRUE(Eventually([&] { return host.Id() == capped.Id(); }));
    ProbeClient keeper;
    ASSERT_EQ(keeper.Process(), capped.Id());
    constexpr uint32_t kBytes = 200 << 20;
    std::vector<std::future<HRESULT>> writes;
    for (int file = 0; file < 5; ++file) {
        writes.push_back(std::async(std::launch::async, [file] {
            ProbeClient client;
            const std::vector<uint8_t> bytes(kBytes, static_cast<uint8_t>('a' + file));
            return client.Call<&Probe::Store>(TestPath("file-" + std::to_string(file)), bytes);
        }));
    }
    // Ordinary calls of an object held beside them, until the last write has been answered.
    std::map<HRESULT, int> calls;
    for (auto& write : writes) {
        while (write.wait_for(20ms) != std::future_status::ready) {
            int32_t count = 0;
            ++calls[keeper.Call<&Probe::Calls>(&count)];
        }
    }
    for (int file = 0; file < 5; ++file) {
        SCOPED_TRACE(testing::Message() << "file " << file);
        EXPECT_EQ(writes[file].get(), S_OK);
        EXPECT_EQ(platform::ReadFile(TestPath("file-" + std::to_string(file))),
                  std::string(kBytes, static_cast<char>('a' + file)));
    }
    EXPECT_THAT(calls, testing::ElementsAre(testing::Pair(S_OK, testing::Gt(0))))
        << "the object held beside the writes was not served";
    ASSERT_EQ(capped.TryWait(), std::nullopt) << "the host died";
    EXPECT_LT(PeakAddressSpace(capped.Id()), kBound - (uint64_t{128} << 20)) << "the host came near its bound";
    EXPECT_TRUE(Eventually([&] { return ProbeClient().Process() == capped.Id(); }));
}

// A host short of memory frees what messages arrive in while the library waits for memory to be given back: it once
// died of that in the library itself, with a write or two of a crowd in flight. And it counts what the requests that
// have arrived hold in it, so that it refuses those that would take it to its bound, where it came within a few
// megabytes of it, and the library would end the process wherever it found no more.
TEST_F(CappedHost, RoundsOfLargeWritesAtOnceUnderABoundLeaveEachWholeOrAbsentAndTheHostServing) {
    constexpr uint64_t kBound = uint64_t{1200} << 20;
    const auto capped = StartCapped(kBound);
    ASSERT_EQ(host.Id(), capped->Id());
    constexpr int kWrites = 8;
    constexpr uint32_t kBytes = 48 << 20;
    std::map<HRESULT, int> answers;
    for (int round = 0; round < 4; ++round) {
        std::vector<std::future<HRESULT>> writes;
        for (int file = 0; file < kWrites; ++file) {
            const std::string path = TestPath("file-" + std::to_string(round) + "-" + std::to_string(file));
            writes.push_back(std::async(std::launch::async, [path, file] {
                ProbeClient client;
                const std::vector<uint8_t> bytes(kBytes, static_cast<uint8_t>('a' + file));
                return client.Call<&Probe::Store>(path, bytes);
            }));
        }
        for (int file = 0; file < kWrites; ++file) {
            const HRESULT answer = writes[file].get();
            ++answers[answer];
            const std::string path = TestPath("file-" + std::to_string(round) + "-" + std::to_string(file));
            SCOPED_TRACE(testing::Message()
                         << "round " << round << ", file " << file << ", answer " << std::hex << answer);
            if (answer == S_OK) {
                ASSERT_TRUE(platform::FileExists(path));
                EXPECT_EQ(platform::ReadFile(path), std::string(kBytes, static_cast<char>('a' + file)));
            } else if (answer != RPC_S_CALL_FAILED) {
                EXPECT_THAT(answer, testing::AnyOf(E_OUTOFMEMORY, RPC_S_SERVER_TOO_BUSY, kNoMemoryInTheHost));
                EXPECT_FALSE(platform::FileExists(path)) << "a write told as refused was done";
            }
        }
        ASSERT_EQ(capped->TryWait(), std::nullopt) << "the host died in round " << round;
    }
    EXPECT_THAT(answers, testing::ElementsAre(testing::Pair(S_OK, 4 * kWrites))) << "each write waits its turn";
    EXPECT_LT(PeakAddressSpace(capped->Id()), kBound - (uint64_t{128} << 20)) << "the host came near its bound";
    EXPECT_TRUE(Eventually([&] { return ProbeClient().Process() == capped->Id(); }));
}

// The share of the requests that have arrived bounds those held at once, not the largest: one alone always goes.
TEST_F(CappedHost, AWriteLargerThanTheShareOfRequestsIsServedAlone) {
    // About 1.8 GB left once it has started gives requests some 450 MB, which this write counts twice.
    const auto capped = StartCapped(uint64_t{2048} << 20);
    ASSERT_EQ(host.Id(), capped->Id());
    constexpr uint32_t kBytes = 300 << 20;
    ProbeClient client;
    EXPECT_EQ(client.Call<&Probe::Store>(TestPath("file"), std::vector<uint8_t>(kBytes, 'w')), S_OK);
    EXPECT_EQ(platform::ReadFile(TestPath("file")), std::string(kBytes, 'w'));
    EXPECT_EQ(capped->TryWait(), std::nullopt) << "the host died";
}

// A write that the host could not hold even alone is refused before it is sent, and its object serves on: it once came
// in whole, to find no memory for what its call made of it, or to take the host to its bound.
TEST_F(CappedHost, AWriteThatTheHostCouldNeverHoldIsRefusedBeforeItIsSent) {
    // About 930 MB left once it has started, of which new objects need 192 MB: this write would take twice its size.
    const auto capped = StartCapped(uint64_t{1200} << 20);
    ASSERT_EQ(host.Id(), capped->Id());
    ProbeClient client;
    int32_t calls = 0;
    ASSERT_EQ(client.Call<&Probe::Calls>(&calls), S_OK);
    constexpr uint32_t kBytes = 480 << 20;
    EXPECT_EQ(client.Call<&Probe::Store>(TestPath("file"), std::vector<uint8_t>(kBytes, 'n')), E_OUTOFMEMORY);
    EXPECT_FALSE(platform::FileExists(TestPath("file")));
    EXPECT_LT(PeakAddressSpace(capped->Id()), uint64_t{kBytes}) << "the write came into the host";
    EXPECT_EQ(client.Call<&Probe::Calls>(&calls), S_OK);
    EXPECT_EQ(calls, 2) << "the object was made anew";
    EXPECT_EQ(capped->TryWait(), std::nullopt) << "the host died";
}

// A request whose call has returned holds nothing of that share while its answer waits for a client that reads
// nothing: such a client once kept every other large write refused for as long as it stayed.
TEST_F(CappedHost, ARequestWhoseAnswerCannotGoHoldsNoShareOfRequests) {
    GiveRepliesLittleMemory();
    // At most 512 MB for requests, which the held request and this write pass together, and the write alone does not.
    const auto capped = StartCapped(uint64_t{2048} << 20);
    ASSERT_EQ(host.Id(), capped->Id());
    constexpr uint32_t kHeld = 64 << 20;
    constexpr uint32_t kBytes = 200 << 20;
    ProbeClient client;
    // Its answer is on its way once it holds the memory for replies.
    std::optional<ChildProcess> stuck;
    ASSERT_TRUE(HoldTheMemoryForReplies(client, stuck, {"hold-reverse", std::to_string(kHeld)}));
    for (int write = 0; write < 2; ++write) {
        SCOPED_TRACE(write);
        ASSERT_EQ(client.Call<&Probe::Store>(TestPath("file"), std::vector<uint8_t>(kBytes, 'a' + write)), S_OK);
        EXPECT_EQ(platform::ReadFile(TestPath("file")), std::string(kBytes, 'a' + write));
    }
    EXPECT_EQ(client.Call<&Probe::Room>(kLarge), RPC_S_SERVER_TOO_BUSY) << "the answer went";
    stuck->Kill();
    EXPECT_EQ(capped->TryWait(), std::nullopt) << "the host died";
}

// A compressed message is inflated by the library, outside what it counts of the messages arriving: a few hundred
// kilobytes each could have the host take gigabytes.
TEST_F(CappedHost, MessagesThatWouldInflateInTheHostAreRefusedAndTheHostServesOn) {
    const auto capped = StartCapped(uint64_t{1200} << 20);
    ASSERT_EQ(host.Id(), capped->Id());
    EXPECT_EQ(RunProgram(BuildPath("bin/probe_host"), {"inflate", "3", std::to_string(500 << 20)}), 0)
        << "the host inflated a message";
    EXPECT_EQ(capped->TryWait(), std::nullopt) << "the host died";
    EXPECT_TRUE(Eventually([&] { return ProbeClient().Process() == capped->Id(); }));
}

// A file that the road needs and cannot use was once told by its code alone, such as "Erro 0x80070005.".
TEST_F(Host, AFileOfTheRoadThatCannotBeUsedIsNamedWithItsCause) {
    const std::string lock = TestPath("Host/PXHOST.start");
    platform::CreateFolders(lock);
    ProbeClient blocked;
    EXPECT_EQ(blocked.Process(), 0);
    EXPECT_THAT(blocked.error.GetMensagemErro(),
                testing::StartsWith("Não foi possível usar o arquivo " + lock + ", de que este programa precisa"));
    platform::RemoveFolder(lock);

    const std::string authority = TestPath("missing.pem");
    GravaValorRegistro(GetChaveHost(), "Servidor", "localhost:1");
    GravaValorRegistro(GetChaveHost(), "Autoridade", authority);
    ProbeClient remote;
    EXPECT_EQ(remote.Process(), 0);
    EXPECT_THAT(remote.error.GetMensagemErro(), testing::HasSubstr(authority));
}

TEST_F(Host, ReleasesTheObjectsOfAClientThatDies) {
    ProbeClient watcher;
    ASSERT_EQ(watcher.Objects(), 1);
    ChildProcess client(BuildPath("bin/probe_host"), {"client"});
    EXPECT_TRUE(Eventually([&] { return watcher.Objects() == 2; }));
    client.Kill();
    EXPECT_TRUE(Eventually([&] { return watcher.Objects() == 1; }));
}

TEST_F(Host, ItsOldConnectionsStartAnotherAfterItsDeath) {
    ProbeClient before;
    const int32_t first = before.Process();
    ASSERT_NE(first, 0);

    // A client that keeps calling learns of the death without waiting for a time-out: from a call that fails, or, when
    // it finds the socket closed between two calls, from being served by the host that its next call starts.
    std::future<std::chrono::steady_clock::time_point> busy = std::async(std::launch::async, [first] {
        ProbeClient client;
        while (client.Process() == first) {
        }
        return std::chrono::steady_clock::now();
    });
    ASSERT_TRUE(Eventually([&] { return ProbeClient().Objects() >= 3; }));
    const auto killed = std::chrono::steady_clock::now();
    host.Kill();
    EXPECT_LT(busy.get() - killed, 5s);

    // An old connection finds the host gone from its closed socket, or at the latest from the call that fails on
    // it, and its next call starts another host for the same company, user and session.
    CCFDadosInicializa who;
    const auto called = std::chrono::steady_clock::now();
    if (const HRESULT hr = before.Call<&Probe::Who>(&who); hr != S_OK) {
        EXPECT_EQ(hr, RPC_S_SERVER_UNAVAILABLE);
        EXPECT_EQ(before.error.GetCodigoServidor(), 1151u);
        EXPECT_EQ(before.Call<&Probe::Who>(&who), S_OK);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - called, 30s);
    EXPECT_EQ(who.GetEmpresa(), "LOJA");
    EXPECT_EQ(who.GetUsuario(), 7u);
    const int32_t second = before.Process();
    EXPECT_THAT(second, testing::AllOf(testing::Ne(0), testing::Ne(first)));
    EXPECT_EQ(ProbeClient().Process(), second);
}

TEST_F(Host, ContainsWhatGoesWrongInACallAndFreesItsLock) {
    const struct {
        Trouble trouble;
        uint32_t result;
        bool grave;
    } cases[] = {
        {Trouble::Null, 0x8004EAC5, true},
        {Trouble::Divide, 0x8004EAD3, true},
        {Trouble::Recurse, 0x8004EADA, true},
        {Trouble::BadAlloc, 0x8004EA64, false},
        {Trouble::Standard, 0x8004EA65, false},
        {Trouble::File, 0x80070070, false},
        {Trouble::FileWithoutCode, 0x8004EA63, false},
        {Trouble::Result, 0x80070057, false},
        {Trouble::Other, 0x8004EA66, false},
    };
    const int32_t process = ProbeClient().Process();
    for (const bool onThread : {false, true})
        for (const auto& [trouble, result, grave] : cases) {
            SCOPED_TRACE(testing::Message() << result << (onThread ? " on a thread that the call started" : ""));
            ProbeClient client;
            const HRESULT answer = onThread ? client.Call<&Probe::CauseOnThread>(trouble, TestPath("held"))
                                            : client.Call<&Probe::Cause>(trouble, TestPath("held"));
            EXPECT_EQ(answer, MakeResult(result));
            EXPECT_TRUE(platform::FileLock::TryAcquire(TestPath("held")));
            CCFDadosInicializa who;
            EXPECT_EQ(client.Call<&Probe::Who>(&who), grave ? RPC_E_DISCONNECTED : S_OK);
            // An object whose service was dropped is made anew, for the same company, at the connection's next use.
            who = {};
            EXPECT_EQ(client.Call<&Probe::Who>(&who), S_OK);
            EXPECT_EQ(who.GetEmpresa(), "LOJA");
            EXPECT_EQ(ProbeClient().Process(), process);
        }
}

TEST_F(Host, ASignalFromOutsideACallEndsIt) {
    ProbeClient client;
    ASSERT_NE(client.Process(), 0);
    ::kill(host.Id(), SIGSEGV);
    EXPECT_TRUE(Eventually([&] { return host.Id() == 0; }));
}

TEST_F(Host, RefusesWhatIsNotAGoodRequestAndServesOn) {
    const auto object = Create();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Inicializa({"LOJA"}, 10), MakeResult(0x800407BE));
    EXPECT_EQ(object->Inicializa({"LOJA"}), S_OK);

    using namespace std::string_literals;
    const std::pair<std::string, HRESULT> requests[] = {
        {"", RPC_X_BAD_STUB_DATA},
        {"\x63\0"s, RPC_S_PROCNUM_OUT_OF_RANGE},
        {"\3\0\x0C\0"s, MakeResult(0x800407BE)},
        {"\4\0left over"s, RPC_X_BAD_STUB_DATA},
        {"\5\0\1\0\0\0\0\0\0\0cut"s, RPC_X_BAD_STUB_DATA},
        {"\5\0"s + std::string(12, '\xFF'), RPC_X_BAD_STUB_DATA},
        {"\6\0"s + std::string(16, '\x7F'), RPC_X_BAD_STUB_DATA},
    };
    for (const auto& [request, result] : requests) {
        std::string reply;
        ASSERT_EQ(object->Troca(request, &reply), S_OK);
        EXPECT_EQ(reply, RespostaSemSaidas(result));
    }

    std::unique_ptr<CCFObjetoRemoto> other;
    StartTrace();
    EXPECT_EQ(CFCoCreateInstance(kZQCF_Mestre.clsid, kZQCF_Log.iid, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    // Each step of a creation is traced, and a failed one hands out nothing.
    const std::string trace = ReadTrace();
    size_t at = 0;
    for (const char* step :
         {"Início CFCoCreateInstance", "Chamada CoCreateInstanceEx CFCoCreateInstance",
          "Retorno CoCreateInstanceEx CFCoCreateInstance: -2147467262", "Retorno CFCoCreateInstance: -2147467262"}) {
        at = trace.find(step, at);
        EXPECT_NE(at, std::string::npos) << step;
    }
    EXPECT_THAT(trace, testing::Not(testing::HasSubstr("Interface instanciada")));
    EXPECT_EQ(CFCoCreateInstance("{}", kZQCF_Log.iid, &other), REGDB_E_CLASSNOTREG);
    std::string reply;
    EXPECT_EQ(Create()->Troca(std::string(kMaiorMensagem + 1, '\0'), &reply), E_OUTOFMEMORY)
        << "more than the host holds";
    EXPECT_EQ(object->Finaliza(), S_OK);
}

TEST_F(Host, ServesOtherMachinesOnlyWithACertificateOfItsAuthority) {
    for (const std::string name : {"shop", "stranger"}) {
        ASSERT_EQ(RunProgram("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                                         "-nodes", "-subj", "/CN=" + name, "-addext", "subjectAltName=DNS:localhost",
                                         "-keyout", name + ".key", "-out", name + ".pem"}),
                  0);
    }
    const auto set = [](const char* name, const std::string& value) {
        GravaValorRegistro(GetChaveHost(), name, value);
    };
    set("Certificado", TestPath("shop.pem"));
    set("Chave", TestPath("shop.key"));

    // Without an authority of its own the host would have nothing to judge a terminal's certificate by.
    WriteTestFile(TestPath("none.pem"), "");
    WriteTestFile(TestPath("none.key"), "");
    set("Autoridade", TestPath("none.pem"));
    set("Escuta", "127.0.0.1:" + std::to_string(20000 + platform::CurrentProcessId() % 10000));
    ProbeClient unserved;
    EXPECT_EQ(unserved.Process(), 0);
    EXPECT_EQ(unserved.error.GetHr(), CO_E_SERVER_EXEC_FAILURE);
    set("Autoridade", TestPath("shop.pem"));

    // A port that is taken makes the host fail to start.
    std::string address;
    int32_t process = 0;
    for (int port = 20000 + platform::CurrentProcessId() % 10000, tries = 0; process == 0 && tries < 10; ++tries) {
        address = std::to_string(port + tries);
        set("Escuta", "127.0.0.1:" + address);
        process = ProbeClient().Process();
    }
    ASSERT_NE(process, 0);
    set("Servidor", "localhost:" + address);
    EXPECT_EQ(ProbeClient().Process(), process);

    for (const std::string name : {"stranger", "none"}) {
        set("Certificado", TestPath(name + ".pem"));
        set("Chave", TestPath(name + ".key"));
        ProbeClient refused;
        EXPECT_EQ(refused.Process(), 0);
        EXPECT_EQ(refused.error.GetHr(), RPC_S_SERVER_UNAVAILABLE);
    }
    set("Servidor", "");
    EXPECT_EQ(ProbeClient().Process(), process);
}

// The library's TCP listener stopped for good when one of its accepts found no descriptor: every later terminal waited
// in its queue, while local clients were served and the host kept its lock. The host makes such a listener again.
TEST_F(Host, ATerminalIsServedAgainAfterAMomentWithoutDescriptors) {
#if defined(__SANITIZE_ADDRESS__)
    // The undefined-behaviour sanitizer that comes with it checks the type of a caught exception through a pipe of its
    // own, and a process without a descriptor to spare has none to give it.
    GTEST_SKIP() << "the sanitizer needs descriptors of its own to check a caught exception";
#endif
    ASSERT_EQ(RunProgram("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                                     "-subj", "/CN=shop", "-addext", "subjectAltName=DNS:localhost", "-keyout",
                                     "shop.key", "-out", "shop.pem"}),
              0);
    const auto set = [](const char* name, const std::string& value) {
        GravaValorRegistro(GetChaveHost(), name, value);
    };
    set("Autoridade", TestPath("shop.pem"));
    set("Certificado", TestPath("shop.pem"));
    set("Chave", TestPath("shop.key"));
    std::optional<platform::Process> limited;
    std::string port;
    for (int tries = 0; tries < 10 && limited == std::nullopt; ++tries) {
        port = std::to_string(20000 + (platform::CurrentProcessId() + 13 * tries) % 10000);
        set("Escuta", "127.0.0.1:" + port);
        limited.emplace(BuildPath("bin/probe_host"), std::vector<std::string>{"gap", "200"});
        if (!Eventually([&] { return host.Id() == limited->Id() || limited->TryWait(); }) || host.Id() != limited->Id())
            limited.reset();
    }
    ASSERT_NE(limited, std::nullopt);
    set("Servidor", "localhost:" + port);
    // The host holds the installation's lock before it listens: a terminal that comes in between is refused.
    ASSERT_TRUE(Eventually([&] { return ProbeClient().Process() == limited->Id(); })) << "a terminal before";

    WriteTestFile(TestPath("gap"), "");
    std::this_thread::sleep_for(300ms);
    // Its connection arrives while the host has no descriptor to take it with.
    auto during = std::async(std::launch::async, [] { return ProbeClient().Process(); });
    ASSERT_TRUE(Eventually([] { return !platform::FileExists(TestPath("gap")); }));
    const auto after = std::chrono::steady_clock::now();
    // A terminal whose connection waited in the stopped listener's queue is told that the host is not there, and
    // tries again.
    bool served = false;
    while (!served && std::chrono::steady_clock::now() - after < 10s) {
        auto terminal = std::async(std::launch::async, [] { return ProbeClient().Process(); });
        if (terminal.wait_for(10s) != std::future_status::ready)
            break;
        served = terminal.get() == limited->Id();
    }
    EXPECT_TRUE(served) << "no terminal served within seconds of the shortage";
    if (!served)
        host.Kill();
    during.wait();
    set("Servidor", "");
    EXPECT_EQ(ProbeClient().Process(), limited->Id()) << "a local client";
    EXPECT_EQ(limited->TryWait(), std::nullopt) << "the host died";
}

// Opens objects, each on a connection of its own as a program's, until the host refuses one, which it must do at once
// and as busy; gives how many it holds.
size_t HoldUntilRefused(std::list<ProbeClient>& holders, size_t most) {
    for (size_t opened = 0; opened <= most; ++opened) {
        const auto start = std::chrono::steady_clock::now();
        ProbeClient& holder = holders.emplace_back();
        if (holder.Process() == 0) {
            EXPECT_EQ(holder.error.GetHr(), RPC_S_SERVER_TOO_BUSY);
            EXPECT_EQ(holder.error.GetCodigoServidor(), 1151u);
            EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
            holders.pop_back();
            return opened;
        }
    }
    ADD_FAILURE() << "never refused";
    return most;
}

// All the programs of an installation may run as one user: that user holds every place but the reserve, however many
// connections it opens, and a program of another user is served beside it. It could hold every place before.
TEST_F(Host, OneLocalUserLeavesTheReserveOfPlacesToAnother) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may run a client as another user";
    GravaValorRegistro(GetChaveHost(), "LimiteObjetos", "32");
    std::list<ProbeClient> holders;
    EXPECT_EQ(HoldUntilRefused(holders, 32), 32u - 32 / 16) << "a sixteenth of the places by default";
    // The other user reaches the installation through its group, as an installation's programs do.
    std::filesystem::permissions(platform::NativePath(TestPath("")),
                                 std::filesystem::perms::group_read | std::filesystem::perms::group_exec,
                                 std::filesystem::perm_options::add);
    constexpr const char* kNobody = "65534";
    EXPECT_EQ(RunProgram(BuildPath("bin/probe_host"), {"as", kNobody, "2"}), 0) << "both places of the reserve";
    EXPECT_EQ(RunProgram(BuildPath("bin/probe_host"), {"as", kNobody, "3"}), 1) << "beyond the host's limit";
    EXPECT_EQ(holders.front().Process(), host.Id()) << "an object that it already had";
    // The host learns that a client has gone only when its library has seen the stream end, a moment later.
    holders.pop_back();
    EXPECT_TRUE(Eventually([&] { return ProbeClient().Process() == host.Id(); })) << "a place that it gave back";
}

// A shop may give all its terminals one certificate: its holder, on as many connections as it opens, holds every place
// but the reserve that the settings give, and a terminal of another certificate is served beside it.
TEST_F(Host, OneCertificateLeavesTheReserveOfPlacesToAnother) {
    const auto openssl = [](const std::vector<std::string>& arguments) {
        std::vector<std::string> all{"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return RunProgram("openssl", all);
    };
    ASSERT_EQ(openssl({"-subj", "/CN=loja", "-keyout", "loja.key", "-out", "loja.pem"}), 0);
    for (const std::string name : {"servidor", "caixa", "balcao"}) {
        ASSERT_EQ(openssl({"-CA", "loja.pem", "-CAkey", "loja.key", "-subj", "/CN=" + name, "-addext",
                           "basicConstraints=CA:FALSE", "-addext", "subjectAltName=DNS:localhost", "-keyout",
                           name + ".key", "-out", name + ".pem"}),
                  0);
    }
    const auto set = [](const char* name, const std::string& value) {
        GravaValorRegistro(GetChaveHost(), name, value);
    };
    const auto use = [&](const std::string& name) {
        set("Certificado", TestPath(name + ".pem"));
        set("Chave", TestPath(name + ".key"));
    };
    set("Autoridade", TestPath("loja.pem"));
    use("servidor");
    set("LimiteObjetos", "16");
    set("ReservaOutros", "2");
    // A local client starts the host and holds a place of its own.
    ProbeClient keeper;
    std::string address;
    for (int port = 20000 + platform::CurrentProcessId() % 10000, tries = 0; tries < 10; ++tries) {
        address = std::to_string(port + tries);
        set("Escuta", "127.0.0.1:" + address);
        if (keeper.Process() != 0)
            break;
    }
    ASSERT_EQ(keeper.Process(), host.Id());
    set("Servidor", "localhost:" + address);

    use("caixa");
    std::list<ProbeClient> holders;
    EXPECT_EQ(HoldUntilRefused(holders, 16), 16u - 2);
    use("balcao");
    ProbeClient other;
    EXPECT_EQ(other.Process(), host.Id()) << "the place left free by the reserve";
    EXPECT_EQ(holders.front().Process(), host.Id()) << "an object that it already had";
}

// The reserve leaves one peer at least one place, and the others at least one where there are two.
TEST(HostSettings, TheReserveForOtherPeersIsASixteenthUnlessSetAndNeverEveryPlace) {
    struct Case {
        uint32_t limit, set, reserve;
    };
    for (const auto [limit, set, reserve] : {Case{512, 0, 32}, Case{24, 0, 1}, Case{8, 0, 1}, Case{2, 0, 1},
                                             Case{1, 0, 0}, Case{512, 100, 100}, Case{16, 16, 15}, Case{16, 900, 15}}) {
        EXPECT_EQ(GetReservaOutros({.limiteObjetos = limit, .reservaOutros = set}), reserve)
            << limit << " places, set to " << set;
    }
}

TEST(HostModule, EndsFiftySecondsAfterItsLastObjectWasReleased) {
    FakeClock clock;
    std::unique_ptr<CCFObjetoRemoto> object;
    std::optional<std::chrono::milliseconds> released;
    clock.OnSleep([&] {
        if (clock.Slept() == 100s) {
            object = Create();
        } else if (clock.Slept() == 300s) {
            const int32_t others = ProbeClient(true).Objects() - 1;
            object.reset();
            EXPECT_TRUE(Eventually([&] { return ProbeClient(true).Objects() == others; }));
            released = clock.Slept();
        }
    });
    EXPECT_EQ(CPXHOSTModule({Serve<Probe>()}).Executa(false), S_OK);
    ASSERT_TRUE(released) << "it ended before any object was made, or while one lived";
    EXPECT_GE(clock.Slept() - *released, 50s);

    const auto before = clock.Slept();
    EXPECT_EQ(CPXHOSTModule({Serve<Probe>()}).Executa(true), S_OK);
    EXPECT_EQ(clock.Slept() - before, 50s) << "started for a client that never came";
    CCFAcessoServidor::SetDentroDoHost(false);
}

// Tells when the host in this process is done with every stream that listeners started while it lives have served: its
// bookkeeping of a stream, the release of its object included, is over before the stream counts as done.
class ServedStreams {
public:
    ServedStreams() {
        SetCamadaAtendimento([this](CCFFluxo& stream) { return std::make_unique<Counted>(stream, *this); });
    }
    ServedStreams(const ServedStreams&) = delete;
    ~ServedStreams() { SetCamadaAtendimento({}); }

    // False when one is still served after ten seconds.
    bool WaitUntilAllDone() {
        std::unique_lock lock(mutex_);
        return allDone_.wait_for(lock, 10s, [&] { return done_ == started_; });
    }

private:
    class Counted : public CCFFluxo {
    public:
        Counted(CCFFluxo& stream, ServedStreams& streams) : stream_(stream), streams_(streams) {
            const std::lock_guard lock(streams_.mutex_);
            ++streams_.started_;
        }
        ~Counted() override {
            const std::lock_guard lock(streams_.mutex_);
            ++streams_.done_;
            streams_.allDone_.notify_all();
        }

        bool Envia(std::string message) override { return stream_.Envia(std::move(message)); }
        bool Recebe(std::string* message) override { return stream_.Recebe(message); }
        void LiberaRecebidas() override { stream_.LiberaRecebidas(); }
        bool Perdido() const override { return stream_.Perdido(); }
        FimFluxo GetFim() const override { return stream_.GetFim(); }

    private:
        CCFFluxo& stream_;
        ServedStreams& streams_;
    };

    std::mutex mutex_;
    std::condition_variable allDone_;
    int started_ = 0;
    int done_ = 0;
};

// The C library keeps what a call freed, and a host that serves many such calls would grow with every day: the host
// gives it back once its objects have been gone for a second, and at once when it has given nothing back for half a
// minute.
TEST(HostModule, GivesBackWhatACallFreedASecondAfterItsObjectWent) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator keeps what it likes";
#endif
    // Fewer than the host gives back at once, however busy it is.
    constexpr uint32_t kBlocks = 1024;  // 64 MB
    const auto resident = [] { return *platform::ResidentMemory(platform::CurrentProcessId()); };
    // Each round has a call leave that much freed and keeps its object two seconds more. It samples what the process
    // holds at each turn of the host's monitor, a quarter of a second apart, while the object lives and after it went.
    struct Round {
        std::chrono::milliseconds at;
        uint64_t before = 0;
        uint64_t littered = 0;
        std::optional<ProbeClient> client;
        bool released = false;
        std::vector<uint64_t> living;
        std::vector<uint64_t> gone;

        bool Held(uint64_t sample) const { return sample > before + littered / 2; }
    };
    // The host gives back at the first turn, as an object goes: it never has, or this process already held more than
    // it gives back at once. The first round then comes over half a minute after, and the second ten seconds later.
    bool warmedUp = false;
    std::vector<Round> rounds(2);
    rounds[0].at = 35s;
    rounds[1].at = 45s;
    ServedStreams streams;
    FakeClock clock;
    // A client of this process, which the host that it runs would otherwise serve without the socket.
    const auto connect = [](std::optional<ProbeClient>& client) {
        CCFAcessoServidor::SetDentroDoHost(false);
        client.emplace();
        CCFAcessoServidor::SetDentroDoHost(true);
    };
    // The host is done with the object before its monitor's next turn, however late its thread is.
    const auto release = [&](std::optional<ProbeClient>& client) {
        client.reset();
        EXPECT_TRUE(streams.WaitUntilAllDone());
    };
    clock.OnSleep([&] {
        if (!std::exchange(warmedUp, true)) {
            std::optional<ProbeClient> visitor;
            connect(visitor);
            EXPECT_NE(visitor->Process(), 0);
            release(visitor);
        }
        for (Round& round : rounds) {
            if (clock.Slept() >= round.at && !round.client && !round.released) {
                round.before = resident();
                connect(round.client);
                EXPECT_EQ(round.client->Call<&Probe::Litter>(kBlocks), S_OK);
                round.littered = resident() - round.before;
            } else if (round.client) {
                round.living.push_back(resident());
                if (round.living.size() == 8) {
                    release(round.client);
                    round.released = true;
                }
            } else if (round.released && round.gone.size() < 8) {
                round.gone.push_back(resident());
            }
        }
    });
    EXPECT_EQ(CPXHOSTModule({Serve<Probe>()}).Executa(false), S_OK);
    CCFAcessoServidor::SetDentroDoHost(false);

    for (const Round& round : rounds) {
        SCOPED_TRACE(round.at.count());
        ASSERT_GT(round.littered, uint64_t{48} << 20) << "what the call used is kept";
        ASSERT_EQ(round.gone.size(), 8u);
        EXPECT_THAT(round.living, testing::Each(testing::Gt(round.before + round.littered / 2)))
            << "given back while its object lived";
    }
    EXPECT_FALSE(rounds[0].Held(rounds[0].gone[0])) << "given back at once, half a minute after the host last did";
    const auto given =
        std::ranges::find_if_not(rounds[1].gone, [&](uint64_t sample) { return rounds[1].Held(sample); });
    ASSERT_NE(given, rounds[1].gone.end()) << "never given back";
    // gone[3] is taken a second after the object went, just before that turn of the monitor gives back.
    EXPECT_EQ(given - rounds[1].gone.begin(), 4)
        << "given back at the host's first turn a second after its object went";
}

// A host that is never quiet for a second still gives back at once what its calls freed once it holds about 100 MB more
// than after it last gave back: the demo shop beside 16 terminals held 700 MB, of which 600 MB freed, for up to half a
// minute.
TEST(HostModule, GivesBackAtOnceWhatGrewByAHundredMegabytesInAHostThatIsNeverQuiet) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator keeps what it likes";
#endif
    // Enough that what the call adds, less what it finds freed by earlier work in this process, passes the bound.
    constexpr uint32_t kBlocks = 4096;  // 256 MB
    const auto resident = [] { return *platform::ResidentMemory(platform::CurrentProcessId()); };
    uint64_t before = 0;
    uint64_t littered = 0;
    std::vector<uint64_t> after;
    ServedStreams streams;
    FakeClock clock;
    clock.OnSleep([&] {
        // Then quiet, until the host ends for want of clients.
        if (clock.Slept() > 45s)
            return;
        // A client of this process, which the host that it runs would otherwise serve without the socket.
        CCFAcessoServidor::SetDentroDoHost(false);
        {
            // An object that comes and goes at every turn of the host's monitor.
            ProbeClient visitor;
            EXPECT_NE(visitor.Process(), 0);
            if (clock.Slept() >= 40s && littered == 0) {
                before = resident();
                EXPECT_EQ(visitor.Call<&Probe::Litter>(kBlocks), S_OK);
                littered = resident() - before;
            } else if (littered != 0 && after.size() < 8) {
                after.push_back(resident());
            }
        }
        CCFAcessoServidor::SetDentroDoHost(true);
        // Gone for the host too before its next turn, however late its thread is: never a second without an object.
        EXPECT_TRUE(streams.WaitUntilAllDone());
    });
    EXPECT_EQ(CPXHOSTModule({Serve<Probe>()}).Executa(false), S_OK);
    CCFAcessoServidor::SetDentroDoHost(false);

    ASSERT_GT(littered, uint64_t{144} << 20) << "what the call used is kept until the host gives it back";
    ASSERT_EQ(after.size(), 8u);
    // The host gave back at its first turn, and at half a minute; the next would come at a minute.
    EXPECT_LT(after[0], before + littered / 2) << "given back at the turn that found it";
}

TEST(HostProgram, RegistersItselfServesAndUnregisters) {
    const std::string program = BuildPath("bin/PXHOST");
    std::unique_ptr<CCFObjetoRemoto> log;
    EXPECT_EQ(CFCoCreateInstance(kZQCF_Log.clsid, kZQCF_Log.iid, &log), REGDB_E_CLASSNOTREG);
    {
        // As a machine settings file cut short leaves it: the code alone would read as another message's.
        ProbeClient unregistered;
        EXPECT_EQ(unregistered.Process(), 0);
        EXPECT_EQ(unregistered.error.GetHr(), REGDB_E_CLASSNOTREG);
        EXPECT_EQ(unregistered.error.GetMensagemErro(),
                  "O servidor de dados não está registrado no arquivo de configurações da máquina " +
                      GetPathArquivoRegistro() + ". Registre-o com PXHOST -RegServer.");
    }

    for (const auto& [add, remove] :
         {std::pair{"/regserver", "-UnregServer"}, {"-RegServerPerUser", "/UNREGSERVERPERUSER"}}) {
        EXPECT_EQ(RunProgram(program, {add}), 0);
        EXPECT_EQ(GetProgramaHost(kZQCF_PVDAV.clsid), program);
        EXPECT_EQ(RunProgram(program, {remove}), 0);
        EXPECT_EQ(GetProgramaHost(kZQCF_PVDAV.clsid), "");
    }

    RegistraHost("/bin/false", EscopoRegistro::Maquina);
    EXPECT_EQ(CFCoCreateInstance(kZQCF_Log.clsid, kZQCF_Log.iid, &log), CO_E_SERVER_EXEC_FAILURE);

    const HostProcess host;
    log = Create(kZQCF_Log);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->Inicializa({"LOJA"}), S_OK);
    EXPECT_EQ(RunProgram(program, {"-RegServerX"}), 1) << "not a switch, so it tries to serve, and finds a host";
}

// A registration writes each class's key whole, and the removal takes it whole, with what an older one left inside.
TEST(HostProgram, RegisteringAgainLeavesEachClassKeyAsItWritesIt) {
    const platform::IniFile settings(GetPathArquivoRegistro());
    const std::string mestre = "SOFTWARE\\Classes\\CLSID\\" + std::string(kZQCF_Mestre.clsid);
    const std::string before = platform::ReadFile(settings.Path());
    RegistraHost("/opt/zq/PXHOST", EscopoRegistro::Maquina);
    const std::string once = platform::ReadFile(settings.Path());

    settings.Set({{mestre, "Antigo", "1"},
                  {mestre + "\\InprocServer32", "@", "antigo.so"},
                  {mestre + "\\LocalServer32", "ThreadingModel", "Both"},
                  {mestre + "X", "@", "kept"}});
    RegistraHost("/opt/zq/PXHOST", EscopoRegistro::Maquina);
    EXPECT_FALSE(settings.Get(mestre, "Antigo"));
    EXPECT_THAT(settings.Keys(mestre + "\\InprocServer32"), testing::IsEmpty());
    EXPECT_THAT(settings.Keys(mestre + "\\LocalServer32"), testing::ElementsAre("@"));
    EXPECT_EQ(settings.Get(mestre + "\\LocalServer32", "@"), "/opt/zq/PXHOST") << "written in quotes";
    EXPECT_THAT(platform::ReadFile(settings.Path()), testing::HasSubstr("@=\"/opt/zq/PXHOST\"\r\n"));

    RemoveRegistroHost(EscopoRegistro::Maquina);
    EXPECT_EQ(settings.Get(mestre + "X", "@"), "kept") << "another class's key";
    settings.RemoveSection(mestre + "X");
    EXPECT_EQ(platform::ReadFile(settings.Path()), before);
    RegistraHost("/opt/zq/PXHOST", EscopoRegistro::Maquina);
    EXPECT_EQ(platform::ReadFile(settings.Path()), once);
}
