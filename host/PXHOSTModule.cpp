#include "host/PXHOSTModule.h"

#include <utility>

#include "base/Contencao.h"
#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "data/access/CFAcessoBase.h"
#include "data/access/remote/Transporte.h"
#include "host/ChamadasComProgresso.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "platform/SocketFolder.h"
#include "platform/SystemError.h"

namespace {

constexpr std::chrono::milliseconds kIntervaloMonitor{250};
// The memory that calls have freed goes back to the system once they have been over for a second, and at least every
// half minute in a host that is never that quiet: the C library keeps it otherwise, and a host that serves large
// replies on many threads would grow with every day of trading.
constexpr std::chrono::seconds kCalmaDevolucao{1};
constexpr std::chrono::seconds kEsperaMaximaDevolucao{30};
// A host that is never quiet for a second can free hundreds of MB between two half-minute give-backs, as a shop does
// when its terminals take their tables at once: it gives back at once when it holds this much more than after it last
// did.
constexpr uint64_t kCrescimentoDevolucao = uint64_t{96} << 20;
constexpr HRESULT RPC_S_CANT_CREATE_ENDPOINT = ResultFromSystemError(1720);

// The threads that serve objects share this many allocation arenas. Left to itself the C library gives nearly each
// its own, which holds 64 MB or more of address space and keeps what its thread freed: hundreds of objects would need
// gigabytes that a host under a limit on its address space cannot have.
constexpr int kArenas = 4;
// The stack of each thread that the host's own work starts (the check's, the import's, the library's), where a
// thread's default is 8 MB: fourteen checks at once held some 900 MB of address space for their stacks, and a host
// under a bound on it refused every other client meanwhile. The deepest work measured takes a few tens of kilobytes.
constexpr size_t kPilhaThreads = size_t{2} << 20;

// What the call that this thread serves has taken for its reply before building it.
thread_local size_t t_reservado = 0;

}  // namespace

HRESULT CPXHOSTModule::Executa(bool iniciadoPorCliente, std::string* falha) {
    const ConfiguracaoHost configuracao = LeConfiguracaoHost();
    // Below the least that it needs, a host would keep the installation's lock and serve no one.
    if (std::string falta = FaltaDescritoresHost(configuracao); !falta.empty()) {
        GravaTrace("PXHOST: %s", falta);
        if (falha != nullptr)
            *falha = std::move(falta);
        return ToResult(platform::SystemError::TooManyOpenFiles);
    }
    const std::string pasta = platform::PathInRoot(kPastaHost);
    const platform::SocketFolder criada(pasta);
    platform::File trava(ConcatenaPath(pasta, kTravaHost), platform::OpenMode::OpenOrCreate);
    if (!trava.TryLock())
        return S_FALSE;
    // The lock file tells an administrator which process to end.
    trava.Resize(0);
    trava.WriteAt(0, platform::AsBytes(std::to_string(platform::CurrentProcessId()) + "\n"));

    platform::LimitAllocationArenas(kArenas);
    platform::LimitThreadStacks(kPilhaThreads);
    // Each connection and each stream being served holds a descriptor, and the places need more than the usual 1,024.
    platform::RaiseDescriptorLimit();
    if (iniciadoPorCliente) {
        // It serves every program of the installation, not only the one that started it.
        platform::LiftAddressSpaceLimit();
        m_ociosoDesde = platform::Uptime();
    }
    CCFAcessoServidor::SetDentroDoHost(true);
    m_memoriaRespostas = size_t{configuracao.memoriaRespostasMb} << 20;
    const std::unique_ptr<CCFEscuta> escuta = IniciaEscuta(
        configuracao, [this](CCFFluxo& fluxo) { Atende(fluxo); }, falha);
    if (escuta == nullptr)
        return RPC_S_CANT_CREATE_ENDPOINT;

    // Without its lock file the installation has been removed, or could get a second host. A host whose listener
    // stopped and could not be made again ends, and gives its lock up to one that can listen.
    while (platform::FileExists(trava.Path()) && !(configuracao.escuta.empty() && SuspendeSeOcioso())) {
        if (escuta->Falhou())
            return RPC_S_CANT_CREATE_ENDPOINT;
        platform::Sleep(kIntervaloMonitor);
        DevolveMemoriaSeDevido();
    }
    return S_OK;
}

namespace {

// False once the stream has ended. A request that this process has no memory to hold is dropped, and `*semMemoria`
// says so: it is refused as such, and the stream serves on.
bool RecebePedido(CCFFluxo& fluxo, std::string* pedido, bool* semMemoria) {
    *semMemoria = false;
    try {
        return fluxo.Recebe(pedido);
    } catch (const std::bad_alloc&) {
        pedido->clear();
        pedido->shrink_to_fit();
        *semMemoria = true;
        return true;
    }
}

}  // namespace

