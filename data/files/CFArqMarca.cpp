#include "data/files/CFArqMarca.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFArqChamadas.h"
#include "data/files/CFArqEx.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/CFEscopoMetodo.h"
#include "data/files/MsgArquivos.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

using platform::SystemError;

namespace {

constexpr std::chrono::milliseconds kEsperaMaxima = CCFArqMarca::kEsperaMaxima;

// The folders of the locks that objects of this thread hold or borrow, one entry a lock.
thread_local std::vector<std::string> t_pastas;

void RetiraPasta(const std::string& pasta) {
    if (const auto achada = std::ranges::find(t_pastas, pasta); achada != t_pastas.end())
        t_pastas.erase(achada);
}

// Whether the file lies in the folder or below it: by the names as they stand, or else through every link.
bool DentroDe(const std::string& arquivo, const std::string& pasta) {
    const auto abaixo = [](const std::string& nome, const std::string& acima) {
        const std::string prefixo = ConcatenaPath(acima, "/");
        return nome.starts_with(prefixo) && nome.size() > prefixo.size();
    };
    return abaixo(arquivo, pasta) || abaixo(platform::CanonicalPath(arquivo), platform::CanonicalPath(pasta));
}

// Random, so that those who wait do not all come back together.
std::chrono::milliseconds SorteiaPausa() {
    thread_local std::minstd_rand sorteio(std::random_device{}());
    return std::chrono::milliseconds(std::uniform_int_distribution(10, 39)(sorteio));
}

// Nothing is at the lock folder's place yet, and a folder could still be made there: the nearest part of its path that
// exists is a folder.
bool PastaAindaPorFazer(const std::string& nomeMarca) {
    constexpr int kNiveisMaximos = 256;
    std::string caminho = platform::ParentFolder(nomeMarca);
    for (int nivel = 0; nivel < kNiveisMaximos; ++nivel) {
        if (const auto info = platform::GetFileInfo(caminho))
            return nivel > 0 && info->isFolder;
        caminho = platform::ParentFolder(caminho);
    }
    return false;
}

// A folder, a loop of links or a link to nowhere in the lock's place, a file in the place of a folder on its way, or a
// name too long for the system, is there for good: waiting would only put off saying so.
bool NuncaSeraMarcada(SystemError abertura, const std::string& nome) {
    switch (abertura) {
        case SystemError::NotAFile:
        case SystemError::LinkLoop:
        case SystemError::NameTooLong:
        case SystemError::InvalidName: return true;
        case SystemError::PathNotFound:
        case SystemError::FileNotFound: return !PastaAindaPorFazer(nome);
        default: return false;
    }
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
    const std::string nome = diretorio.empty() ? "" : ConcatenaPath(diretorio, Formata("XXMARCA%d.DAT", grupo));
    if (!EstaMarcado() && !nome.empty() && CCFArqIntencao::TemMarca(nome)) {
        m_emprestada = true;
        m_pasta = platform::ParentFolder(nome);
        t_pastas.push_back(m_pasta);
        return S_OK;
    }
    HRESULT hr = EstaMarcado()  ? Falha(Msg::MarcaOcupada)
                 : nome.empty() ? Falha(Msg::AberturaInvalida)
                                : MarcaArquivo(nome, grupo, origem);
    if (Failed(hr)) {
        GuardaArquivoDaFalha(hr, nome);
        return hr;
    }
    // No writer starts on files that an operation which ended with its process has left half changed.
    // A call sent again that was applied before finds it here, where what it did stands once that is done.
    // Their failures keep the file that each met (an intent record, a file that the undo puts back, the calls' own):
    // a failure to reach one of those says nothing of the lock. A method of one operation opens it under its first
    // lock.
    if (Failed(hr = CCFArqIntencao::Recupera(diretorio)) || Failed(hr = CCFArqChamadas::AoMarcar(diretorio)) ||
        Failed(hr = CCFEscopoMetodo::AoMarcar(diretorio, grupo, nome)))
        Desmarcar();
    return hr;
}

HRESULT CCFArqMarca::MarcaArquivo(const std::string& nome, GrupoMarca grupo, std::string_view origem) {
    const auto limite = platform::Uptime() + kEsperaMaxima;
    for (;;) {
        platform::File arquivo;
        const SystemError abertura = platform::ErrorOf([&] { arquivo = {nome, platform::OpenMode::OpenOrCreate}; });
        // A lock folder still missing may yet be made, and is waited for.
        if (NuncaSeraMarcada(abertura, nome)) {
            GravaTrace("Marca arquivo %s impossível (Origem = %s, DWORD = %d)", nome, origem, abertura);
            return FalhaDaCausa(abertura);
        }
        try {
            if (arquivo.IsOpen() && arquivo.TryLock()) {
                m_arquivo = std::move(arquivo);
                m_pasta = platform::ParentFolder(nome);
                t_pastas.push_back(m_pasta);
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
    RetiraPasta(std::exchange(m_pasta, {}));
    if (std::exchange(m_emprestada, false))
        return;
    const std::string nome = m_arquivo.Path();
    // A step of a method of steps, opened under this lock, ends before the lock goes.
    CCFEscopoMetodo::AoDesmarcar(nome);
    if (CCFArqIntencao::GuardaMarca(m_arquivo)) {
        m_arquivo = {};
        GravaTrace("Marca %s mantida até o fim da operação", nome);
        return;
    }
    m_arquivo = {};
    GravaTrace("Desmarcou arquivo %s", nome);
}

bool CCFArqMarca::EsperaTravaDeArquivo(platform::File& arquivo) {
    if (std::ranges::none_of(t_pastas, [&](const std::string& pasta) { return DentroDe(arquivo.Path(), pasta); }))
        return false;
    GravaTrace("Aguardando o arquivo %s, travado por outro programa", arquivo.Path());
    for (const auto limite = platform::Uptime() + kEsperaMaxima; platform::Uptime() < limite;) {
        platform::Sleep(SorteiaPausa());
        if (arquivo.TryLock())
            return true;
    }
    GravaTrace("Desistiu do arquivo %s, travado por outro programa", arquivo.Path());
    return false;
}
