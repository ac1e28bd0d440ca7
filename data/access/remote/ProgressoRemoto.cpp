#include "data/access/remote/ProgressoRemoto.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#include "data/access/Interface.h"
#include "data/access/remote/Parametros.h"
#include "data/access/remote/Transporte.h"

namespace {

// How often a screen that waits for the host is looked after when the host has nothing to tell.
constexpr auto kIntervaloEspera = std::chrono::milliseconds(50);

// What the thread that reads the stream hands to the one that waits, and back.
struct Conversa {
    std::mutex mutex;
    std::condition_variable aviso;
    std::optional<FigurasProgresso> figuras;  // a progress message that awaits its answer
    std::optional<bool> prossegue;            // that answer
    bool fim = false;
    bool recebida = false;
    std::exception_ptr falha;
};

// On its own thread. Each progress message waits for the answer that the waiting thread gives.
void Le(CCFFluxo& fluxo, const std::string& pedido, std::string* resposta, Conversa& conversa) {
    bool aberto = false;
    try {
        aberto = fluxo.Envia(pedido);
        while (aberto && (aberto = fluxo.Recebe(resposta))) {
            std::optional<FigurasProgresso> figuras = LeMensagemProgresso(*resposta);
            if (!figuras)
                break;
            std::unique_lock trava(conversa.mutex);
            conversa.figuras = std::move(figuras);
            conversa.aviso.notify_all();
            conversa.aviso.wait(trava, [&] { return conversa.prossegue.has_value(); });
            const bool prossegue = *std::exchange(conversa.prossegue, std::nullopt);
            trava.unlock();
            aberto = fluxo.Envia(RespostaProgresso(prossegue));
        }
    } catch (...) {
        conversa.falha = std::current_exception();
        aberto = false;
    }
    const std::lock_guard guarda(conversa.mutex);
    conversa.fim = true;
    conversa.recebida = aberto;
    conversa.aviso.notify_all();
}

}  // namespace

std::string PedidoProgresso() {
    CCFEscritorMensagem pedido;
    pedido.Escreve(kMetodoProgresso);
    return std::move(pedido.Bytes());
}

std::string MensagemProgresso(std::string_view etapa, uint64_t feitos, uint64_t total) {
    CCFEscritorMensagem mensagem;
    mensagem.Escreve(kMarcaProgresso);
    mensagem.Escreve(feitos);
    mensagem.Escreve(total);
    EscreveSequencia(mensagem, etapa.data(), etapa.size());
    return std::move(mensagem.Bytes());
}

std::optional<FigurasProgresso> LeMensagemProgresso(std::string_view bytes) {
    if (bytes.size() < sizeof kMarcaProgresso || std::memcmp(bytes.data(), &kMarcaProgresso, sizeof kMarcaProgresso))
        return std::nullopt;
    try {
        CCFLeitorMensagem mensagem(bytes.substr(sizeof kMarcaProgresso));
        FigurasProgresso figuras;
        figuras.feitos = mensagem.Le<uint64_t>();
        figuras.total = mensagem.Le<uint64_t>();
        figuras.etapa = LeSequencia(mensagem);
        mensagem.ExigeFim();
        return figuras;
    } catch (const CCFMensagemInvalida&) {
        // Told as a step without a name: the call goes on, and the host still gets its answer.
        return FigurasProgresso{};
    }
}

std::string RespostaProgresso(bool prossegue) {
    CCFEscritorMensagem resposta;
    resposta.Escreve(kMetodoProgresso);
    resposta.Escreve(static_cast<uint8_t>(prossegue ? 1 : 0));
    return std::move(resposta.Bytes());
}

std::optional<bool> LeRespostaProgresso(std::string_view bytes) {
    if (bytes.size() != sizeof kMetodoProgresso + 1 || std::memcmp(bytes.data(), &kMetodoProgresso, 2) != 0)
        return std::nullopt;
    return bytes.back() != 0;
}

bool TrocaComProgresso(CCFFluxo& fluxo, const std::string& pedido, std::string* resposta, CCFProgresso& progresso) {
    // Nobody to tell: the host hears "go on" at once, on this thread.
    if (&progresso == &ProgressoNenhum()) {
        bool aberto = fluxo.Envia(pedido);
        while (aberto && (aberto = fluxo.Recebe(resposta)) && LeMensagemProgresso(*resposta))
            aberto = fluxo.Envia(RespostaProgresso(true));
        return aberto;
    }
    Conversa conversa;
    std::thread leitura([&] { Le(fluxo, pedido, resposta, conversa); });
    for (std::unique_lock trava(conversa.mutex);;) {
        conversa.aviso.wait_for(trava, kIntervaloEspera, [&] { return conversa.fim || conversa.figuras; });
        if (conversa.figuras) {
            const FigurasProgresso figuras = *std::exchange(conversa.figuras, std::nullopt);
            trava.unlock();
            const bool prossegue = progresso.Avanca(figuras.etapa, figuras.feitos, figuras.total);
            trava.lock();
            conversa.prossegue = prossegue;
            conversa.aviso.notify_all();
        } else if (conversa.fim) {
            break;
        } else {
            trava.unlock();
            progresso.Aguarda();
            trava.lock();
        }
    }
    leitura.join();
    if (conversa.falha)
        std::rethrow_exception(conversa.falha);
    return conversa.recebida;
}