void CPXHOSTModule::Atende(CCFFluxo& fluxo) {
    // A client that arrives as the host ends gets no answer, and starts another.
    if (!Trava())
        return;
    try {
        std::string pedido;
        bool semMemoria = false;
        std::unique_ptr<CCFObjetoHost> objeto;
        bool aberto = RecebePedido(fluxo, &pedido, &semMemoria) &&
                      fluxo.Envia(RespostaSemSaidas(semMemoria ? E_OUTOFMEMORY : Cria(pedido, &objeto)));
        CCFMemoriaRespostas::Define(this);
        CCFChamadasComProgresso chamadas(fluxo);
        while (aberto && objeto != nullptr) {
            aberto = RecebePedido(fluxo, &pedido, &semMemoria);
            std::optional<std::string> resposta;
            if (aberto)
                resposta = semMemoria ? RespostaSemSaidas(E_OUTOFMEMORY) : chamadas.Atende(*objeto, pedido);
            // Its call has returned: neither the request nor what the call made of it is held any longer, while the
            // answer waits for a client that may read nothing.
            pedido.clear();
            pedido.shrink_to_fit();
            fluxo.LiberaRecebidas();
            if (resposta)
                aberto = semMemoria ? fluxo.Envia(std::move(*resposta)) : Responde(fluxo, std::move(*resposta));
        }
    } catch (const std::bad_alloc&) {
        // No memory even for a short answer ends that client's stream only.
    }
    CCFMemoriaRespostas::Define(nullptr);
    Libera(std::exchange(t_reservado, 0));
    Destrava();
}

bool CPXHOSTModule::Responde(CCFFluxo& fluxo, std::string resposta) {
    // What the call took beforehand is already counted; only the rest of the reply is weighed here.
    const size_t reservado = std::exchange(t_reservado, 0);
    const size_t tamanho = resposta.size() > reservado ? resposta.size() - reservado : 0;
    bool cabe = false;
    {
        const std::lock_guard guarda(m_mutex);
        cabe = Cabe(tamanho, reservado);
        if (cabe)
            m_bytesRespostas += tamanho;
        else
            m_bytesRespostas -= reservado;
    }
    // Even a refusal waits for its client to read, which one that reads nothing never does: never under the lock.
    if (!cabe)
        return fluxo.Envia(RespostaSemSaidas(RPC_S_SERVER_TOO_BUSY));
    bool enviada = false;
    try {
        enviada = fluxo.Envia(std::move(resposta));
    } catch (...) {
        Libera(reservado + tamanho);
        throw;
    }
    Libera(reservado + tamanho);
    return enviada;
}

bool CPXHOSTModule::Cabe(size_t bytes, size_t proprios) const {
    // Refused while nothing else is on its way, a share larger than the whole allowance would be refused for ever.
    return bytes <= kRespostaPequena || m_bytesRespostas == proprios || m_bytesRespostas + bytes <= m_memoriaRespostas;
}

bool CPXHOSTModule::Reserva(size_t bytes) {
    const std::lock_guard guarda(m_mutex);
    if (!Cabe(bytes, t_reservado))
        return false;
    m_bytesRespostas += bytes;
    t_reservado += bytes;
    return true;
}

void CPXHOSTModule::Libera(size_t bytes) {
    const std::lock_guard guarda(m_mutex);
    m_bytesRespostas -= bytes;
    if (bytes > kRespostaPequena)
        m_liberadaEm = platform::Uptime();
}

HRESULT CPXHOSTModule::Cria(std::string_view bytes, std::unique_ptr<CCFObjetoHost>* objeto) {
    try {
        CCFLeitorMensagem pedido(bytes);
        const std::string_view clsid = LeSequencia(pedido);
        const std::string_view iid = LeSequencia(pedido);
        pedido.ExigeFim();

        const auto classe = std::ranges::find(m_classes, clsid, [](const auto& c) { return c.identidade.clsid; });
        if (classe == m_classes.end())
            return REGDB_E_CLASSNOTREG;
        if (classe->identidade.iid != iid)
            return E_NOINTERFACE;
        return ChamadaProtegida([&] {
            *objeto = std::make_unique<CCFObjetoHost>(*classe, &m_chamadas);
            return S_OK;
        });
    } catch (const CCFMensagemInvalida&) {
        return RPC_X_BAD_STUB_DATA;
    }
}

bool CPXHOSTModule::Trava() {
    const std::lock_guard guarda(m_mutex);
    if (!m_suspenso)
        ++m_objetos;
    return !m_suspenso;
}

void CPXHOSTModule::Destrava() {
    const std::lock_guard guarda(m_mutex);
    m_liberadaEm = platform::Uptime();
    if (--m_objetos == 0)
        m_ociosoDesde = platform::Uptime();
}

bool CPXHOSTModule::SuspendeSeOcioso() {
    const std::lock_guard guarda(m_mutex);
    m_suspenso = m_objetos == 0 && m_ociosoDesde && platform::Uptime() - *m_ociosoDesde >= kTempoOcioso;
    return m_suspenso;
}

void CPXHOSTModule::DevolveMemoriaSeDevido() {
    const std::optional<uint64_t> residente = platform::ResidentMemory(platform::CurrentProcessId());
    {
        const std::lock_guard guarda(m_mutex);
        const std::chrono::milliseconds agora = platform::Uptime();
        const bool cresceu = residente && *residente > m_residenteDevolvida + kCrescimentoDevolucao;
        if (!cresceu && (!m_liberadaEm ||
                         (agora - *m_liberadaEm < kCalmaDevolucao && agora - m_devolvidaEm < kEsperaMaximaDevolucao)))
            return;
        m_liberadaEm.reset();
        m_devolvidaEm = agora;
    }
    platform::ReturnFreedMemory();
    // Only the monitor's thread gives back, and only it reads this.
    m_residenteDevolvida = platform::ResidentMemory(platform::CurrentProcessId()).value_or(0);
}
