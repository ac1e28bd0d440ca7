#include "ui/framework/sistema/Modulos.h"

#include <atomic>
#include <future>
#include <memory>
#include <random>
#include <thread>

#include "base/text/Mensagens.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "ui/framework/sistema/ProcessManager.h"

namespace {

using platform::SystemError;

// The desktop's opener ends once a program has the file, or soon with a failure when none takes it. Some openers run
// that program to its end instead, so one still running after this long has found a program.
constexpr std::chrono::seconds kEsperaAbridor{5};

// The opener's exit codes: 2 a file that is not there; 1, 3 and 4 no way of opening it.
SystemError ErroDoAbridor(int saida) {
    constexpr int kArquivoInexistente = 2;
    if (saida == 0)
        return SystemError::None;
    return saida == kArquivoInexistente ? SystemError::FileNotFound : SystemError::GeneralFailure;
}

SystemError AbreNaAreaDeTrabalho(std::string_view alvo) {
    // The opener would take a leading dash for an option.
    const std::string argumento = (alvo.starts_with('-') ? "./" : "") + std::string(alvo);
    std::unique_ptr<platform::Process> abridor;
    if (const SystemError erro = platform::ErrorOf([&] {
            abridor = std::make_unique<platform::Process>("xdg-open", std::vector{argumento},
                                                          platform::ProcessOptions{.detached = true});
        });
        erro != SystemError::None)
        return erro;
    // The waiting thread owns the opener, so that it is collected even when it outlives the wait.
    std::promise<int> saida;
    std::future<int> fim = saida.get_future();
    std::thread([abridor = std::move(abridor), saida = std::move(saida)]() mutable {
        int codigo = -1;
        try {
            codigo = abridor->Wait();
        } catch (const std::exception&) {
        }
        saida.set_value(codigo);
    }).detach();
    if (fim.wait_for(kEsperaAbridor) == std::future_status::timeout)
        return SystemError::None;
    return ErroDoAbridor(fim.get());
}

bool Relata(SystemError erro) {
    if (erro != SystemError::None)
        MostraErroExecucao(erro);
    return erro == SystemError::None;
}

std::string_view GetTextoErroExecucao(SystemError codigo) {
    switch (codigo) {
        case SystemError::OutOfMemory: return "Falta memória para executar este módulo.";
        case SystemError::FileNotFound: return "Nome do executável inválido.";
        case SystemError::PathNotFound: return "Caminho do executável inválido.";
        case SystemError::BadProgramFormat: return "O módulo a ser executado é inválido.";
        default: return "Não foi possível executar este módulo.";
    }
}

}  // namespace

bool ExecutaModulo(std::string_view programa, const std::vector<std::string>& argumentos) {
    return Relata(platform::ErrorOf([&] { platform::StartDetached(programa, argumentos); }));
}

bool AbreModulo(std::string_view arquivo) {
    if (CProcessManager().AtivaProcesso(arquivo.substr(arquivo.find_last_of(platform::kSeparators) + 1)))
        return true;
    if (platform::GetFileInfo(arquivo))
        return Relata(AbreNaAreaDeTrabalho(platform::WithForwardSlashes(arquivo)));
    return Relata(platform::FolderExists(platform::ParentFolder(arquivo)) ? SystemError::FileNotFound
                                                                          : SystemError::PathNotFound);
}

bool AbreEndereco(std::string_view endereco) {
    return AbreNaAreaDeTrabalho(endereco) == SystemError::None;
}

void MostraErroExecucao(SystemError codigo) {
    ExibeMensagemTexto(kCaixaErro, GetTextoErroExecucao(codigo));
}

std::string GeraNomeArquivoTemporario(std::string_view base) {
    constexpr std::string_view kAlfabeto = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int kSorteados = 3;
    static std::atomic<uint32_t> contador = 0;
    std::random_device sorteio;
    std::string nome(base);
    for (int i = 0; i < kSorteados; ++i)
        nome += kAlfabeto[sorteio() % kAlfabeto.size()];
    return nome + std::to_string(++contador) + ".tmp";
}
