/*
 * Runs the host process or changes its registration, and turns the outcome into an exit code. main
 * answers --help and --version before anything else, then Executa either obeys a registration
 * switch and returns, or checks the installation and runs the module until it ends. Problems
 * travel as text: an empty one gives exit code 0, any other is printed as an error line and gives
 * 1.
 */
#include <iostream>
#include <span>

#include "base/settings/Instalacao.h"
#include "base/text/Formata.h"
#include "data/access/remote/RegistroHost.h"
#include "host/Classes.h"
#include "host/PXHOSTModule.h"
#include "platform/Cp1252.h"
#include "platform/Process.h"

namespace {

constexpr const char* kAjuda =
    "Usage: PXHOST [-RegServer | -UnregServer | -RegServerPerUser | -UnregServerPerUser]\n"
    "\n"
    "Serves the data of the installation that ZQECF_ROOT names. The first client starts it by itself.\n"
    "The switches write or remove its entry in the machine's settings, or in the user's, and exit.\n";

struct OpcaoRegistro {
    std::string_view nome;
    bool registra;
    EscopoRegistro escopo;
};

constexpr OpcaoRegistro kOpcoes[] = {
    {"UnregServer", false, EscopoRegistro::Maquina},
    {"RegServer", true, EscopoRegistro::Maquina},
    {"UnregServerPerUser", false, EscopoRegistro::Usuario},
    {"RegServerPerUser", true, EscopoRegistro::Usuario},
};

const OpcaoRegistro* BuscaOpcao(std::span<const std::string_view> argumentos) {
    for (const std::string_view argumento : argumentos) {
        if (!argumento.starts_with('-') && !argumento.starts_with('/'))
            continue;
        // Drops everything up to the last dash or slash, so "--RegServer" and "/RegServer" both
        // leave "RegServer", compared whole and without regard to case.
        const std::string_view palavra = argumento.substr(argumento.find_last_of("-/") + 1);
        for (const OpcaoRegistro& opcao : kOpcoes) {
            if (Cp1252::EqualNoCase(palavra, opcao.nome))
                return &opcao;
        }
    }
    return nullptr;
}

// What went wrong, in words; empty when nothing did.
std::string Executa(std::span<const std::string_view> argumentos) {
    // The first switch found decides and later ones are ignored. It is handled ahead of the
    // installation check, which therefore cannot block it.
    if (const OpcaoRegistro* opcao = BuscaOpcao(argumentos)) {
        if (opcao->registra)
            RegistraHost(platform::ExecutablePath(), opcao->escopo);
        else
            RemoveRegistroHost(opcao->escopo);
        return {};
    }

    if (std::string problema = VerificaInstalacao(); !problema.empty())
        return problema;
    const bool iniciadoPorCliente = std::ranges::count(argumentos, kArgumentoIniciadoPorCliente) != 0;
    std::string falha;
    const HRESULT hr = CPXHOSTModule(ClassesServidas()).Executa(iniciadoPorCliente, &falha);
    // S_FALSE means that another host holds the lock. It is no failure code, so a host started by
    // a client falls through to the empty result and exits with 0.
    if (hr == S_FALSE && !iniciadoPorCliente)
        return "Já há um servidor em execução nesta instalação.";
    if (Failed(hr) && !falha.empty())
        return falha;
    if (Failed(hr))
        return Formata("Não foi possível aguardar conexões (%08X). Verifique o endereço e os certificados.", hr);
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> argumentos(argv + 1, argv + argc);
    if (std::ranges::count(argumentos, "--help") != 0) {
        std::cout << kAjuda;
        return 0;
    }
    if (std::ranges::count(argumentos, "--version") != 0) {
        std::cout << kNomeHost << " " ZQ_VERSAO "\n";
        return 0;
    }

    std::string problema;
    try {
        problema = Executa(argumentos);
    } catch (const platform::FileError& erro) {
        problema = erro.what();
    }
    if (problema.empty())
        return 0;
    platform::PrintErrorLine(Formata("%s: %s", kNomeHost, problema));
    return 1;
}
