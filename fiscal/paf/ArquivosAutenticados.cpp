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

namespace {

constexpr std::string_view kArquivosDoHost[] = {"PXDATA_Server.dll", "PXSELO.dll", "PXWEBSV.dll", "PXHOST.exe"};

constexpr std::string_view kBibliotecaDados = "libpxdata.so";

// The system's own libraries lie in one folder.
constexpr std::pair<std::string_view, std::string_view> kBibliotecas[] = {
    {"PXDATA_Client.dll", kBibliotecaDados},
    {"PXDATA_Server.dll", kBibliotecaDados},
    {"PXPRINT.dll", "libpxprint.so"},
    {"PXTELA.dll", "libpxtela.so"},
};

std::string Localiza(std::string_view nome) {
    const std::string arquivo = platform::ModuleFileName(nome);
    const bool doHost = std::ranges::count(kArquivosDoHost, nome) != 0;
    const std::string pastaHost = doHost ? GetPathInstalacaoX64(TipoSistema::ZQECF) : "";
    for (const std::string& pasta : {pastaHost, GetPathInstalacao()}) {
        if (platform::FileExists(PathDentroDe(pasta, arquivo)))
            return PathDentroDe(pasta, arquivo);
    }

    for (const auto& [listado, biblioteca] : kBibliotecas) {
        if (listado == nome)
            return PathDentroDe(ExtraiDiretorio(platform::LoadedLibraryPath(kBibliotecaDados)), biblioteca);
    }
    if (nome == "Libeay32.dll")
        return platform::LoadedLibraryPath("libcrypto.so");
    // The programs lie beside the host.
    return Minusculas(nome).ends_with(".exe")
               ? PathDentroDe(ExtraiDiretorio(GetProgramaHost(kZQCF_Mestre.clsid)), arquivo)
               : "";
}

}  // namespace

std::vector<std::string> GetArquivosAutenticados() {
    std::vector<std::string> nomes = GetListaArquivosAutenticadosPAF();
    nomes.insert(nomes.begin(), std::begin(kArquivosDoHost), std::end(kArquivosDoHost));
    return nomes;
}

std::string GetMD5Autenticado(std::string_view nome) {
    return Maiusculas(CCFGeradorArquivo::GerarMD5Arquivo(Localiza(nome)));
}
