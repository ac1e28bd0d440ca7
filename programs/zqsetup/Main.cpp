/*
 * Installs the system in a folder and adds a company to it, from the command line. main collects
 * the two options and passes them to Instala, which checks the name, sets ZQECF_ROOT and then
 * installs the system, registers the serial ports and creates the company, in that order. Wrong
 * usage exits with 2, other failures with EXIT_FAILURE.
 */
#include <cstdlib>
#include <iostream>

#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "data/access/remote/RegistroHost.h"
#include "data/services/Instalador.h"
#include "platform/Cp1252.h"
#include "platform/Devices.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"

namespace {

constexpr int kUsoIncorreto = 2;

constexpr std::string_view kAjuda = R"(Usage: zqsetup --root FOLDER --company NAME

Installs ZQ ECF in FOLDER and makes the company NAME in it. It only adds what is missing:
run it again to make another company or to register a new serial port.

  --root FOLDER   the installation root, which the programs are given in ZQECF_ROOT
  --company NAME  up to 23 letters without accents, digits, '-' or '_'
  --help          shows this help
  --version       shows the version)";

int Mostra(std::string_view texto) {
    std::cout << Cp1252::ToUtf8(texto) << std::endl;
    // endl has flushed by now, so a failed write shows in the stream's state and becomes the exit
    // code.
    return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RecusaUso(std::string_view motivo) {
    platform::PrintErrorLine(Formata("zqsetup: %s. Veja zqsetup --help.", motivo));
    return kUsoIncorreto;
}

int Instala(const std::string& raiz, const std::string& empresa) {
    // Comes first, so that a name it rejects stops the run before the environment or the disk is
    // touched.
    VerificaNomeEmpresa(empresa);
    setenv("ZQECF_ROOT", raiz.c_str(), 1);
    // Run as /opt/zq/bin/zqsetup, this gives /opt/zq/bin, and the shared data is then taken from
    // /opt/zq/share/zqecf.
    const std::string programas = platform::ParentFolder(platform::ExecutablePath());
    InstalaSistema(ConcatenaPath(platform::ParentFolder(programas), "share/zqecf"),
                   ConcatenaPath(programas, kNomeHost));
    RegistraPortasSeriais(platform::ListSerialPorts());
    InstalaEmpresa(empresa);
    return Mostra(Formata("A empresa %s está em %s\nExecute os programas com ZQECF_ROOT=%s", empresa,
                          GetPathEmpresa(empresa), platform::InstallationRoot()));
}

}  // namespace

int main(int argc, char** argv) {
    std::string raiz, empresa;
    for (int i = 1; i < argc; ++i) {
        const std::string_view opcao = argv[i];
        if (opcao == "--help")
            return Mostra(kAjuda);
        if (opcao == "--version")
            return Mostra("zqsetup " ZQ_VERSAO);
        if (opcao != "--root" && opcao != "--company")
            return RecusaUso("opção desconhecida: " + Cp1252::FromUtf8(opcao));
        // The next argument is the value whatever it looks like, and a repeated option keeps its
        // last value.
        if (++i == argc)
            return RecusaUso(Formata("falta o valor de %s", opcao));
        (opcao == "--root" ? raiz : empresa) = argv[i];
    }
    if (raiz.empty() || empresa.empty())
        return RecusaUso("informe --root e --company");

    // std::invalid_argument is also a std::exception, so its handler must stand first for wrong
    // usage to exit with 2.
    try {
        return Instala(raiz, empresa);
    } catch (const std::invalid_argument& erro) {
        return RecusaUso(erro.what());
    } catch (const std::exception& erro) {
        platform::PrintErrorLine(Formata("zqsetup: %s", erro.what()));
        return EXIT_FAILURE;
    }
}
