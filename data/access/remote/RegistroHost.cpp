#include "data/access/remote/RegistroHost.h"

#include <vector>

#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "base/text/Formata.h"
#include "data/access/Interface.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/Path.h"

namespace {

constexpr std::string_view kAppId = "{A8639297-FCAB-44BD-A55D-EC5D92CE375F}";
constexpr std::string_view kLibId = "{B7EEFA8E-E5B0-485F-98BA-C35A6BD25B9C}";
constexpr const char* kValorPadrao = "@";

std::string Chave(std::string_view nome) {
    return "SOFTWARE\\Classes\\" + std::string(nome);
}

std::string ChaveDoServidor(std::string_view clsid) {
    return Chave(Formata("CLSID\\%s\\LocalServer32", clsid));
}

platform::IniFile Arquivo(EscopoRegistro escopo) {
    if (escopo == EscopoRegistro::Maquina)
        return platform::IniFile(GetPathArquivoRegistro());
    const std::string pasta = platform::UserSettingsFolder();
    return platform::IniFile(pasta.empty() ? "" : ConcatenaPath(pasta, "Classes.ini"));
}

std::vector<platform::IniFile::Entry> Entradas(std::string_view programa) {
    std::vector<platform::IniFile::Entry> entradas;
    const auto inclui = [&](const std::string& chave, const char* nome, std::string_view valor) {
        entradas.push_back({chave, nome, std::string(valor)});
    };

    inclui(Chave(Formata("AppID\\%s", kAppId)), kValorPadrao, kNomeHost);
    inclui(Chave("AppID\\PXHOST.EXE"), "AppID", kAppId);
    for (const ClasseHost* classe : kClassesHost) {
        const std::string descricao = Formata("%s Class", classe->nome);
        const std::string progId = Formata("PXHOST.%s", classe->nome);
        const std::string progIdComVersao = progId + ".1";
        for (const std::string& nome : {progIdComVersao, progId}) {
            inclui(Chave(nome), kValorPadrao, descricao);
            inclui(Chave(nome + "\\CLSID"), kValorPadrao, classe->clsid);
        }
        inclui(Chave(progId + "\\CurVer"), kValorPadrao, progIdComVersao);

        const std::string chave = Chave(Formata("CLSID\\%s", classe->clsid));
        inclui(chave, kValorPadrao, descricao);
        inclui(chave, "AppID", kAppId);
        inclui(chave + "\\ProgID", kValorPadrao, progIdComVersao);
        inclui(chave + "\\VersionIndependentProgID", kValorPadrao, progId);
        inclui(ChaveDoServidor(classe->clsid), kValorPadrao, Formata("\"%s\"", programa));
        inclui(chave + "\\TypeLib", kValorPadrao, kLibId);
        inclui(chave + "\\Version", kValorPadrao, "1.0");
    }
    return entradas;
}

}  // namespace

void RegistraHost(std::string_view programa, EscopoRegistro escopo) {
    const platform::IniFile arquivo = Arquivo(escopo);
    if (escopo == EscopoRegistro::Usuario)
        platform::CreateFolders(platform::UserSettingsFolder());
    arquivo.Set(Entradas(programa));
}

void RemoveRegistroHost(EscopoRegistro escopo) {
    const platform::IniFile arquivo = Arquivo(escopo);
    for (const platform::IniFile::Entry& entrada : Entradas({})) {
        if (!arquivo.Keys(entrada.section).empty())
            arquivo.RemoveSection(entrada.section);
    }
}

std::string GetProgramaHost(std::string_view clsid) {
    for (const EscopoRegistro escopo : {EscopoRegistro::Usuario, EscopoRegistro::Maquina}) {
        if (std::optional<std::string> programa = Arquivo(escopo).Get(ChaveDoServidor(clsid), kValorPadrao)) {
            std::erase(*programa, '"');
            return *programa;
        }
    }
    return {};
}

std::string GetChaveHost() {
    return std::string(kChaveFabricante).append(kNomeHost);
}

ConfiguracaoHost LeConfiguracaoHost() {
    const CCFChaveRegistro chave(GetChaveHost());
    return {.servidor = chave.LeValor("Servidor"),
            .escuta = chave.LeValor("Escuta"),
            .autoridade = chave.LeValor("Autoridade"),
            .certificado = chave.LeValor("Certificado"),
            .chave = chave.LeValor("Chave")};
}
