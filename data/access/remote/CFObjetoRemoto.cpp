#include "data/access/remote/CFObjetoRemoto.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "base/text/Mensagens.h"
#include "data/access/remote/Parametros.h"
#include "data/access/remote/ProgressoRemoto.h"
#include "data/access/remote/Transporte.h"
#include "data/files/CFArqBase.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "platform/SocketFolder.h"

namespace Msg {
inline constexpr NumeroMensagem ArquivoDaConexaoInutilizavel = 1050;
inline constexpr NumeroMensagem HostLimitadoPeloCliente = 1110;
}  // namespace Msg

namespace {

using namespace std::chrono_literals;

HRESULT ResultadoDoFim(FimFluxo fim) {
    switch (fim) {
        case FimFluxo::Ocupado: return RPC_S_SERVER_TOO_BUSY;
        case FimFluxo::SemMemoria: return E_OUTOFMEMORY;
        case FimFluxo::Incerto: return RPC_S_CALL_FAILED;
        case FimFluxo::Perdido: break;
    }
    return RPC_S_SERVER_UNAVAILABLE;
}

std::mutex s_mutexCamada;
std::function<std::unique_ptr<CCFFluxo>(std::unique_ptr<CCFFluxo>)> s_camada;

std::unique_ptr<CCFFluxo> AbreFluxoComCamada(const ConfiguracaoHost& configuracao) {
    std::unique_ptr<CCFFluxo> fluxo = AbreFluxo(configuracao);
    const std::lock_guard guarda(s_mutexCamada);
    return s_camada ? s_camada(std::move(fluxo)) : std::move(fluxo);
}

class ObjetoNoFluxo : public CCFObjetoRemoto {
public:
    explicit ObjetoNoFluxo(std::unique_ptr<CCFFluxo> fluxo) : m_fluxo(std::move(fluxo)) {}

    HRESULT Troca(const std::string& pedido, std::string* resposta) override {
        CCFProgresso& progresso = ProgressoDaThread();
        bool respondida = false;
        // Only the plain exchange tells a request that never went; the one with progress may have sent it.
        m_pedidoRetido = false;
        // Once the object has asked for progress, every call may bring it, also when nobody waits.
        if (m_comProgresso == true && &progresso == &ProgressoNenhum()) {
            respondida = TrocaComProgresso(*m_fluxo, pedido, resposta, progresso);
        } else if (&progresso == &ProgressoNenhum() || !ComProgresso()) {
            m_pedidoRetido = !m_fluxo->Envia(pedido);
            respondida = !m_pedidoRetido && m_fluxo->Recebe(resposta);
        } else {
            // What the screen does while it waits may call again; the stream is busy until the reply.
            if (m_emChamada) {
                m_pedidoRetido = true;
                return RPC_S_SERVER_TOO_BUSY;
            }
            // Free again however the call ends, also by a reply too large for this process.
            const EmChamada emChamada(m_emChamada);
            respondida = TrocaComProgresso(*m_fluxo, pedido, resposta, progresso);
        }
        if (!respondida) {
            // A large request that the host refused to make room for never left, on whichever road it went.
            m_pedidoRetido = m_pedidoRetido || m_fluxo->Recusada();
            return ResultadoDoFim(m_fluxo->GetFim());
        }
        // The host drops a service that faulted and answers every later call on its object so: the object is as good
        // as gone, and its holder makes another.
        m_semServico = resposta->size() == sizeof RPC_E_DISCONNECTED &&
                       std::memcmp(resposta->data(), &RPC_E_DISCONNECTED, sizeof RPC_E_DISCONNECTED) == 0;
        return S_OK;
    }
    uint32_t GetNumero() const override { return m_numero; }
    // Once the host has made the object: the question of progress is the object's, and comes after its creation.
    void Criado() { m_comProgresso.reset(); }
    bool Perdido() const override { return m_semServico || m_fluxo->Perdido(); }

protected:
    bool Identifica() const override { return true; }
    // A stream that has ended takes no message: one refused on it never went.
    bool PedidoPodeTerSaido() const override { return !m_pedidoRetido; }

private:
    class EmChamada {
    public:
        explicit EmChamada(bool& marca) : m_marca(marca) { m_marca = true; }
        EmChamada(const EmChamada&) = delete;
        EmChamada& operator=(const EmChamada&) = delete;
        ~EmChamada() { m_marca = false; }

    private:
        bool& m_marca;
    };

    // Asked once, when someone first waits for a call. A host that does not know the question runs the calls as ever.
    bool ComProgresso() {
        if (!m_comProgresso) {
            std::string resposta;
            m_comProgresso = m_fluxo->Envia(PedidoProgresso()) && m_fluxo->Recebe(&resposta) &&
                             resposta.size() == sizeof S_OK && std::memcmp(resposta.data(), &S_OK, sizeof S_OK) == 0;
        }
        return *m_comProgresso;
    }

    static inline std::atomic<uint32_t> s_ultimoNumero = 0;

