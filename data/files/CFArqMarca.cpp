#include "data/files/CFArqMarca.h"

#include <random>

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "data/files/CFArqEx.h"
#include "data/files/MsgArquivos.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

using platform::SystemError;

namespace {

constexpr std::chrono::milliseconds kEsperaMaxima{50'000};

// Random, so that those who wait do not all come back together.
std::chrono::milliseconds SorteiaPausa() {
    thread_local std::minstd_rand sorteio(std::random_device{}());
    return std::chrono::milliseconds(std::uniform_int_distribution(10, 39)(sorteio));
}

HRESULT Desiste(SystemError abertura, const std::string& nome, GrupoMarca grupo, std::string_view origem) {
    if (abertura == SystemError::AccessDenied || abertura == SystemError::WriteProtected) {
        GravaTrace("Acesso negado marca arquivo %s (Origem = %s)", nome, origem);
        return Falha(Msg::AcessoNegadoAoArquivo);
    }
    GravaTrace("Bloqueado marca arquivo %s (Origem = %s)", nome, origem);
    return Falha(grupo == GrupoMarca{} ? Msg::MarcaGeralOcupada : Msg::MarcaOcupada);
}

}  // namespace

HRESULT CCFArqMarca::Marcar(std::string_view diretorio, GrupoMarca grupo, std::string_view origem) {
    if (EstaMarcado())
        return Falha(Msg::MarcaOcupada);
    if (diretorio.empty())
        return Falha(Msg::AberturaInvalida);

    const auto limite = platform::Uptime() + kEsperaMaxima;
    const std::string nome = ConcatenaPath(diretorio, Formata("XXMARCA%d.DAT", grupo));
    for (;;) {
        platform::File arquivo;
        const SystemError abertura = platform::ErrorOf([&] { arquivo = {nome, platform::OpenMode::OpenOrCreate}; });
        // A folder, a loop of links or a link to nowhere in the lock's place, or a file in the place of a folder on its
        // way, is there for good: waiting would only put off saying so. A folder still to come may yet be made.
        if (abertura == SystemError::NotAFile || abertura == SystemError::LinkLoop ||
            abertura == SystemError::PathNotFound ||
            (abertura == SystemError::FileNotFound && platform::FolderExists(diretorio))) {
            GravaTrace("Marca arquivo %s impossível (Origem = %s, DWORD = %d)", nome, origem, abertura);
            return FalhaDaCausa(abertura);
        }
        try {
            if (arquivo.IsOpen() && arquivo.TryLock()) {
                m_arquivo = std::move(arquivo);
                break;
            }
        } catch (const platform::FileError& erro) {
            GravaTrace("Erro marca arquivo %s (Origem = %s, DWORD = %d)", nome, origem, erro.Code());
            return erro.Result();
        }
        if (platform::Uptime() >= limite)
            return Desiste(abertura, nome, grupo, origem);
        platform::Sleep(SorteiaPausa());
    }

    // What is changed under a lock must be read under it, not from before the last holder's writes.
    CCFArqEx::DescartaBuffers();
    GravaTrace("Marcou arquivo %s (Origem = %s)", nome, origem);
    return S_OK;
}

void CCFArqMarca::Desmarcar() {
    if (!EstaMarcado())
        return;
    const std::string nome = m_arquivo.Path();
    m_arquivo = {};
    GravaTrace("Desmarcou arquivo %s", nome);
}
