/*
 * Keeps the registration that names the program serving the host's classes, and reads the host's
 * settings. Each scope has an ini file whose sections are registry keys. RegistraHost and
 * RemoveRegistroHost share the list that Entradas builds and the test in EhChaveDeClasse, so that
 * removal finds what registration wrote. GetProgramaHost reads the program back from those files,
 * while LeConfiguracaoHost takes the settings from a separate key through CCFChaveRegistro.
 */
#include "data/access/remote/RegistroHost.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "base/text/Formata.h"
#include "data/access/Interface.h"
#include "platform/Cp1252.h"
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

// Entradas writes the program under this key and GetProgramaHost looks for it there, so both must
// go on building it here.
std::string ChaveDoServidor(std::string_view clsid) {
    return Chave(Formata("CLSID\\%s\\LocalServer32", clsid));
}

platform::IniFile Arquivo(EscopoRegistro escopo) {
    if (escopo == EscopoRegistro::Maquina)
        return platform::IniFile(GetPathArquivoRegistro());
    const std::string pasta = platform::UserSettingsFolder();
    // With no settings folder the path stays empty instead of being joined from an empty one.
    return platform::IniFile(pasta.empty() ? "" : ConcatenaPath(pasta, "Classes.ini"));
}

// RemoveRegistroHost passes an empty program, since it uses only the sections of the result.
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
        // A class named Abc gets PXHOST.Abc.1 and PXHOST.Abc, each leading to its CLSID by itself;
        // CurVer then ties the second to the first.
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
        // GetProgramaHost takes these quotes off again.
        inclui(ChaveDoServidor(classe->clsid), kValorPadrao, Formata("\"%s\"", programa));
        inclui(chave + "\\TypeLib", kValorPadrao, kLibId);
        inclui(chave + "\\Version", kValorPadrao, "1.0");
    }
    return entradas;
}

// A class's key goes whole, with whatever an older registration left in it or below it, so that what is written
// afterwards is all it holds.
bool EhChaveDeClasse(std::string_view secao) {
    return std::ranges::any_of(kClassesHost, [&](const ClasseHost* classe) {
        const std::string chave = Chave(Formata("CLSID\\%s", classe->clsid));
        // The backslash must come right after the class's key: a section that ends in "}\ProgID"
        // matches, while one that merely begins with the same text does not. The size is compared
        // first, so that the index stays inside the section.
        return Cp1252::EqualNoCase(secao, chave) || (secao.size() > chave.size() && secao[chave.size()] == '\\' &&
                                                     Cp1252::EqualNoCase(secao.substr(0, chave.size()), chave));
    });
}

// A value that is not a whole number above 0 leaves the default.
uint32_t LeLimite(std::string_view texto, uint32_t padrao) {
    uint32_t valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // "12" gives 12. "12x" stops before the end, and "0", an empty text, "-1" or a number too
    // large for 32 bits also give the default.
    return erro == std::errc() && fim == texto.data() + texto.size() && valor > 0 ? valor : padrao;
}

}  // namespace

void RegistraHost(std::string_view programa, EscopoRegistro escopo) {
    const platform::IniFile arquivo = Arquivo(escopo);
    if (escopo == EscopoRegistro::Usuario)
        platform::CreateFolders(platform::UserSettingsFolder());
    // The test covers only the CLSID keys; the AppID and ProgID sections are matched on removal
    // alone.
    arquivo.Replace(EhChaveDeClasse, Entradas(programa));
}

void RemoveRegistroHost(EscopoRegistro escopo) {
    const platform::IniFile arquivo = Arquivo(escopo);
    const std::vector<platform::IniFile::Entry> entradas = Entradas({});
    const auto registrada = [&](std::string_view secao) {
        return EhChaveDeClasse(secao) || std::ranges::any_of(entradas, [&](const auto& entrada) {
                   return Cp1252::EqualNoCase(secao, entrada.section);
               });
    };
    // Where nothing is registered, nothing is written: not even a file of no settings.
    if (std::ranges::any_of(arquivo.Sections(), registrada))
        arquivo.Replace(registrada, {});
}

std::string GetProgramaHost(std::string_view clsid) {
    // The first scope that has the value ends the search, even if that value is empty.
    for (const EscopoRegistro escopo : {EscopoRegistro::Usuario, EscopoRegistro::Maquina}) {
        if (std::optional<std::string> programa = Arquivo(escopo).Get(ChaveDoServidor(clsid), kValorPadrao)) {
            std::erase(*programa, '"');
            return *programa;
        }
    }
    return {};
}

uint32_t GetReservaOutros(const ConfiguracaoHost& configuracao) {
    // At least 1, so that the subtraction below cannot wrap around.
    const uint32_t limite = std::max<uint32_t>(configuracao.limiteObjetos, 1);
    const uint32_t reserva = configuracao.reservaOutros > 0 ? configuracao.reservaOutros
                                                            : std::max<uint32_t>(limite / kFracaoReservaOutros, 1);
    // A limit of 512 with no reserve set gives 512 / 16 = 32, and a limit of 8 gives 1. A reserve
    // of 600 under a limit of 512 is cut to 511, and a limit of 1 leaves 0.
    return std::min(reserva, limite - 1);
}

std::string GetChaveHost() {
    return std::string(kChaveFabricante).append(kNomeHost);
}

ConfiguracaoHost LeConfiguracaoHost() {
    const CCFChaveRegistro chave(GetChaveHost());
    // An absent or invalid ReservaOutros becomes 0, which GetReservaOutros takes as a request for
    // the default fraction.
    return {.servidor = chave.LeValor("Servidor"),
            .escuta = chave.LeValor("Escuta"),
            .autoridade = chave.LeValor("Autoridade"),
            .certificado = chave.LeValor("Certificado"),
            .chave = chave.LeValor("Chave"),
            .limiteObjetos = LeLimite(chave.LeValor("LimiteObjetos"), kLimiteObjetos),
            .reservaOutros = LeLimite(chave.LeValor("ReservaOutros"), 0),
            .memoriaRespostasMb = LeLimite(chave.LeValor("MemoriaRespostas"), kMemoriaRespostasMb),
            .esperaAberturaSegundos = LeLimite(chave.LeValor("EsperaAbertura"), kEsperaAberturaSegundos),
            .esperaProgressoSegundos = LeLimite(chave.LeValor("EsperaProgresso"), kEsperaProgressoSegundos)};
}
