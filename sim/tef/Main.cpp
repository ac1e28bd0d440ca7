#include <iostream>
#include <string_view>

#include "base/settings/Instalacao.h"
#include "platform/Process.h"
#include "sim/tef/TefManager.h"

int main(int argc, char** argv) {
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option == "--version") {
        std::cout << "zqtef " ZQ_VERSAO "\n";
        return 0;
    }
    if (!option.empty()) {
        std::cout
            << "Usage: zqtef\n\nA simulated TEF manager for the installation that ZQECF_ROOT names. It serves until it "
               "is stopped.\nIts ledger, and its orders for the next transaction, are in tef.json in that folder.\n";
        return option == "--help" ? 0 : 2;
    }

    std::string problem = VerificaInstalacao();
    try {
        if (problem.empty())
            sim::TefManager().Run({});
    } catch (const std::exception& error) {
        problem = error.what();
    }
    platform::PrintErrorLine("zqtef: " + problem);
    return 1;
}