    const std::unique_ptr<CCFFluxo> m_fluxo;
    const uint32_t m_numero = ++s_ultimoNumero;
    bool m_semServico = false;
    std::optional<bool> m_comProgresso = false;
    bool m_emChamada = false;
    bool m_pedidoRetido = false;
};

// The first message of a stream names the class and the interface; its reply is the result of the creation.
HRESULT Ativa(const ConfiguracaoHost& configuracao, std::string_view clsid, std::string_view iid,
              std::unique_ptr<CCFObjetoRemoto>* objeto) {
    auto novo = std::make_unique<ObjetoNoFluxo>(AbreFluxoComCamada(configuracao));
    CCFEscritorMensagem pedido;
    EscreveSequencia(pedido, clsid.data(), clsid.size());
    EscreveSequencia(pedido, iid.data(), iid.size());
    // An object whose creation was cut off goes with its stream: nothing was made, and the call for which it was made
    // never went.
    if (const HRESULT hr = detalhe::ConcluiPedido(*novo, pedido, [](CCFLeitorMensagem&) {}); Failed(hr))
        return hr == RPC_S_CALL_FAILED ? E_OUTOFMEMORY : hr;
    novo->Criado();
    *objeto = std::move(novo);
    return S_OK;
}

// True while a host holds the installation's lock: running, starting or ending.
bool HaHost(const std::string& pasta) {
    return !platform::FileLock::TryAcquire(ConcatenaPath(pasta, kTravaHost));
}

// Of a crowd of clients that find no host, the one that holds the start lock starts it, and the others wait for its
// socket: a host for each of them would leave a machine busy with hundreds of starts that end at once, and serve none
// in time. A host that finds another one running, or still ending, leaves at once with 0; it is then started again
// until one of them answers. The wait is for another process, so it is on the machine's own clock.
// The host that a client starts serves the whole installation, so it is never started under a bound on address space
// that it could not lift: one that a capped client started would die, or refuse the others' large transfers. Nor under
// a hard limit of descriptors below what a host needs, which it would refuse to start under.
HRESULT IniciaHostEAtiva(const ConfiguracaoHost& configuracao, std::string_view clsid, std::string_view iid,
                         std::unique_ptr<CCFObjetoRemoto>* objeto, std::string* falha) {
    const std::string programa = GetProgramaHost(clsid);
    if (programa.empty())
        return REGDB_E_CLASSNOTREG;
    if (const std::optional<uint64_t> limite = platform::AddressSpaceHardLimit()) {
        GravaTrace("Servidor de dados não iniciado: espaço de endereçamento limitado a %s bytes", std::to_string(*limite));
        if (falha != nullptr)
            *falha = PreencheMensagem(LeTextoMensagem(Msg::HostLimitadoPeloCliente), std::to_string(*limite >> 20));
        return CO_E_SERVER_EXEC_FAILURE;
    }
    if (std::string falta = FaltaDescritoresHost(configuracao); !falta.empty()) {
        GravaTrace("Servidor de dados não iniciado: %s", falta);
        if (falha != nullptr)
            *falha = std::move(falta);
        return CO_E_SERVER_EXEC_FAILURE;
    }

    const std::string pasta = platform::PathInRoot(kPastaHost);
    const platform::SocketFolder criada(pasta);
    std::optional<platform::FileLock> partida;
    std::optional<platform::Process> host;
    const auto limite = std::chrono::steady_clock::now() + 30s;
    for (auto pausa = 5ms; std::chrono::steady_clock::now() < limite; pausa = std::min(pausa + 5ms, 100ms)) {
        if (const std::optional<int> saida = host ? host->TryWait() : std::nullopt) {
            if (*saida != 0)
                break;
            host.reset();
        }
        if (!host) {
            partida.reset();
            partida = platform::FileLock::TryAcquire(ConcatenaPath(pasta, kPartidaHost));
            if (partida && !HaHost(pasta))
                host.emplace(programa, std::vector{std::string(kArgumentoIniciadoPorCliente)},
                             platform::ProcessOptions{.folder = "/", .detached = true});
        }
        std::this_thread::sleep_for(pausa);
        if (const HRESULT hr = Ativa(configuracao, clsid, iid, objeto); hr != RPC_S_SERVER_UNAVAILABLE)
            return hr;
    }
    return CO_E_SERVER_EXEC_FAILURE;
}

HRESULT Cria(std::string_view clsid, std::string_view iid, std::unique_ptr<CCFObjetoRemoto>* objeto,
             std::string* falha) {
    try {
        const ConfiguracaoHost configuracao = LeConfiguracaoHost();
        const HRESULT hr = Ativa(configuracao, clsid, iid, objeto);
        if (hr != RPC_S_SERVER_UNAVAILABLE || !configuracao.servidor.empty())
            return hr;
        return IniciaHostEAtiva(configuracao, clsid, iid, objeto, falha);
    } catch (const platform::FileError& erro) {
        GravaTrace("%s", erro.what());
        if (falha != nullptr)
            *falha = PreencheMensagem(LeTextoMensagem(Msg::ArquivoDaConexaoInutilizavel), erro.Path(),
                                      TextoDaFalhaDeArquivo(erro.Result()));
        return erro.Result();
    }
}

}  // namespace

CCFIdentidadeChamadas::CCFIdentidadeChamadas()
    : chave([] {
          // Another client that guessed it would be given this one's answers.
          std::random_device aleatorio;
          ChaveCliente chave{};
          for (uint8_t& byte : chave)
              byte = static_cast<uint8_t>(aleatorio());
          return chave;
      }()) {}

void SetCamadaFluxos(std::function<std::unique_ptr<CCFFluxo>(std::unique_ptr<CCFFluxo>)> camada) {
    const std::lock_guard guarda(s_mutexCamada);
    s_camada = std::move(camada);
}

HRESULT CFCoCreateInstance(std::string_view clsid, std::string_view iid, std::unique_ptr<CCFObjetoRemoto>* objeto,
                           std::string* falha) {
    GravaTrace("Início CFCoCreateInstance");
    GravaTrace("Chamada CoCreateInstanceEx CFCoCreateInstance");
    const HRESULT hr = Cria(clsid, iid, objeto, falha);
    GravaTrace("Retorno CoCreateInstanceEx CFCoCreateInstance: %d", hr);
    if (Succeeded(hr))
        GravaTrace("Interface instanciada CFCoCreateInstance: %d", (*objeto)->GetNumero());
    GravaTrace("Retorno CFCoCreateInstance: %d", hr);
    return hr;
}
