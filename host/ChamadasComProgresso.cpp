#include "host/ChamadasComProgresso.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "base/Progresso.h"
#include "data/access/remote/ProgressoRemoto.h"
#include "data/access/remote/RegistroHost.h"
#include "data/access/remote/Transporte.h"
#include "host/CFObjetoHost.h"
#include "platform/Clock.h"

namespace {

constexpr std::chrono::milliseconds kIntervaloProgresso{100};

// A call's progress, told to the client that waits for it on the call's stream. The client's answer is read on a
// thread of its own, so that the work waits for it at most `prazo`; after that the work is stopped, as the client's
// stop would, and frees what it holds. The read left in flight is the stream's only operation until it ends, since
// the stream takes one at a time: the call's reply waits for it, that is for the late answer or the stream's end.
class ProgressoNoFluxo : public CCFProgresso {
public:
    ProgressoNoFluxo(CCFFluxo& fluxo, std::chrono::milliseconds prazo) : m_fluxo(fluxo), m_prazo(prazo) {}
    ~ProgressoNoFluxo() override {
        if (m_leitor.joinable())
            m_leitor.join();
    }

protected:
    void OnAvanca(std::string_view etapa, uint64_t feitos, uint64_t total) override {
        // The stream takes one thread at a time, whichever of the work's threads reports.
        const std::lock_guard guarda(m_mutex);
        const std::chrono::milliseconds agora = platform::Uptime();
        // A new step goes at once, so that each is heard before the work takes it.
        if (m_leitor.joinable() || (m_enviada && agora - *m_enviada < kIntervaloProgresso && etapa == m_etapa))
            return;
        m_enviada = agora;
        m_etapa = etapa;
        const std::optional<std::string> resposta =
            m_fluxo.Envia(MensagemProgresso(etapa, feitos, total)) ? RecebeNoPrazo() : std::nullopt;
        if (!resposta || !LeRespostaProgresso(*resposta).value_or(false))
            Cancela();
    }

private:
    // The next message of the stream; empty when the stream has ended, or when nothing came within the limit, and then
    // the read goes on.
    std::optional<std::string> RecebeNoPrazo() {
        m_lida = false;
        try {
            m_leitor = std::thread([this] { Le(); });
        } catch (const std::system_error&) {
            // Without a thread to spare, the answer is waited for as long as it takes.
            Le();
            return std::move(m_resposta);
        }
        std::unique_lock trava(m_mutexLeitura);
        if (!m_aviso.wait_for(trava, m_prazo, [this] { return m_lida; }))
            return std::nullopt;
        trava.unlock();
        m_leitor.join();
        return std::move(m_resposta);
    }

    void Le() {
        std::string resposta;
        bool recebida = false;
        try {
            recebida = m_fluxo.Recebe(&resposta);
        } catch (const std::bad_alloc&) {
            // No answer is that large: a client that sends such a thing answers out of turn.
        }
        const std::lock_guard guarda(m_mutexLeitura);
        m_resposta = recebida ? std::optional(std::move(resposta)) : std::nullopt;
        m_lida = true;
        m_aviso.notify_all();
    }

    CCFFluxo& m_fluxo;
    const std::chrono::milliseconds m_prazo;
    std::mutex m_mutex;
    std::optional<std::chrono::milliseconds> m_enviada;
    std::string m_etapa;

    std::thread m_leitor;  // joinable while a read is in flight or unjoined
    std::mutex m_mutexLeitura;
    std::condition_variable m_aviso;
    bool m_lida = false;
    std::optional<std::string> m_resposta;
};

}  // namespace

std::optional<std::string> CCFChamadasComProgresso::Atende(CCFObjetoHost& objeto, std::string_view pedido) {
    if (pedido == PedidoProgresso()) {
        m_comProgresso = true;
        return RespostaSemSaidas(S_OK);
    }
    if (LeRespostaProgresso(pedido))
        return std::nullopt;
    if (!m_comProgresso)
        return objeto.Atende(pedido);
    ProgressoNoFluxo progresso(m_fluxo, std::chrono::seconds(LeConfiguracaoHost().esperaProgressoSegundos));
    const CCFEsperaDaThread espera(progresso);
    return objeto.Atende(pedido);
}
