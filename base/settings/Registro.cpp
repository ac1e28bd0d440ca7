#include "base/settings/Registro.h"

#include <atomic>
#include <mutex>

#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"

namespace {

constexpr std::string_view kArquivoRegistro = "machine.ini";

std::mutex mutexPerfil;
std::string arquivoPerfil;

thread_local std::optional<FalhaConfiguracoes> falhaConfiguracoes;
std::atomic<uint64_t> geracaoConfiguracoes{0};

std::string Subchave(std::string_view nome) {
    return std::string(kChaveFabricante).append(nome);
}

std::string GetChaveMaquinas() {
    return Subchave("Maquinas");
}

std::string GetPathRegistro(std::string_view maquina) {
    if (maquina.empty())
        return platform::PathInRoot(kArquivoRegistro);
    if (const std::string raiz = LeValorRegistro(GetChaveMaquinas(), maquina); !raiz.empty())
        return ConcatenaPath(raiz, kArquivoRegistro);
    return Cp1252::EqualNoCase(maquina, platform::MachineName()) ? GetPathRegistro({}) : std::string();
}

// Keys are often joined like paths, so either slash separates their levels and a trailing one means nothing.
std::string SecaoDaChave(std::string_view chave) {
    std::string secao(chave.substr(0, chave.find_last_not_of(platform::kSeparators) + 1));
    std::ranges::replace(secao, '/', '\\');
    return secao;
}

platform::IniFile Perfil() {
    const std::lock_guard trava(mutexPerfil);
    if (!arquivoPerfil.empty())
        return platform::IniFile(arquivoPerfil);
    return platform::IniFile(
        PathDentroDe(platform::UserSettingsFolder(), ExtraiNomeArquivo(platform::ExecutablePath()) + ".ini"));
}

}  // namespace

std::string GetNomeSistema(TipoSistema sistema) {
    switch (sistema) {
        case TipoSistema::Talvo: return "Talvo";
        case TipoSistema::ZQECF: return "ZQ ECF";
    }
    return {};
}

std::string GetChaveSistema(TipoSistema sistema) {
    return Subchave(GetNomeSistema(sistema));
}

std::string GetPathArquivoRegistro() {
    return platform::PathInRoot(kArquivoRegistro);
}

std::string GetChaveEmpresas() {
    return Subchave("Empresas");
}

std::string GetChaveEmpresa(std::string_view empresa) {
    return GetChaveEmpresas().append("\\").append(empresa);
}

CCFChaveRegistro::CCFChaveRegistro(std::string_view chave, std::string_view maquina)
    : m_arquivo(GetPathRegistro(maquina)), m_secao(SecaoDaChave(chave)) {}

std::string CCFChaveRegistro::LeValor(std::string_view nome, std::string_view padrao) const {
    return m_arquivo.Get(m_secao, nome).value_or(std::string(padrao));
}

std::vector<std::string> CCFChaveRegistro::GetNomesValores() const {
    return m_arquivo.Keys(m_secao);
}

std::vector<std::string> CCFChaveRegistro::GetSubchaves() const {
    const std::string prefixo = Cp1252::ToUpper(m_secao) + '\\';
    std::vector<std::string> subchaves;
    std::set<std::string> vistas;
    for (const std::string& secao : m_arquivo.Sections()) {
        if (!Cp1252::ToUpper(secao).starts_with(prefixo))
            continue;
        const std::string resto = secao.substr(prefixo.size());
        const std::string nome = resto.substr(0, resto.find('\\'));
        if (vistas.insert(Cp1252::ToUpper(nome)).second)
            subchaves.push_back(nome);
    }
    return subchaves;
}

bool CCFChaveRegistro::GravaValor(std::string_view nome, std::string_view valor) const {
    return GravaConfiguracoes(m_arquivo, [&] { m_arquivo.Set(m_secao, nome, valor); });
}

std::string VerificaArquivoConfiguracoes(std::string_view arquivo) {
    if (!platform::IniFile(std::string(arquivo)).IsDamaged())
        return {};
    return Formata(
        "O arquivo de configurações %s está danificado: tem um caractere nulo, e o que vem depois dele não "
        "pode ser lido nem gravado. Corrija o arquivo ou restaure uma cópia dele.",
        arquivo);
}

void AvisaSeDanificado(std::string_view arquivo) {
    if (const std::string aviso = VerificaArquivoConfiguracoes(arquivo); !aviso.empty())
        ExibeMensagemTexto(kCaixaErro, aviso);
}

bool GravaConfiguracoes(const platform::IniFile& arquivo, const std::function<void()>& grava) {
    // Counted before the write too: one that fails half way may still have changed the file. And after it, whatever
    // its end, so that what another thread read meanwhile, as the file still was, is not kept as its new state.
    geracaoConfiguracoes.fetch_add(1, std::memory_order_relaxed);
    try {
        grava();
        geracaoConfiguracoes.fetch_add(1, std::memory_order_relaxed);
        falhaConfiguracoes.reset();
        return true;
    } catch (const platform::FileError& erro) {
        geracaoConfiguracoes.fetch_add(1, std::memory_order_relaxed);
        falhaConfiguracoes = FalhaConfiguracoes{arquivo.Path(), erro};
    }
    AvisaSeDanificado(arquivo.Path());
    return false;
}

uint64_t GetGeracaoConfiguracoes() {
    return geracaoConfiguracoes.load(std::memory_order_relaxed);
}

const std::optional<FalhaConfiguracoes>& GetFalhaConfiguracoes() {
    return falhaConfiguracoes;
}

std::string LeValorRegistro(std::string_view chave, std::string_view nome, std::string_view maquina) {
    return CCFChaveRegistro(chave, maquina).LeValor(nome);
}

bool GravaValorRegistro(std::string_view chave, std::string_view nome, std::string_view valor) {
    return CCFChaveRegistro(chave).GravaValor(nome, valor);
}

bool RegistraSistema(TipoSistema sistema, std::string_view pasta) {
    return GravaValorRegistro(GetChaveSistema(sistema), "Path", pasta);
}

bool RegistraEmpresa(std::string_view empresa, std::string_view pasta) {
    return GravaValorRegistro(GetChaveEmpresa(empresa), kPrefixoArquivos, pasta);
}

bool RegistraMaquina(std::string_view maquina, std::string_view raizMontada) {
    return GravaValorRegistro(GetChaveMaquinas(), maquina, raizMontada);
}

std::string LePerfil(std::string_view secao, std::string_view chave, std::string_view padrao) {
    return Perfil().Get(secao, chave).value_or(std::string(padrao));
}

bool GravaPerfil(std::string_view secao, std::string_view chave, std::string_view valor) {
    const platform::IniFile perfil = Perfil();
    return platform::Attempt([&] {
        platform::CreateFolders(platform::ParentFolder(perfil.Path()));
        perfil.Set(secao, chave, valor);
    });
}

void SetArquivoPerfil(std::string path) {
    const std::lock_guard trava(mutexPerfil);
    arquivoPerfil = std::move(path);
}
