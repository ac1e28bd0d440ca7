#include "data/access/remote/RegistroHost.h"
#include "host/PXHOSTModule.h"
#include "tests/support/probe/Probe.h"

// "probe_host client" holds an object in the installation's host until it is killed.
int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "client") {
        std::unique_ptr<CCFObjetoRemoto> object;
        if (Failed(CFCoCreateInstance(kZQCF_Mestre.clsid, kZQCF_Mestre.iid, &object)))
            return 1;
        platform::Sleep(std::chrono::minutes(5));
        return 0;
    }
    return Failed(CPXHOSTModule({Serve<Probe>()}).Executa(true));
}
