#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IniFile.h"
#include "platform/SystemError.h"

// The registry holds the machine's settings. It is the file "machine.ini" of the installation root, with one section
// per key. Another machine's registry is the same file in that machine's root, mounted here and named by
// RegistraMaquina. An empty machine name is this machine. Nothing here throws, and all of it is thread-safe.

inline constexpr std::string_view kChaveFabricante = "SOFTWARE\\ZQ Devevodu\\";
inline constexpr std::string_view kChavePortasSeriais = "HARDWARE\\DEVICEMAP\\SERIALCOMM";

// Begins the name of every table file, and names the value that holds a company's data folder.
inline constexpr std::string_view kPrefixoArquivos = "CF";

inline std::string GetPrefixoArquivos() {
    return std::string(kPrefixoArquivos);
}

// The maker's systems that this one has to find.
enum class TipoSistema : uint8_t { Talvo = 1, ZQECF = 24 };

// Empty for any other kind.
std::string GetNomeSistema(TipoSistema sistema);

std::string GetChaveSistema(TipoSistema sistema);
std::string GetChaveEmpresas();
std::string GetChaveEmpresa(std::string_view empresa);

// The file of this machine's registry; empty without an installation root.
std::string GetPathArquivoRegistro();

// One key of one machine. A machine that can't be reached reads as if it had no keys.
class CCFChaveRegistro {
public:
    explicit CCFChaveRegistro(std::string_view chave, std::string_view maquina = {});

    std::string LeValor(std::string_view nome, std::string_view padrao = {}) const;
    std::vector<std::string> GetNomesValores() const;
    std::vector<std::string> GetSubchaves() const;

    bool GravaValor(std::string_view nome, std::string_view valor) const;

private:
    platform::IniFile m_arquivo;
    std::string m_secao;
};

// What to tell the user of a settings file that holds a NUL byte, naming it; empty for a sound one.
std::string VerificaArquivoConfiguracoes(std::string_view arquivo);

// Shows that text, if there is one, after a write to the file failed.
void AvisaSeDanificado(std::string_view arquivo);

// Runs a write of a settings file, for the writers of this folder: false when it failed, which GetFalhaConfiguracoes
// then tells, and a damaged file is shown at once.
bool GravaConfiguracoes(const platform::IniFile& arquivo, const std::function<void()>& grava);

struct FalhaConfiguracoes {
    std::string arquivo;  // the settings file; the error may name the copy that was to take its place
    platform::FileError erro;
};

// Grows with every write of a settings file by this process, so that a value worked out from the settings can be kept
// until the next one.
uint64_t GetGeracaoConfiguracoes();

// Why this thread's last write of a settings file failed; none once a write has succeeded.
const std::optional<FalhaConfiguracoes>& GetFalhaConfiguracoes();

// Empty when the key or the value is missing.
std::string LeValorRegistro(std::string_view chave, std::string_view nome, std::string_view maquina = {});

// What an installer writes, on this machine. False when it could not be written. No folder is created.
bool GravaValorRegistro(std::string_view chave, std::string_view nome, std::string_view valor);
bool RegistraSistema(TipoSistema sistema, std::string_view pasta);
bool RegistraEmpresa(std::string_view empresa, std::string_view pasta);
bool RegistraMaquina(std::string_view maquina, std::string_view raizMontada);

// The running program's own settings for the current user, such as the places of its windows.
std::string LePerfil(std::string_view secao, std::string_view chave, std::string_view padrao = {});
bool GravaPerfil(std::string_view secao, std::string_view chave, std::string_view valor);

// Moves the profile of this process to another file; the empty text moves it back.
void SetArquivoPerfil(std::string path);
