#include "host/ChamadasComProgresso.h"

#include <chrono>
#include <mutex>
#include <string>

#include "base/Progresso.h"
#include "data/access/remote/ProgressoRemoto.h"
#include "data/access/remote/Transporte.h"
#include "host/CFObjetoHost.h"
#include "platform/Clock.h"

namespace {

constexpr std::chrono::milliseconds kIntervaloProgresso{100};

// A call's progress, told to the client that waits for it on the call's stream.
class ProgressoNoFluxo : public CCFProgresso {
public:
    explicit ProgressoNoFluxo(CCFFluxo& fluxo) : m_fluxo(fluxo) {}

protected:
    void OnAvanca(std::string_view etapa, uint64_t feitos, uint64_t total) override {
        // The stream takes one thread at a time, whichever of the work's threads reports.
        const std::lock_guard guarda(m_mutex);
        const std::chrono::milliseconds agora = platform::Uptime();
        // A new step goes at once, so that each is heard before the work takes it.
        if (m_enviada && agora - *m_enviada < kIntervaloProgresso && etapa == m_etapa)
            return;
        m_enviada = agora;
        m_etapa = etapa;
        std::string resposta;
        if (!m_fluxo.Envia(MensagemProgresso(etapa, feitos, total)) || !m_fluxo.Recebe(&resposta) ||
            !LeRespostaProgresso(resposta).value_or(false))
            Cancela();
    }

private:
    CCFFluxo& m_fluxo;
    std::mutex m_mutex;
    std::optional<std::chrono::milliseconds> m_enviada;
    std::string m_etapa;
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
    ProgressoNoFluxo progresso(m_fluxo);
    const CCFEsperaDaThread espera(progresso);
    return objeto.Atende(pedido);
}
