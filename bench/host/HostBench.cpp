/*
 * Times a round trip to another process as a bare echo and as a probe call, the same call within
 * this process, and then the calls of one and of eight client processes on one host. Each
 * benchmark declares its test root first, so that the root outlives the hosts and clients made
 * after it.
 */
#include <list>

#include "bench/Yardstick.h"
#include "data/access/remote/Transporte.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TestRoot.h"
#include "tests/support/host/HostProcess.h"
#include "tests/support/probe/ProbeClient.h"

// The service does next to nothing here, so what is measured is what the road adds to a call.
namespace {

constexpr int kCallsPerClient = 20000;

void BareStreamEcho(benchmark::State& state) {
    const TestRoot root;
    platform::Process server(BuildPath("bin/probe_host"), {"echo"});
    const std::string request(sizeof(_REG_CF_INICIALIZAPS), 'x');
    std::string reply;
    const auto echo = [&](CCFFluxo& stream) { return stream.Envia(request) && stream.Recebe(&reply); };

    // The process may not be listening yet, so a failed echo is tried again on a new stream until
    // one succeeds or the server has ended; the timed loop then reports the failure.
    std::unique_ptr<CCFFluxo> stream = AbreFluxo({});
    while (!echo(*stream) && !server.TryWait())
        stream = AbreFluxo({});
    for (auto _ : state) {
        if (!echo(*stream))
            state.SkipWithError("the echo failed");
    }
    server.Kill();
}
BENCHMARK(BareStreamEcho)->UseRealTime();

void RemoteCall(benchmark::State& state) {
    Yardstick(state, "BareStreamEcho", 1.5);
    const TestRoot root;
    const HostProcess host("bin/probe_host");
    ProbeClient client;
    client.Process();
    CCFDadosInicializa who;
    for (auto _ : state) {
        if (client.Call<&Probe::Who>(&who) != S_OK)
            state.SkipWithError("the call failed");
    }
}
BENCHMARK(RemoteCall)->UseRealTime();

// What the remote road adds to a call is its time less this one.
void InProcessCall(benchmark::State& state) {
    const TestRoot root;
    ProbeClient client(true);
    CCFDadosInicializa who;
    for (auto _ : state) {
        if (client.Call<&Probe::Who>(&who) != S_OK)
            state.SkipWithError("the call failed");
    }
}
BENCHMARK(InProcessCall)->UseRealTime();

// Each client is a process, as the terminals are.
void CallsOfClients(benchmark::State& state, int count) {
    const TestRoot root;
    const HostProcess host("bin/probe_host");
    // Lives through the whole loop, so there is a client even between two iterations, when one set
    // of processes has ended and the next has not started.
    ProbeClient keepsItRunning;
    keepsItRunning.Process();
    for (auto _ : state) {
        std::list<platform::Process> clients;
        for (int i = 0; i < count; ++i)
            clients.emplace_back(BuildPath("bin/probe_host"),
                                 std::vector<std::string>{"calls", std::to_string(kCallsPerClient)});
        // Waits only once all are started; waiting in the loop above would run them one after
        // another.
        for (platform::Process& client : clients) {
            if (client.Wait() != 0)
                state.SkipWithError("a client failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * count * kCallsPerClient);
}

void OneClient(benchmark::State& state) {
    CallsOfClients(state, 1);
}
BENCHMARK(OneClient)->UseRealTime();

void EightClients(benchmark::State& state) {
    // An iteration makes 8 x 20,000 = 160,000 calls against OneClient's 20,000. Calls served
    // strictly in turn would cost the same time each; at a third of it, the host gets through
    // three times as many.
    Yardstick(state, "OneClient", 1.0 / 3);
    CallsOfClients(state, 8);
}
BENCHMARK(EightClients)->UseRealTime();

}  // namespace
