#include "ui/framework/sistema/Modulos.h"

#include <atomic>
#include <random>

#include "base/text/Mensagens.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "ui/framework/sistema/ProcessManager.h"

namespace {

using platform::SystemError;

SystemError AbreNaAreaDeTrabalho(std::string_view alvo) {
    // The opener would take a leading dash for an option.
    const std::string argumento = (alvo.starts_with('-') ? "./" : "") + std::string(alvo);
    return platform::ErrorOf([&] { platform::StartDetached("xdg-open", {argumento}); });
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
