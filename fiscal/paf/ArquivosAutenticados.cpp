#include "fiscal/paf/ArquivosAutenticados.h"

#include "base/IdentidadePAF.h"
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "data/access/Interface.h"
#include "data/access/remote/RegistroHost.h"
#include "fiscal/paf/CFGeradorArquivo.h"
#include "platform/FileSystem.h"
#include "platform/LoadedLibraries.h"
#include "platform/Path.h"
#include "platform/Process.h"

namespace {

constexpr std::string_view kArquivosDoHost[] = {"PXDATA_Server.dll", "PXSELO.dll", "PXWEBSV.dll", "PXHOST.exe"};

// The system's own libraries, which every program runs with.
constexpr std::pair<std::string_view, std::string_view> kBibliotecas[] = {
    {"PXDATA_Client.dll", "libpxdata.so"}, {"PXDATA_Server.dll", "libpxdata.so"}, {"PXPRINT.dll", "libpxprint.so"},
    {"PXTELA.dll", "libpxtela.so"},        {"Libeay32.dll", "libcrypto.so"},
};
constexpr std::string_view kBibliotecaCripto = "libcrypto.so";
// The one under them all, and the till's part of the screens that runs without a window, which the list does not name.
constexpr std::string_view kBibliotecaBase = "libpxbase.so";
constexpr std::string_view kBibliotecaCaixa = "libpxcaixa.so";

// Loaded from the installation as the data services' libraries are.
constexpr std::string_view kBibliotecasDaInstalacao[] = {"PXSELO.dll", "PXWEBSV.dll", "PXSCALE.dll"};

ArquivoAutenticado NaPasta(std::string_view pasta, const std::string& arquivo) {
    if (pasta.empty())
        return {arquivo, {}};
    if (platform::FileExists(PathDentroDe(pasta, arquivo)))
        return {arquivo, PathDentroDe(pasta, arquivo)};
    // Names of the list may differ from the files in the case of their letters only.
    for (const std::string& encontrado : platform::ListFiles(pasta, arquivo))
        return {encontrado, PathDentroDe(pasta, encontrado)};
    return {arquivo, {}};
}

// The system's libraries lie in one folder, where the base library that this code runs on was loaded from.
ArquivoAutenticado DoSistema(std::string_view biblioteca) {
    if (biblioteca == kBibliotecaCripto) {
        const std::string caminho = platform::LoadedLibraryPath(biblioteca);
        return {caminho.empty() ? std::string(biblioteca) : ExtraiNomeArquivo(caminho), caminho};
    }
    return NaPasta(ExtraiDiretorio(platform::LoadedLibraryPath(kBibliotecaBase)), std::string(biblioteca));
}

}  // namespace

ArquivoAutenticado LocalizaArquivoAutenticado(std::string_view nome) {
    const std::string arquivo = platform::ModuleFileName(nome);
    for (const auto& [listado, biblioteca] : kBibliotecas) {
        if (listado == nome)
            return DoSistema(biblioteca);
    }
    if (std::ranges::count(kBibliotecasDaInstalacao, nome) != 0) {
        const std::string caminho = GetPathDLLSistema(nome, TipoSistema::ZQECF);
        return {arquivo, platform::FileExists(caminho) ? caminho : ""};
    }
    // The program that runs this is that very file; the others lie beside the host.
    if (Minusculas(nome).ends_with(".exe")) {
        const std::string proprio = platform::ExecutablePath();
        if (Maiusculas(ExtraiNomeArquivo(proprio)) == Maiusculas(arquivo))
            return {ExtraiNomeArquivo(proprio), proprio};
        return NaPasta(ExtraiDiretorio(GetProgramaHost(kZQCF_Mestre.clsid)), arquivo);
    }
    return NaPasta(GetPathInstalacao(), arquivo);
}

std::vector<ArquivoAutenticado> GetArquivosAutenticados() {
    std::vector<ArquivoAutenticado> arquivos;
    const auto adiciona = [&](ArquivoAutenticado arquivo) {
        if (std::ranges::find(arquivos, arquivo.nome, &ArquivoAutenticado::nome) == arquivos.end())
            arquivos.push_back(std::move(arquivo));
    };
    for (const std::string_view nome : kArquivosDoHost)
        adiciona(LocalizaArquivoAutenticado(nome));
    for (const std::string& nome : GetListaArquivosAutenticadosPAF())
        adiciona(LocalizaArquivoAutenticado(nome));
    adiciona(DoSistema(kBibliotecaBase));
    adiciona(DoSistema(kBibliotecaCaixa));
    return arquivos;
}

std::string GetMD5Autenticado(const ArquivoAutenticado& arquivo) {
    return arquivo.caminho.empty() ? "" : Maiusculas(CCFGeradorArquivo::GerarMD5Arquivo(arquivo.caminho));
}
