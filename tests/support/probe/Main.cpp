// probe_host           serves Probe, as PXHOST serves the services
// probe_host client    holds an object in the installation's host until it is killed
// probe_host calls N   makes N calls to the installation's host
// probe_host echo      takes the host's socket, and sends every message back until it is killed

#include "data/access/remote/Transporte.h"
#include "host/PXHOSTModule.h"
#include "tests/support/probe/ProbeClient.h"

namespace {

constexpr std::chrono::minutes kUntilKilled{5};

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

}  // namespace

int main(int argc, char** argv) {
    const std::string_view role = argc > 1 ? argv[1] : "";
    if (role == "client")
        return !HoldAnObject();
    if (role == "calls" && argc > 2)
        return !MakeCalls(std::stoi(argv[2]));
    if (role == "echo")
        return !Echo();
    return Failed(CPXHOSTModule({Serve<Probe>()}).Executa(true));
}
