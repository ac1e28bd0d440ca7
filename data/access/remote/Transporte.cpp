#include "data/access/remote/Transporte.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include <grpc/support/log.h>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/resource_quota.h>
#include <grpcpp/server_posix.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>

#include "base/ResultadosConexao.h"
#include "base/Trace.h"
#include "base/text/Mensagens.h"
#include "data/access/Interface.h"
#include "data/access/remote/ProgressoRemoto.h"
#include "data/records/Transmissao.h"
#include "platform/Descriptors.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "platform/SocketFolder.h"
#include "platform/Thread.h"
#include "platform/UnixListener.h"

namespace Msg {
inline constexpr NumeroMensagem HostSemDescritores = 1244;
}  // namespace Msg

namespace {

constexpr const char* kMetodoObjeto = "/zqecf.PXHOST/Objeto";
// How the library tells that its TCP listener failed an accept, after which it accepts no more on it.
constexpr const char* kAceiteFalhou = "Failed accept4";
// The status of a stream that the host refuses because it serves as many as it may.
constexpr const char* kHostOcupado = "PXHOST busy";
// How the library tells a stream that the other end's library ended for want of memory.
constexpr std::string_view kFimPeloHost = "Received RST_STREAM";

// Twice the largest message: one can arrive whole while others are on their way. A host under a bound on its address
// space gives them at most half of what it has left once started: beyond it the library ends streams at random, also
// those whose request has arrived whole and whose call runs, so the host's own share below refuses first.
constexpr size_t kMemoriaConexoes = 2 * kMaiorMensagem;
// What the requests that have arrived may hold in the host itself: each counts twice, for what the library and the
// host hold of it as it arrives and for the host's copy and what its call decodes of that. A host under a bound on its
// address space gives them at most a quarter of what it has left once started: the last quarter is for its threads,
// its replies, and what arrives beyond the library's share before the library ends streams.
constexpr size_t kMemoriaPedidos = 2 * kMemoriaConexoes;
constexpr size_t kCopiasPedido = 2;
// A request of kMensagemPequena or less always fits, so that a crowd of large ones leaves every object its ordinary
// calls; and a large one fits while no other large one is held, so that a share below the largest message slows its
// writes but never refuses one for ever. A large one that its client announces waits its turn for that room, first come
// first served, for at most this long, and then must arrive within the second time, or its stream is ended: the room
// that it holds meanwhile keeps every other large one waiting.
constexpr auto kEsperaAdmissao = std::chrono::seconds(60);
constexpr auto kEsperaAdmitido = std::chrono::seconds(120);
// Under such a bound, a new object is refused while less than this is left: the library ends the process where it
// cannot map what it needs, so the host stops taking objects well before that.
constexpr uint64_t kReservaEnderecos = uint64_t{192} << 20;
// What a client's connection may always hold, however short of memory its process is.
constexpr uint64_t kMemoriaMinima = uint64_t{1} << 20;

// A client's threads are few, and only the library's wait on what arrives.
constexpr int kArenasCliente = 1;

// A dead process closes its socket at once; the pings are for a machine or a cable that has gone. An idle client reads
// its socket only every five seconds, so the answer to a ping is given longer than that.
constexpr int kIntervaloPingMs = 5'000;
constexpr int kEsperaPingMs = 15'000;
constexpr int kEsperaConexaoMs = 5'000;

// A refusal that its peer has not taken within this time is cancelled, and so is one beyond that many on their way:
// a peer that reads nothing would otherwise keep them all.
constexpr auto kEsperaRecusa = std::chrono::seconds(2);
constexpr size_t kRecusasPendentes = 256;
constexpr size_t kRecusasVigiadas = 16;
constexpr auto kIntervaloRecusas = std::chrono::milliseconds(10);
// A stream of a connection that the host has ended is let go once the library has had this long to end it with its
// connection: let go before, each would cost the library's one thread of that connection a cancelling of its own.
constexpr auto kEsperaDescartada = std::chrono::seconds(30);

// When descriptors run short, the host ends the local connection that has held no stream for the longest, so that an
// idle crowd keeps no client out; but none that has been idle for less than this, since a client opens its stream as
// soon as it has connected.
constexpr auto kOciosaMinima = std::chrono::milliseconds(500);
// The library closes a TCP connection that the host has hung up within about this long, but now and then keeps one for
// good whose peer went while it was being taken.
constexpr auto kEsperaFechamento = std::chrono::seconds(2);
// The names of TCP connections that the host keeps, what each has shown and when its streams ended, beyond those of the
// connections that it saw last, before it looks which are gone.
constexpr size_t kNomesTcp = 4096;
// A new stream is refused while fewer descriptors than this are left: the library ends the process where it cannot have
// one for itself, and each serving thread that waits for its stream takes one, besides the files that the services
// open.
constexpr int kReservaDescritores = 32;
// A new connection waits while fewer than the streams' reserve, two for each stream that it may open and two more for
// each stream being served are left, so that a connection let in finds room for its streams, where a crowd of idle
// connections let in up to the streams' own reserve had the next client's stream refused as busy.
constexpr int kReservaConexao = kReservaDescritores + 2 * kFluxosPorConexao;
constexpr auto kEsperaDescritores = std::chrono::milliseconds(10);
// The local connections that may wait beside the listener for room, each holding a descriptor meanwhile; beyond them,
// the newest of the process that holds and asks for the most is refused.
constexpr size_t kConexoesEsperando = 4;
// The silent streams that may be ending at once to make room for the host's reserve.
constexpr size_t kDespejadosEmCurso = kFluxosPorConexao;
// The last descriptors below the limit, which no file of the host's own work takes: the library's own, an accept of
// the listeners, and a listener made again. The files take all the rest, as far as they need, before the peers'
// streams and connections, which keep kReservaDescritores and kReservaConexao free and give way to the files.
constexpr int kReservaHost = 16;
static_assert(kReservaHost < kReservaDescritores && kReservaDescritores < kReservaConexao);
// What the host holds once it listens on its socket, its lock and the library's own among them (10 here), and what a
// TCP listener adds: its sockets (2 here) and the last descriptors that it holds while it listens. With a few to spare,
// for a library that takes more from one build to the next.
constexpr int kDescritoresProprios = 16;
constexpr int kDescritoresEscutaTcp = kReservaHost + 4;
// How often the host looks at its reserve of descriptors and at its TCP listener, and how long a connection may wait
// in that listener's queue: an accept that works takes it in microseconds.
constexpr auto kIntervaloVigia = std::chrono::milliseconds(100);
constexpr auto kEsperaEscuta = std::chrono::seconds(1);
// An old TCP server that serves nothing stops at once; whatever its shutdown still waits for after this is cancelled.
constexpr auto kEsperaAposentadoria = std::chrono::seconds(1);
// The old TCP servers that may be left at once serving no stream, only the connections that they took, each with a
// thread and descriptors of its own: a listener is made again only while fewer are left, so that a peer whose
// connections come back as fast as they are ended spends no more of the host however often that is.
constexpr size_t kServidoresAntigos = 4;
// Set when the library tells that an accept failed for want of descriptors or memory: its listener has stopped.
std::atomic<bool> s_aceiteFalhou = false;

// The stack of a thread that serves a stream. The deepest call measured, a registers file through the host, takes
// about 30 KB; this leaves room for thirty times that.
constexpr size_t kPilhaAtendimento = size_t{1} << 20;

constexpr std::pair<const char*, int> kArgumentosComuns[] = {
    {GRPC_ARG_MAX_RECEIVE_MESSAGE_LENGTH, kMaiorMensagem},
    {GRPC_ARG_KEEPALIVE_TIMEOUT_MS, kEsperaPingMs},
    {GRPC_ARG_HTTP2_MAX_PINGS_WITHOUT_DATA, 0},
    {GRPC_ARG_HTTP2_MAX_PING_STRIKES, 0},
    {GRPC_ARG_HTTP2_BDP_PROBE, 0},
    {GRPC_ARG_HTTP2_STREAM_LOOKAHEAD_BYTES, 4 << 20},
};

// Left to itself the library starts and stops its threads with every first and last channel, and logs to the terminal.
void IniciaBiblioteca() {
    [[maybe_unused]] static const bool iniciada = [] {
        gpr_set_log_function([](gpr_log_func_args* linha) {
            // A listener that the host itself stops fails its accept with EINVAL; any other failure is a shortage.
            const std::string_view texto = linha->message;
            static const std::string parada = std::string(kAceiteFalhou) + ": " + std::strerror(EINVAL);
            if (texto.starts_with(kAceiteFalhou) && !texto.starts_with(parada))
                s_aceiteFalhou = true;
            GravaTrace("gRPC: %s", linha->message);
        });
        grpc_init();
        return true;
    }();
}

// The next event of a queue; false once it has been shut down and drained. The library's wait needs a descriptor of
// its own, and one that finds none returns as though its time were up, with no event: the operation that it waits for
// is still in flight, and is waited for again once a descriptor is free, where taking it as ended had its stream
// destroyed under it.
bool Proximo(grpc::CompletionQueue& fila, void** marca, bool* sucesso) {
    for (;;) {
        *marca = nullptr;
        if (!fila.Next(marca, sucesso))
            return false;
        if (*marca != nullptr)
            return true;
        std::this_thread::sleep_for(kEsperaDescritores);
    }
}

// With no authority of ours the library would judge the other end by the system's, or by none.
std::string LeAutoridade(const ConfiguracaoHost& configuracao) {
    std::string autoridade = platform::ReadFile(configuracao.autoridade);
    if (autoridade.empty())
        throw platform::FileError(platform::SystemError::EndOfFile, configuracao.autoridade, "arquivo vazio");
    return autoridade;
}

// The library reads a client's connections only while one of its threads waits on a queue of the library. An idle
// program has none waiting, only a poll every five seconds that takes one event at a time: too few for the pings of
// several idle connections, which both ends then give up, and a host whose clients have all gone ends. This thread
// waits for ever, so that every connection is read as its data arrive.
class Leitura {
public:
    // The TLS library is started first, so that its own clean-up at exit comes after this thread has ended and what
    // it kept for the thread is given back.
    Leitura()
        : m_iniciada(OPENSSL_init_ssl(0, nullptr)), m_thread([this] {
              void* marca = nullptr;
              bool sucesso = false;
              while (Proximo(m_fila, &marca, &sucesso)) {
              }
          }) {
        // The library's threads that wait for events and timers live as long as some channel does: a program whose
        // last channel goes would start them again with its next one, and a start that finds no memory, in a program
        // short of it, leaves the next end of them waiting for ever for a thread that never ran. A channel that is
        // never used keeps them for the whole program; it is never destroyed, so that the program's exit does not wait
        // for them either.
        [[maybe_unused]] static const auto* const motor = new std::shared_ptr<grpc::Channel>(
            grpc::CreateChannel("unix:/dev/null", grpc::InsecureChannelCredentials()));
    }

    ~Leitura() {
        m_fila.Shutdown();
        m_thread.join();
    }

private:
    int m_iniciada;
    grpc::CompletionQueue m_fila;
    std::thread m_thread;
};

void MantemLeitura() {
    [[maybe_unused]] static Leitura leitura;
}

// A reply arrives on whichever thread waits on the library at that moment, and left to itself the C library gives nearly
// every thread an allocation arena of its own, each of which takes 64 MB of address space at once when it starts or
// grows. Under a bound on its address space, that takes the room that the connection's memory counted on, and the
// library, which does not check what it allocates for a message arriving, ends the process where an allocation fails.
// With one arena the address space grows by what the program holds. Set before the library starts its threads; the C
// library takes it only while the program has made few arenas of its own.
void LimitaArenasCliente() {
    [[maybe_unused]] static const bool limitadas = [] {
        platform::LimitAllocationArenas(kArenasCliente);
        return true;
    }();
}

// The question that goes before a large message, and its answer (kMetodoAdmissao).
std::string MensagemAdmissao(uint64_t tamanho) {
    CCFEscritorMensagem mensagem;
    mensagem.Escreve(kMetodoAdmissao);
    mensagem.Escreve(tamanho);
    return std::move(mensagem.Bytes());
}

std::optional<uint64_t> LeMensagemAdmissao(std::string_view bytes) {
    if (bytes.size() != sizeof kMetodoAdmissao + sizeof(uint64_t) ||
        std::memcmp(bytes.data(), &kMetodoAdmissao, sizeof kMetodoAdmissao) != 0)
        return std::nullopt;
    uint64_t tamanho = 0;
    std::memcpy(&tamanho, bytes.data() + sizeof kMetodoAdmissao, sizeof tamanho);
    return tamanho;
}

std::string RespostaAdmissao(HRESULT hr) {
    CCFEscritorMensagem resposta;
    resposta.Escreve(hr);
    return std::move(resposta.Bytes());
}

std::optional<HRESULT> LeRespostaAdmissao(std::string_view bytes) {
    HRESULT hr = S_OK;
    if (bytes.size() != sizeof hr)
        return std::nullopt;
    std::memcpy(&hr, bytes.data(), sizeof hr);
    return hr;
}

// For a host that could not serve one client under `limite` descriptors, and needs `minimo`.
std::string TextoFaltaDescritores(int limite, int minimo) {
    return PreencheMensagem(LeTextoMensagem(Msg::HostSemDescritores), std::to_string(limite), std::to_string(minimo));
}

std::string EnderecoLocal(const platform::SocketFolder& pasta) {
    return "unix:" + pasta.Address(kSocketHost);
}

// The library takes what a message arrives in from the connection's memory quota, and gives it back within a context of
// its own: a piece whose last reference goes on a thread of ours, which has none, ends the process while the quota is
// short and waits for memory to be given back. A byte buffer's end makes that context, so every piece goes through one.
void Devolve(grpc::Slice* fatias, size_t quantidade) {
    const grpc::ByteBuffer ultimas(fatias, quantidade);
    for (size_t i = 0; i < quantidade; ++i)
        fatias[i] = grpc::Slice();
}

// The pieces of a message that are not copied yet, given back also when the copy throws.
struct Pedacos {
    std::vector<grpc::Slice> fatias;
    ~Pedacos() {
        if (!fatias.empty())
            Devolve(fatias.data(), fatias.size());
    }
};

// Each stream has a queue of its own and one operation in flight, which makes the asynchronous interface a blocking one
// without a hand-over between threads.
class Fila {
public:
    ~Fila() { Drena(); }

    // Takes the events of every operation still in flight; once done, the queue takes no more. The library finishes
    // each event through the object that made it (the stream's operations, its context's own), so the owner of the
    // queue drains it while those still live: drained after them, an event left in it named an object already gone,
    // and the process ended.
    void Drena() {
        if (std::exchange(m_drenada, true))
            return;
        m_fila.Shutdown();
        for (void* marca = nullptr; Proximo(m_fila, &marca, &m_sucesso);) {
        }
    }

    grpc::CompletionQueue* Get() { return &m_fila; }

    bool Espera() {
        void* marca = nullptr;
        return Proximo(m_fila, &marca, &m_sucesso) && m_sucesso;
    }

    // True once the operation in flight has ended; never waits.
    bool Terminou() {
        void* marca = nullptr;
        return m_fila.AsyncNext(&marca, &m_sucesso, std::chrono::system_clock::now()) ==
               grpc::CompletionQueue::GOT_EVENT;
    }

    // As Espera, but an operation still in flight at `prazo` is cancelled, and is false once it has ended.
    bool Espera(std::optional<std::chrono::system_clock::time_point> prazo, const std::function<void()>& cancela) {
        void* marca = nullptr;
        if (!prazo)
            return Espera();
        // A wait that found no descriptor returns early, with no event.
        for (;;) {
            if (m_fila.AsyncNext(&marca, &m_sucesso, *prazo) == grpc::CompletionQueue::GOT_EVENT)
                return m_sucesso;
            if (std::chrono::system_clock::now() >= *prazo)
                break;
            std::this_thread::sleep_for(kEsperaDescritores);
        }
        cancela();
        Espera();
        return false;
    }

    // The slice takes the text over, so that a large message is held once and not twice while it goes.
    template <class Stream>
    bool Envia(Stream& stream, std::string mensagem) {
        auto* dono = new std::string(std::move(mensagem));
        const grpc::Slice fatia(
            dono->data(), dono->size(), [](void* texto) { delete static_cast<std::string*>(texto); }, dono);
        stream.Write(grpc::ByteBuffer(&fatia, 1), this);
        return Espera();
    }

    // Each piece is given back to the library as soon as it has been copied, so that a large message is held about
    // once. A message that has not arrived at `prazo` never will: `cancela` ends the stream. `admite` learns the size
    // of a message that has arrived before it is copied, and may throw. Throws std::bad_alloc when it does not fit; the
    // stream can still be used, and the message is given back whole.
    template <class Stream>
    bool Recebe(Stream& stream, std::string* mensagem,
                std::optional<std::chrono::system_clock::time_point> prazo = std::nullopt,
                const std::function<void()>& cancela = {}, const std::function<void(size_t)>& admite = {}) {
        grpc::ByteBuffer recebido;
        stream.Read(&recebido, this);
        Pedacos pedacos;
        if (!Espera(prazo, cancela) || !recebido.Dump(&pedacos.fatias).ok())
            return false;
        const size_t tamanho = recebido.Length();
        recebido.Clear();
        if (admite)
            admite(tamanho);
        mensagem->clear();
        mensagem->shrink_to_fit();
        mensagem->reserve(tamanho);
        for (grpc::Slice& fatia : pedacos.fatias) {
            mensagem->append(reinterpret_cast<const char*>(fatia.begin()), fatia.size());
            Devolve(&fatia, 1);
        }
        pedacos.fatias.clear();
        return true;
    }

private:
    grpc::CompletionQueue m_fila;
    bool m_sucesso = false;
    bool m_drenada = false;
};

class FluxoCliente : public CCFFluxo {
public:
    explicit FluxoCliente(const ConfiguracaoHost& configuracao) : m_canal(AbreCanal(configuracao)) {
        m_stream = grpc::GenericStub(m_canal).PrepareCall(&m_contexto, kMetodoObjeto, m_fila.Get());
        m_stream->StartCall(&m_fila);
        m_aberto = m_fila.Espera();
    }

    ~FluxoCliente() override {
        m_contexto.TryCancel();
        Termina();
        m_fila.Drena();
    }

    // The answer to a progress message goes while its request is in the host, and leaves it there: its call runs.
    bool Envia(std::string mensagem) override {
        m_recusa.reset();
        if (mensagem.size() > kMensagemPequena && !Admitida(mensagem.size())) {
            m_pedidoEnviado = false;
            return false;
        }
        const bool enviada = m_aberto && m_fila.Envia(*m_stream, std::move(mensagem));
        if (!std::exchange(m_emProgresso, false))
            m_pedidoEnviado = enviada;
        return Continua(enviada);
    }
    // A progress message comes while the request's call runs; only its reply ends the request's stay in the host.
    bool Recebe(std::string* mensagem) override {
        LimitaMemoria();
        const bool recebida = m_aberto && m_fila.Recebe(*m_stream, mensagem);
        if (recebida) {
            m_emProgresso = LeMensagemProgresso(*mensagem).has_value();
            if (!m_emProgresso)
                m_pedidoEnviado = false;
        }
        return Continua(recebida);
    }

    // A stream lives on one connection, and the channel leaves the ready state as soon as that one has closed.
    bool Perdido() const override { return !m_aberto || m_canal->GetState(false) != GRPC_CHANNEL_READY; }

    // A host that refuses the stream says so in its status; a message that one end could not hold ends it with the
    // same code and no word of ours. The host's library may end a stream for want of memory while its call runs, once
    // the request has arrived: so a request that went whole, and whose stream the host's library then ended, may have
    // been done.
    FimFluxo GetFim() const override {
        if (m_recusa)
            return *m_recusa;
        if (m_status.error_code() != grpc::StatusCode::RESOURCE_EXHAUSTED)
            return FimFluxo::Perdido;
        if (m_status.error_message() == kHostOcupado)
            return FimFluxo::Ocupado;
        return m_pedidoEnviado && m_status.error_message().starts_with(kFimPeloHost) ? FimFluxo::Incerto
                                                                                     : FimFluxo::SemMemoria;
    }

    bool Recusada() const override { return m_recusa.has_value(); }

private:
    // Asks the host for room for a large message before sending it, and waits for it. False when the stream has ended
    // or the host refused, which m_recusa then tells. A host that does not know the question is sent its messages
    // without it from then on.
    bool Admitida(size_t tamanho) {
        if (!m_aberto || !m_admissao)
            return true;
        std::string resposta;
        if (!Continua(m_fila.Envia(*m_stream, MensagemAdmissao(tamanho))))
            return false;
        LimitaMemoria();
        if (!Continua(m_fila.Recebe(*m_stream, &resposta)))
            return false;
        switch (LeRespostaAdmissao(resposta).value_or(RPC_S_PROCNUM_OUT_OF_RANGE)) {
            case S_OK: return true;
            case RPC_S_SERVER_TOO_BUSY: m_recusa = FimFluxo::Ocupado; return false;
            case E_OUTOFMEMORY: m_recusa = FimFluxo::SemMemoria; return false;
            default: m_admissao = false; return true;
        }
    }

    std::shared_ptr<grpc::Channel> AbreCanal(const ConfiguracaoHost& configuracao) {
        grpc::ChannelArguments argumentos;
        for (const auto& [nome, valor] : kArgumentosComuns)
            argumentos.SetInt(nome, valor);
        argumentos.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, kIntervaloPingMs);
        argumentos.SetInt(GRPC_ARG_MIN_RECONNECT_BACKOFF_MS, kEsperaConexaoMs);
        // A connection of its own: a shared one would remember that the last host died, and wait before trying again.
        argumentos.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
        argumentos.SetInt(GRPC_ARG_ENABLE_RETRIES, 0);
        argumentos.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
        LimitaMemoria();
        argumentos.SetResourceQuota(m_cota);

        if (configuracao.servidor.empty()) {
            m_pasta.emplace(platform::PathInRoot(kPastaHost));
            return grpc::CreateCustomChannel(EnderecoLocal(*m_pasta), grpc::InsecureChannelCredentials(), argumentos);
        }
        const grpc::SslCredentialsOptions tls{.pem_root_certs = LeAutoridade(configuracao),
                                              .pem_private_key = platform::ReadFile(configuracao.chave),
                                              .pem_cert_chain = platform::ReadFile(configuracao.certificado)};
        return grpc::CreateCustomChannel(configuracao.servidor, grpc::SslCredentials(tls), argumentos);
    }

    // Left to itself, the library ends the process when a reply does not fit in it. With a bound, it ends that stream
    // instead. Half of what is left lets the copy of a reply that it has received fit as well.
    void LimitaMemoria() {
        if (const std::optional<uint64_t> livre = platform::AddressSpaceLeft())
            m_cota.Resize(std::max<uint64_t>(*livre / 2, kMemoriaMinima));
    }

    // Once the stream has failed, its status tells why.
    bool Continua(bool sucesso) {
        if (!sucesso && m_aberto) {
            m_aberto = false;
            Termina();
        }
        return sucesso;
    }

    void Termina() {
        if (std::exchange(m_terminado, true))
            return;
        m_stream->Finish(&m_status, &m_fila);
        m_fila.Espera();
    }

    grpc::ResourceQuota m_cota;
    std::optional<platform::SocketFolder> m_pasta;
    std::shared_ptr<grpc::Channel> m_canal;
    Fila m_fila;
    grpc::ClientContext m_contexto;
    std::unique_ptr<grpc::GenericClientAsyncReaderWriter> m_stream;
    bool m_aberto = false;
    bool m_terminado = false;
    // Between a request that went whole and its reply.
    bool m_pedidoEnviado = false;
    // From a progress message until its answer has been sent.
    bool m_emProgresso = false;
    // Until a host of an older build answers the question as a call that it does not know.
    bool m_admissao = true;
    // Why the host would not take the last message given to Envia, which did not go.
    std::optional<FimFluxo> m_recusa;
    grpc::Status m_status;
};

// What the requests that have arrived hold in the host, from their arrival until the host has done with them, and what
// the large ones that their clients announced hold before they arrive. For any thread.
class MemoriaPedidos {
public:
    // `sozinho` is the most that one request may hold even alone.
    void Define(size_t limite, size_t sozinho) {
        const std::lock_guard guarda(m_mutex);
        m_limite = limite;
        m_sozinho = sozinho;
    }

    // Whether a request that holds that much can ever be taken.
    bool CabeSozinho(size_t bytes) {
        const std::lock_guard guarda(m_mutex);
        return bytes <= m_sozinho;
    }

    // `grande` for a request above kMensagemPequena. A large one that arrives unannounced goes only where the
    // announced ones leave it room, and never ahead of one that waits.
    bool Reserva(size_t bytes, bool grande) {
        const std::lock_guard guarda(m_mutex);
        if (grande && (!m_vez.empty() || !Cabe(bytes)))
            return false;
        m_bytes += bytes;
        m_grandes += grande;
        return true;
    }

    // For a large request that is still to come: waits until it fits as one that has arrived would, first come first
    // served, for at most `espera`, and then holds it as Reserva does. False when it did not fit in that time, or the
    // host is ending.
    bool Admite(size_t bytes, std::chrono::steady_clock::duration espera) {
        std::unique_lock trava(m_mutex);
        const uint64_t vez = ++m_ultimaVez;
        m_vez.push_back(vez);
        const bool admitido =
            m_aviso.wait_for(trava, espera, [&] { return m_fim || (m_vez.front() == vez && Cabe(bytes)); }) && !m_fim;
        m_vez.erase(std::ranges::find(m_vez, vez));
        if (admitido) {
            m_bytes += bytes;
            ++m_grandes;
        }
        trava.unlock();
        // The next in line may fit beside it, and fits once this one has given its turn up.
        m_aviso.notify_all();
        return admitido;
    }

    void Libera(size_t bytes, size_t grandes) {
        {
            const std::lock_guard guarda(m_mutex);
            m_bytes -= bytes;
            m_grandes -= grandes;
        }
        if (grandes > 0)
            m_aviso.notify_all();
    }

    // No request waits any longer.
    void Encerra() {
        {
            const std::lock_guard guarda(m_mutex);
            m_fim = true;
        }
        m_aviso.notify_all();
    }

private:
    // Under the lock.
    bool Cabe(size_t bytes) const { return bytes <= m_sozinho && (m_grandes == 0 || m_bytes + bytes <= m_limite); }

    std::mutex m_mutex;
    std::condition_variable m_aviso;
    size_t m_limite = kMemoriaPedidos;
    size_t m_sozinho = kCopiasPedido * kMaiorMensagem;
    size_t m_bytes = 0;
    size_t m_grandes = 0;
    // The announced requests that wait, in their order.
    std::list<uint64_t> m_vez;
    uint64_t m_ultimaVez = 0;
    bool m_fim = false;
};

// What one server of the library still serves: the streams that came on its connections, from their arrival until
// they have gone, whether served, refused or let go. A server that is retired takes no more, so that its shutdown,
// which waits for each of them, never comes while one is served. For any thread.
class FluxosDoServidor {
public:
    // False once the server is retired.
    bool Entra() {
        const std::lock_guard guarda(m_mutex);
        m_fluxos += !m_aposentado;
        return !m_aposentado;
    }
    void Sai() {
        const std::lock_guard guarda(m_mutex);
        --m_fluxos;
    }
    bool Nenhum() {
        const std::lock_guard guarda(m_mutex);
        return m_fluxos == 0;
    }
    // True, and the server takes no more, when it serves none.
    bool Aposenta() {
        const std::lock_guard guarda(m_mutex);
        m_aposentado = m_fluxos == 0;
        return m_aposentado;
    }

private:
    std::mutex m_mutex;
    size_t m_fluxos = 0;
    bool m_aposentado = false;
};

class FluxoServidor : public CCFFluxo {
public:
    explicit FluxoServidor(MemoriaPedidos& memoria) : m_memoria(memoria) {}
    // The context keeps an operation of its own in flight until its call has ended, which a silent stream given up or
    // a refusal that its peer never read may not have: the call ends here, and its queue is drained while the stream
    // and the context that its events name still live.
    ~FluxoServidor() override {
        if (m_contexto.c_call() != nullptr)
            m_contexto.TryCancel();
        m_fila.Drena();
        LiberaRecebidas();
    }

    // False when the server has been shut down. The stream's first message is awaited for at most `espera`.
    bool Aceita(grpc::AsyncGenericService& servico, grpc::ServerCompletionQueue& chegadas,
                std::chrono::seconds espera) {
        servico.RequestCall(&m_contexto, &m_stream, m_fila.Get(), &chegadas, this);
        void* marca = nullptr;
        bool chegou = false;
        if (!Proximo(chegadas, &marca, &chegou) || !chegou)
            return false;
        m_prazo = std::chrono::system_clock::now() + espera;
        return true;
    }

    // Counts the stream among what its server serves until it has gone; false when that server is retired.
    bool Conta(FluxosDoServidor& servidor) {
        if (!servidor.Entra())
            return false;
        m_contagem.servidor = &servidor;
        return true;
    }

    // Which connection the stream came on: no two that are open at once have the same.
    std::string Conexao() const { return m_contexto.peer(); }

    // The certificate that the peer showed, by the digest of its text (or the text, should the digest fail); empty on a
    // connection without one.
    std::string Certificado() const {
        const std::shared_ptr<const grpc::AuthContext> autenticacao = m_contexto.auth_context();
        if (autenticacao == nullptr)
            return {};
        const std::vector<grpc::string_ref> certificados =
            autenticacao->FindPropertyValues(GRPC_X509_PEM_CERT_PROPERTY_NAME);
        if (certificados.empty())
            return {};
        unsigned char resumo[EVP_MAX_MD_SIZE];
        unsigned int tamanho = 0;
        if (EVP_Digest(certificados.front().data(), certificados.front().size(), resumo, &tamanho, EVP_sha256(),
                       nullptr) != 1)
            return std::string(certificados.front().data(), certificados.front().size());
        return std::string(reinterpret_cast<const char*>(resumo), tamanho);
    }

    void Atende(const std::function<void(CCFFluxo&)>& atende) {
        const bool conhecido = m_contexto.method() == kMetodoObjeto;
        if (conhecido)
            atende(*this);
        Termina(conhecido ? grpc::Status::OK : grpc::Status(grpc::StatusCode::UNIMPLEMENTED, ""));
    }

    // Sends the refusal without waiting for it to go; `Terminou` tells when it has. A stream that is cancelled first
    // ends without it.
    void IniciaRecusa() {
        m_stream.Finish(grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED, kHostOcupado), m_fila.Get());
    }
    bool Terminou() { return m_fila.Terminou(); }
    void Cancela() { m_contexto.TryCancel(); }
    // The library gives a stream's queue a descriptor of its own the first time that it is waited on, which the
    // thread that serves it would do a moment later: taken here, it shows in the count of what is left before the next
    // stream is judged, where a crowd of new streams passed the count at once.
    void Prepara() { m_fila.Terminou(); }

    bool Envia(std::string mensagem) override { return m_fila.Envia(m_stream, std::move(mensagem)); }
    // The question that a client asks before a large request is answered here, once its object is open and while the
    // stream holds no request, and the request follows it. As the first message it is no question, so that a peer
    // cannot pass for one that has opened its object.
    bool Recebe(std::string* mensagem) override {
        for (;;) {
            const bool livre = m_reservado == 0 && !m_silencioso.load();
            if (!RecebeMensagem(mensagem))
                return false;
            const std::optional<uint64_t> anunciada = livre ? LeMensagemAdmissao(*mensagem) : std::nullopt;
            if (!anunciada)
                return true;
            LiberaRecebidas();
            if (!Envia(RespostaAdmissao(Admite(*anunciada))))
                return false;
        }
    }
    void LiberaRecebidas() override { m_memoria.Libera(std::exchange(m_reservado, 0), std::exchange(m_grandes, 0)); }

    // Until its first message has arrived. Any thread may ask.
    bool Silencioso() const { return m_silencioso.load(); }

private:
    void Termina(const grpc::Status& status) {
        m_stream.Finish(status, &m_fila);
        m_fila.Espera();
    }

    // A peer that opens an object sends its first message at once, and one whose large request the host has made room
    // for sends it at once; one that does not holds a thread, or that room, for nothing.
    bool RecebeMensagem(std::string* mensagem) {
        const auto admite = [this](size_t tamanho) { Reserva(tamanho); };
        if (const auto prazo = std::exchange(m_prazo, std::nullopt)) {
            const bool recebida = m_fila.Recebe(
                m_stream, mensagem, prazo, [this] { m_contexto.TryCancel(); }, admite);
            m_silencioso = false;
            return recebida;
        }
        return m_fila.Recebe(m_stream, mensagem, std::nullopt, {}, admite);
    }

    // The answer to a client that announces a request of `tamanho` bytes. The room that it is given is held for that
    // request, which must come next.
    HRESULT Admite(uint64_t tamanho) {
        if (tamanho <= kMensagemPequena)
            return S_OK;
        const size_t bytes = kCopiasPedido * tamanho;
        if (tamanho > kMaiorMensagem || !m_memoria.CabeSozinho(bytes))
            return E_OUTOFMEMORY;
        if (!m_memoria.Admite(bytes, kEsperaAdmissao))
            return RPC_S_SERVER_TOO_BUSY;
        m_reservado = bytes;
        m_grandes = 1;
        m_admitida = tamanho;
        m_prazo = std::chrono::system_clock::now() + kEsperaAdmitido;
        return S_OK;
    }

    // A request that does not fit is refused before the host copies it, as one that finds no memory is. One that
    // was announced has its room already, unless it came larger than it was announced.
    void Reserva(size_t tamanho) {
        if (const size_t admitida = std::exchange(m_admitida, 0); admitida != 0) {
            if (tamanho <= admitida)
                return;
            LiberaRecebidas();
        }
        const size_t bytes = kCopiasPedido * tamanho;
        const bool grande = tamanho > kMensagemPequena;
        if (!m_memoria.Reserva(bytes, grande))
            throw std::bad_alloc();
        m_reservado += bytes;
        m_grandes += grande;
    }

    // First, so that the stream leaves its server's count only once the call that its context holds has gone.
    struct Contagem {
        FluxosDoServidor* servidor = nullptr;
        ~Contagem() {
            if (servidor != nullptr)
                servidor->Sai();
        }
    } m_contagem;
    MemoriaPedidos& m_memoria;
    size_t m_reservado = 0;
    size_t m_grandes = 0;
    // The size of the request announced, whose room is held, until it arrives.
    size_t m_admitida = 0;
    Fila m_fila;
    grpc::GenericServerContext m_contexto;
    grpc::GenericServerAsyncReaderWriter m_stream{&m_contexto};
    std::optional<std::chrono::system_clock::time_point> m_prazo;
    std::atomic<bool> m_silencioso = true;
};

// The connection that a stream came on, by the library's name for it and, for a local one, what tells it from a later
// connection that the library names alike once this one has gone.
struct OrigemFluxo {
    std::string conexao;
    uint64_t device = 0;
    uint64_t inode = 0;

    auto operator<=>(const OrigemFluxo&) const = default;
};

// Refused streams wait here for their refusal to go, on a thread of their own: the thread that accepts streams never
// waits for a peer, so one that reads nothing holds up no one else's new stream.
class Recusas {
public:
    Recusas() : m_thread([this] { Acompanha(); }) {}

    // After the server has been shut down, which ends every stream that is still on its way.
    ~Recusas() {
        {
            const std::lock_guard guarda(m_mutex);
            m_fim = true;
        }
        m_aviso.notify_one();
        m_thread.join();
    }

    // `responde` false for a stream of a connection that the host has ended, which its peer never sees refused.
    void Recusa(std::unique_ptr<FluxoServidor> fluxo, OrigemFluxo origem, bool responde = true) {
        {
            const std::lock_guard guarda(m_mutex);
            if (responde)
                m_novas.emplace_back(std::move(fluxo), std::move(origem));
            else
                m_descartadas.push_back(std::move(fluxo));
        }
        m_aviso.notify_one();
    }

    // The connections that hold refusals cancelled a while ago and not yet gone: their peers read nothing, and each
    // such refusal keeps what it holds, and its turn to be watched, until its connection ends. For any thread.
    std::vector<OrigemFluxo> Presas() {
        const std::lock_guard guarda(m_mutex);
        return {m_presas.begin(), m_presas.end()};
    }

private:
    struct Pendente {
        std::unique_ptr<FluxoServidor> fluxo;
        std::chrono::steady_clock::time_point prazo;
        OrigemFluxo origem;
        bool vigiada = false;
        std::optional<std::chrono::steady_clock::time_point> canceladaEm;
        // Of a connection that the host has ended: its end ends the stream, with no operation of the stream's own.
        bool descartada = false;
    };

    void Acompanha() {
        std::list<Pendente> pendentes;
        for (bool fim = false; !fim || !pendentes.empty();) {
            std::list<std::pair<std::unique_ptr<FluxoServidor>, OrigemFluxo>> novas;
            std::list<std::unique_ptr<FluxoServidor>> descartadas;
            {
                std::unique_lock trava(m_mutex);
                if (pendentes.empty())
                    m_aviso.wait(trava, [this] { return m_fim || !m_novas.empty(); });
                else
                    m_aviso.wait_for(trava, kIntervaloRecusas, [this] { return m_fim || !m_novas.empty(); });
                novas.swap(m_novas);
                descartadas.swap(m_descartadas);
                fim = m_fim;
            }
            for (std::unique_ptr<FluxoServidor>& fluxo : descartadas) {
                Pendente& pendente = pendentes.emplace_back(
                    std::move(fluxo), std::chrono::steady_clock::now() + kEsperaDescartada, OrigemFluxo());
                pendente.descartada = true;
            }
            for (auto& [fluxo, origem] : novas) {
                Pendente& pendente = pendentes.emplace_back(
                    std::move(fluxo), std::chrono::steady_clock::now() + kEsperaRecusa, std::move(origem));
                if (pendentes.size() > kRecusasPendentes)
                    Cancela(pendente, std::chrono::steady_clock::now());
                pendente.fluxo->IniciaRecusa();
            }
            // Each refusal that is watched holds a descriptor of the host's until it has gone, so only a few are
            // watched at once, none while the host is short of them, and the others wait their turn unwatched: a
            // refusal goes as soon as it is made, and watching it only tells when what it holds can be given back. But
            // one that has been cancelled is watched even then, as few at a time: it ends at once, and until it is seen
            // to, it keeps its connection, and that connection's descriptor, from the host that lacks them.
            const bool curto = !pendentes.empty() && platform::NearDescriptorLimit(kReservaDescritores);
            const auto agora = std::chrono::steady_clock::now();
            size_t vigiadas = 0;
            std::set<OrigemFluxo> presas;
            for (auto pendente = pendentes.begin(); pendente != pendentes.end();) {
                if (pendente->descartada) {
                    if (fim || agora >= pendente->prazo)
                        pendente = pendentes.erase(pendente);
                    else
                        ++pendente;
                    continue;
                }
                if (pendente->vigiada || fim ||
                    (vigiadas < kRecusasVigiadas && (!curto || pendente->canceladaEm.has_value()))) {
                    pendente->vigiada = true;
                    if (pendente->fluxo->Terminou()) {
                        pendente = pendentes.erase(pendente);
                        continue;
                    }
                    ++vigiadas;
                }
                if (fim || agora >= pendente->prazo)
                    Cancela(*pendente, agora);
                if (pendente->canceladaEm && agora - *pendente->canceladaEm >= kEsperaRecusa)
                    presas.insert(pendente->origem);
                ++pendente;
            }
            const std::lock_guard guarda(m_mutex);
            m_presas.swap(presas);
        }
    }

    static void Cancela(Pendente& pendente, std::chrono::steady_clock::time_point agora) {
        if (!pendente.canceladaEm) {
            pendente.canceladaEm = agora;
            pendente.fluxo->Cancela();
        }
    }

    std::mutex m_mutex;
    std::set<OrigemFluxo> m_presas;
    std::condition_variable m_aviso;
    std::list<std::pair<std::unique_ptr<FluxoServidor>, OrigemFluxo>> m_novas;
    std::list<std::unique_ptr<FluxoServidor>> m_descartadas;
    bool m_fim = false;
    std::thread m_thread;
};

// One server of the library, with the thread that takes its new streams. The local connections go to one that listens
// on nothing and takes those that the host hands it; the TCP address has one of its own, so that a listener that has
// stopped can be made again without ending the connections that it took, which their old server serves on until it
// serves nothing.
struct Porta {
    grpc::AsyncGenericService servico;
    std::unique_ptr<grpc::ServerCompletionQueue> chegadas;
    std::unique_ptr<grpc::Server> servidor;
    std::thread recepcao;
    // The sockets that the library listens on for it, and since when a connection has waited in their queues.
    std::vector<platform::ListeningSocket> escutas;
    std::optional<std::chrono::steady_clock::time_point> esperaDesde;
    FluxosDoServidor fluxos;
    // Once it no longer listens: the connections that it took whose peers were still there when last seen, and since
    // when it has served on them alone.
    std::set<std::pair<uint64_t, uint64_t>> conexoes;
    std::chrono::steady_clock::time_point paradaDesde;

    // What is still served at `prazo` is cancelled.
    void Encerra(std::chrono::system_clock::time_point prazo = std::chrono::system_clock::now()) {
        if (servidor != nullptr) {
            AguardaFim(prazo);
            servidor->Shutdown(prazo);
        }
        if (recepcao.joinable())
            recepcao.join();
    }

    // The server's shutdown, waited for on a queue of the host's own. The library's own wait for it needs a descriptor,
    // and one that finds none returns as though its time were up: its shutdown then went on after it had returned, and
    // the event that told its end was left in a queue already destroyed, which ended the process. Waited for here as
    // every queue of the host is, the shutdown is over before the library waits, and its own wait finds the end at once.
    void AguardaFim(std::chrono::system_clock::time_point prazo) {
        grpc_completion_queue* fila = grpc_completion_queue_create_for_next(nullptr);
        grpc_server_shutdown_and_notify(servidor->c_server(), fila, this);
        const auto espera = [fila](gpr_timespec ate) {
            for (;;) {
                const grpc_event evento = grpc_completion_queue_next(fila, ate, nullptr);
                if (evento.type != GRPC_QUEUE_TIMEOUT)
                    return evento.type;
                if (gpr_time_cmp(gpr_now(ate.clock_type), ate) >= 0)
                    return evento.type;
                std::this_thread::sleep_for(kEsperaDescritores);
            }
        };
        const auto instante = std::chrono::duration_cast<std::chrono::nanoseconds>(prazo.time_since_epoch());
        if (espera(gpr_time_from_nanos(instante.count(), GPR_CLOCK_REALTIME)) != GRPC_OP_COMPLETE) {
            grpc_server_cancel_all_calls(servidor->c_server());
            espera(gpr_inf_future(GPR_CLOCK_REALTIME));
        }
        grpc_completion_queue_shutdown(fila);
        while (espera(gpr_inf_future(GPR_CLOCK_REALTIME)) != GRPC_QUEUE_SHUTDOWN) {
        }
        grpc_completion_queue_destroy(fila);
    }

    // After Encerra, and after the streams that it served have gone.
    ~Porta() {
        if (chegadas != nullptr) {
            chegadas->Shutdown();
            bool sucesso = false;
            for (void* marca = nullptr; Proximo(*chegadas, &marca, &sucesso);) {
            }
        }
        servidor.reset();
    }
};

class Escuta : public CCFEscuta {
public:
    explicit Escuta(std::function<void(CCFFluxo&)> atende) : m_atende(std::move(atende)) {}

    ~Escuta() override {
        m_parando = true;
        m_memoriaPedidos.Encerra();
        // Returns once no file that is being opened still asks this object for room, and no later one will.
        platform::SetDescriptorReserve(0, {});
        if (m_vigia.joinable())
            m_vigia.join();
        {
            const std::lock_guard guarda(m_mutexAposentadas);
            m_fimAposentadas = true;
        }
        m_avisoAposentadas.notify_one();
        if (m_aposentadoria.joinable())
            m_aposentadoria.join();
        if (m_local) {
            m_local->Stop();
            if (m_conexoes.joinable())
                m_conexoes.join();
        }
        m_portaLocal.Encerra();
        for (Porta& porta : m_tcp)
            porta.Encerra();
        m_atendimentos.clear();
        m_recusas.reset();
    }

    bool Falhou() const override { return m_falhou.load(); }

    bool Inicia(const ConfiguracaoHost& configuracao, std::string* falha) {
        DefineMemoria();
        m_limite = configuracao.limiteObjetos;
        m_reservaOutros = GetReservaOutros(configuracao);
        m_esperaAbertura = std::chrono::seconds(configuracao.esperaAberturaSegundos);
        // The host takes the local connections itself, so that each is known by a name of its own, as a TCP one is by
        // its peer's address and port.
        try {
            m_local.emplace(m_pasta.Address(kSocketHost));
        } catch (const platform::FileError& erro) {
            GravaTrace("PXHOST: %s", erro.what());
            return false;
        }
        if (!Constroi(m_portaLocal, nullptr))
            return false;
        if (!configuracao.escuta.empty()) {
            // Read once: a listener made again when the host is short of descriptors could not read them then.
            m_endereco = configuracao.escuta;
            m_credenciais = CredenciaisMutuas(configuracao);
            m_portaTcp = PortaDoEndereco(m_endereco);
            m_lugarOutrosTcp = platform::DescriptorLimit() / kFracaoReservaOutros;
            m_ultimos.Keep();
            if (!Constroi(m_tcp.emplace_back(), &m_endereco))
                return false;
            m_tcp.back().escutas = platform::NewListeningSockets({});
            m_aposentadoria = std::thread([this] { Aposentadoria(); });
        }
        // Above the least that a host needs, what its listeners hold still leaves room for one connection, or no client
        // would ever be let in while the host kept its lock.
        if (const int falta = kReservaConexao + 1 - (platform::DescriptorsLeft() + m_ultimos.Held()); falta > 0) {
            const int limite = platform::DescriptorLimit();
            GravaTrace("PXHOST: %d descritores não deixam lugar a uma conexão; faltam %d", limite, falta);
            if (falha != nullptr)
                *falha = TextoFaltaDescritores(limite, limite + falta);
            return false;
        }
        m_pasta.Share(kSocketHost);
        m_conexoes = std::thread([this] { AdmiteLocais(); });
        // The files of the host's own work may take every descriptor but the last few, which its listeners and the
        // library need; idle connections give way to them as they do to a new connection.
        platform::SetDescriptorReserve(kReservaHost, [this] { DaLugar(); });
        m_vigia = std::thread([this] { Vigia(); });
        // The library's threads and the C library's arenas take their address space as the servers start, by more
        // or less from one start to the next: what is left once they have is what the shares are made of.
        DefineMemoria();
        return true;
    }

private:
    // What the connections hold of messages that are still arriving, beyond which the library ends streams, and what
    // the requests that have arrived hold in the host: under a bound on the address space, shares of what it leaves.
    void DefineMemoria() {
        size_t memoria = kMemoriaConexoes;
        size_t pedidos = kMemoriaPedidos;
        size_t sozinho = kCopiasPedido * kMaiorMensagem;
        if (const std::optional<uint64_t> livre = platform::AddressSpaceLeft()) {
            memoria = static_cast<size_t>(std::min<uint64_t>(memoria, *livre / 2));
            pedidos = static_cast<size_t>(std::min<uint64_t>(pedidos, *livre / 4));
            // One request alone leaves the host what new objects need.
            sozinho = static_cast<size_t>(std::min<uint64_t>(sozinho, *livre - std::min(*livre, kReservaEnderecos)));
        }
        m_cota.Resize(memoria);
        m_memoriaPedidos.Define(pedidos, sozinho);
    }

    struct ConexaoLocal {
        platform::UnixListener::Connection conexao;
        std::chrono::steady_clock::time_point ociosaDesde;
        std::chrono::steady_clock::time_point desde;
    };

    struct Atendimento {
        std::string conexao;
        std::string par;
        std::atomic<bool> terminou = false;
        // Ended to give its place to another, and still counted until it has gone.
        bool despejado = false;
        // Over `fluxo`, which its thread lets go when it ends.
        std::mutex mutex;
        std::unique_ptr<FluxoServidor> fluxo;
        platform::SizedThread thread;
    };

    static std::shared_ptr<grpc::ServerCredentials> CredenciaisMutuas(const ConfiguracaoHost& configuracao) {
        grpc::SslServerCredentialsOptions tls(GRPC_SSL_REQUEST_AND_REQUIRE_CLIENT_CERTIFICATE_AND_VERIFY);
        tls.pem_root_certs = LeAutoridade(configuracao);
        tls.pem_key_cert_pairs.push_back(
            {platform::ReadFile(configuracao.chave), platform::ReadFile(configuracao.certificado)});
        return grpc::SslServerCredentials(tls);
    }

    // A server of the library, listening on `endereco` when there is one, and the thread that takes its streams.
    bool Constroi(Porta& porta, const std::string* endereco) {
        grpc::ServerBuilder construtor;
        for (const auto& [nome, valor] : kArgumentosComuns)
            construtor.AddChannelArgument(nome, valor);
        construtor.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIME_MS, 6 * kIntervaloPingMs);
        construtor.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
        // Streams beyond this wait in the client, and a peer that opens them all the same has them refused.
        construtor.AddChannelArgument(GRPC_ARG_MAX_CONCURRENT_STREAMS, kFluxosPorConexao);
        // A message arrives as it will be held: one compressed would be inflated by the library outside what it counts
        // below, a few hundred kilobytes to the largest message each. No client of this system compresses.
        for (int algoritmo = GRPC_COMPRESS_NONE + 1; algoritmo < GRPC_COMPRESS_ALGORITHMS_COUNT; ++algoritmo)
            construtor.SetCompressionAlgorithmSupportStatus(static_cast<grpc_compression_algorithm>(algoritmo), false);
        // One quota for all the servers, local and TCP, old and new.
        construtor.SetResourceQuota(m_cota);
        if (endereco != nullptr)
            construtor.AddListeningPort(*endereco, m_credenciais);
        construtor.RegisterAsyncGenericService(&porta.servico);
        porta.chegadas = construtor.AddCompletionQueue();
        porta.servidor = construtor.BuildAndStart();
        if (porta.servidor == nullptr)
            return false;
        porta.recepcao = std::thread([this, &porta] { Recebe(porta); });
        return true;
    }

    // Keeps the host's reserve of descriptors, and its TCP listener listening. The library accepts TCP connections as
    // long as the system gives it a descriptor, so the host holds its last ones while the listener listens: the library
    // stops short of them, and then accepts no more on that listener for good, while its queue fills and every terminal
    // waits. So a listener that has stopped, or has had a connection waiting for longer than any accept takes, is
    // paused: its queue is reset, its terminals are told at once, and the last descriptors go to the library and the
    // host's own work, while the idle TCP connections give way as the local ones do. It is made again once the room
    // that a connection needs is there, and never before. A host whose listener cannot be made again fails, and ends.
    // The streams whose threads have ended leave the counts of their connections, which then are idle from now. Under
    // `m_mutexConexoes`. Every judge of idleness reads those counts, so the watcher collects them as often as it looks,
    // besides each new stream: a connection whose last stream ended after the last stream arrived is not held busy.
    void RecolheTerminados() {
        m_atendimentos.remove_if([this](const Atendimento& atendimento) {
            if (!atendimento.terminou.load())
                return false;
            m_despejados -= atendimento.despejado;
            if (!atendimento.despejado)
                Desconta(atendimento.par);
            if (--m_porConexao[atendimento.conexao] == 0) {
                m_porConexao.erase(atendimento.conexao);
                m_excedentes.erase(atendimento.conexao);
                if (const auto local = m_locais.find(atendimento.conexao); local != m_locais.end())
                    local->second.ociosaDesde = std::chrono::steady_clock::now();
                if (!m_locais.contains(atendimento.conexao) && m_portaTcp != 0)
                    m_fimFluxosTcp.insert_or_assign(atendimento.conexao, std::chrono::steady_clock::now());
            }
            return true;
        });
    }

    void Vigia() {
        while (!m_parando.load() && !m_falhou.load()) {
            std::this_thread::sleep_for(kIntervaloVigia);
            {
                const std::lock_guard guarda(m_mutexConexoes);
                RecolheTerminados();
            }
            if (platform::NearDescriptorLimit(kReservaConexao))
                DaLugar();
            else
                FechaPresas(m_recusas->Presas());
            if (m_tcp.empty())
                continue;
            CedeTcp();
            AposentaAntigas();
            if (!m_escutaParada && Parada(m_tcp.back()))
                PausaEscuta();
            if (!m_escutaParada || platform::DescriptorsLeft() < kReservaConexao || Ociosas() > kServidoresAntigos)
                continue;
            // Made again only once the connections that the old servers hold are known, each server's by its own.
            const std::optional<std::vector<platform::AcceptedConnection>> abertas =
                platform::AcceptedConnections(m_portaTcp);
            if (!abertas)
                continue;
            m_escutaParada = false;
            if (!RefazEscuta(*abertas))
                m_falhou = true;
        }
    }

    // Each old server that serves nothing is retired on a thread of its own, since its shutdown may wait: no
    // connection that it took is left whose peer is still there, and no stream of it is being served, refused or let
    // go. A connection whose peer has gone and that carries no stream holds nothing that a client needs, but the
    // library does not always close one that it has stopped reading; the server's shutdown does. While the old servers
    // that serve no stream are as many as may be, their idle connections are hung up, as idle ones give way to what
    // the host needs, and count as gone. So however often the listener is made again, the old servers that serve no
    // stream, and their threads, are at most kServidoresAntigos.
    void AposentaAntigas() {
        const auto antigas = std::prev(m_tcp.end());
        const bool cheia = m_escutaParada && Ociosas() > kServidoresAntigos;
        if (!cheia && std::none_of(m_tcp.begin(), antigas, [](Porta& porta) { return porta.fluxos.Nenhum(); }))
            return;
        const std::optional<std::vector<platform::AcceptedConnection>> abertas =
            platform::AcceptedConnections(m_portaTcp);
        if (!abertas)
            return;
        std::set<std::pair<uint64_t, uint64_t>> presentes;
        for (const platform::AcceptedConnection& aberta : *abertas) {
            if (!aberta.peerGone)
                presentes.emplace(aberta.device, aberta.inode);
        }
        for (Porta& porta : m_tcp) {
            if (cheia && porta.fluxos.Nenhum())
                CedeAntiga(porta, *abertas, &presentes);
        }
        for (auto porta = m_tcp.begin(); porta != antigas;) {
            std::erase_if(porta->conexoes, [&](const auto& conexao) { return !presentes.contains(conexao); });
            if (!porta->conexoes.empty() || !porta->fluxos.Aposenta()) {
                ++porta;
                continue;
            }
            const std::lock_guard guarda(m_mutexAposentadas);
            m_aposentadas.splice(m_aposentadas.end(), m_tcp, porta++);
            ++m_emAposentadoria;
            m_avisoAposentadas.notify_one();
        }
    }

    // While the listener waits to be made again: the TCP servers that serve no stream, those on their way out among
    // them. One that serves streams is as few as they are, and its idle connections give way as the others do.
    size_t Ociosas() {
        return m_emAposentadoria.load() +
               static_cast<size_t>(std::ranges::count_if(m_tcp, [](Porta& porta) { return porta.fluxos.Nenhum(); }));
    }

    // Hangs up the connections of an old server that carry no stream, once idle for as long as a local one must be;
    // they are no longer among the `presentes`.
    void CedeAntiga(const Porta& porta, const std::vector<platform::AcceptedConnection>& abertas,
                    std::set<std::pair<uint64_t, uint64_t>>* presentes) {
        const auto agora = std::chrono::steady_clock::now();
        const std::lock_guard guarda(m_mutexConexoes);
        for (const platform::AcceptedConnection& aberta : abertas) {
            const std::pair chave{aberta.device, aberta.inode};
            if (!porta.conexoes.contains(chave) || m_porConexao.contains(aberta.peer))
                continue;
            const auto fim = m_fimFluxosTcp.find(aberta.peer);
            const auto desde =
                fim == m_fimFluxosTcp.end() ? porta.paradaDesde : std::max(porta.paradaDesde, fim->second);
            if (agora - desde < kOciosaMinima)
                continue;
            aberta.HangUp();
            presentes->erase(chave);
        }
    }

    // A retired server stops at once, unless its shutdown waits: what is left of it then is cancelled a moment later.
    void Aposentadoria() {
        std::unique_lock trava(m_mutexAposentadas);
        for (;;) {
            m_avisoAposentadas.wait(trava, [this] { return m_fimAposentadas || !m_aposentadas.empty(); });
            if (m_aposentadas.empty())
                return;
            std::list<Porta> porta;
            porta.splice(porta.end(), m_aposentadas, m_aposentadas.begin());
            trava.unlock();
            porta.front().Encerra(std::chrono::system_clock::now() + kEsperaAposentadoria);
            porta.clear();
            --m_emAposentadoria;
            trava.lock();
        }
    }

    bool Parada(Porta& porta) {
        if (s_aceiteFalhou.exchange(false))
            return true;
        bool esperando = false;
        for (const platform::ListeningSocket& escuta : porta.escutas) {
            const std::optional<uint32_t> esperam = escuta.Waiting();
            if (!esperam)
                return true;
            esperando = esperando || *esperam > 0;
        }
        const auto agora = std::chrono::steady_clock::now();
        if (!esperando)
            porta.esperaDesde.reset();
        else if (!porta.esperaDesde)
            porta.esperaDesde = agora;
        return porta.esperaDesde && agora - *porta.esperaDesde >= kEsperaEscuta;
    }

    // The old server lets its port go and serves on the connections that it has.
    void PausaEscuta() {
        for (Porta& porta : m_tcp) {
            for (const platform::ListeningSocket& escuta : porta.escutas)
                escuta.Stop();
        }
        m_ultimos.Release();
        m_escutaParada = true;
        GravaTrace("PXHOST: a escuta em %s parou de aceitar conexões e espera lugar para ser refeita",
                   m_endereco.c_str());
    }

    // A new server takes the port, with the last descriptors held again first. The old one that listened last holds
    // the connections open now that no older one holds, `abertas`, since none listens meanwhile.
    bool RefazEscuta(const std::vector<platform::AcceptedConnection>& abertas) {
        std::vector<platform::ListeningSocket> conhecidas;
        std::set<std::pair<uint64_t, uint64_t>> dasAntigas;
        for (const Porta& porta : m_tcp) {
            conhecidas.insert(conhecidas.end(), porta.escutas.begin(), porta.escutas.end());
            dasAntigas.insert(porta.conexoes.begin(), porta.conexoes.end());
        }
        for (const platform::AcceptedConnection& aberta : abertas) {
            if (!aberta.peerGone && !dasAntigas.contains({aberta.device, aberta.inode}))
                m_tcp.back().conexoes.emplace(aberta.device, aberta.inode);
        }
        m_tcp.back().paradaDesde = std::chrono::steady_clock::now();
        m_ultimos.Keep();
        Porta& nova = m_tcp.emplace_back();
        const bool refeita = Constroi(nova, &m_endereco);
        if (refeita)
            nova.escutas = platform::NewListeningSockets(conhecidas);
        const int antigas = static_cast<int>(m_tcp.size()) - 1;
        if (refeita)
            GravaTrace("PXHOST: a escuta em %s foi refeita; %d servidores anteriores ainda servem suas conexões",
                       m_endereco.c_str(), antigas);
        else
            GravaTrace("PXHOST: a escuta em %s não pôde ser refeita", m_endereco.c_str());
        return refeita;
    }

    // The port of an address of the settings, HOST:PORT.
    static uint16_t PortaDoEndereco(const std::string& endereco) {
        const size_t separador = endereco.rfind(':');
        if (separador == std::string::npos)
            return 0;
        uint32_t porta = 0;
        for (const char digito : std::string_view(endereco).substr(separador + 1)) {
            if (digito < '0' || digito > '9' || (porta = porta * 10 + static_cast<uint32_t>(digito - '0')) > 65535)
                return 0;
        }
        return static_cast<uint16_t>(porta);
    }

    void Recebe(Porta& porta) {
        for (;;) {
            auto fluxo = std::make_unique<FluxoServidor>(m_memoriaPedidos);
            if (!fluxo->Aceita(porta.servico, *porta.chegadas, m_esperaAbertura))
                return;
            // A server being retired has no connection left whose peer is there: what came on one is let go.
            if (!fluxo->Conta(porta.fluxos))
                continue;
            std::string conexao = fluxo->Conexao();
            const std::string certificado = fluxo->Certificado();
            std::string par;
            bool aceito = false;
            bool encerrada = false;
            OrigemFluxo origem;
            {
                const std::lock_guard guarda(m_mutexConexoes);
                origem = Origem(conexao);
                RecolheTerminados();
                // A peer that has not taken the settings of the connection is not held to their bound on streams by
                // the library, so the host holds it to that bound itself.
                const auto naConexao = m_porConexao.find(conexao);
                const bool noLimite = naConexao != m_porConexao.end() && naConexao->second >= kFluxosPorConexao;
                par = Par(conexao, certificado);
                if (!certificado.empty())
                    m_paresTcp.insert_or_assign(conexao, par);
                // A host short of address space or descriptors takes a new stream only in the place of a silent one,
                // which gives back its thread: so a flood of silent streams, that such a shortage would otherwise
                // leave holding every place, keeps out no client that opens its object.
                aceito = !noLimite && CabeNoPar(par) &&
                         ((!SemEnderecos() && !SemDescritores()) || DespejaParaReserva()) &&
                         (m_atendimentos.size() - m_despejados < m_limite || DespejaSilencioso(nullptr));
                if (aceito) {
                    ++m_porConexao[conexao];
                    ++m_porPar[par];
                } else {
                    encerrada = (noLimite && EncerraExcedente(conexao)) || Encerrada(conexao);
                }
            }
            if (aceito) {
                fluxo->Prepara();
                Despacha(std::move(fluxo), std::move(conexao), std::move(par));
            } else {
                m_recusas->Recusa(std::move(fluxo), std::move(origem), !encerrada);
            }
        }
    }

    // Under the lock.
    OrigemFluxo Origem(const std::string& conexao) const {
        if (const auto local = m_locais.find(conexao); local != m_locais.end())
            return {conexao, local->second.conexao.device, local->second.conexao.inode};
        return {conexao};
    }

    // Who holds the streams of a connection: the certificate that its peer showed, or the local user that its peer's
    // process runs as. A local connection whose user the system did not tell is a peer of its own.
    std::string Par(const std::string& conexao, const std::string& certificado) const {
        if (!certificado.empty())
            return "certificado:" + certificado;
        if (const auto local = m_locais.find(conexao); local != m_locais.end() && local->second.conexao.user)
            return "usuario:" + std::to_string(*local->second.conexao.user);
        return "conexao:" + conexao;
    }

    // A peer takes a new place only while the reserve stays for the others beside what it holds, so that one peer,
    // however many connections it opens, never holds every place and a second one always finds one. A peer at that
    // bound gives the place of one of its own silent streams, as at the host's limit.
    bool CabeNoPar(const std::string& par) {
        const auto doPar = m_porPar.find(par);
        return doPar == m_porPar.end() || doPar->second + m_reservaOutros < m_limite || DespejaSilencioso(&par);
    }

    void Desconta(const std::string& par) {
        if (const auto doPar = m_porPar.find(par); doPar != m_porPar.end() && --doPar->second == 0)
            m_porPar.erase(doPar);
    }

    // A stream that has not sent its first message gives its place to a new one when all are taken, the one that has
    // waited the longest first: a client sends that message at once, so only a stuck or hostile peer loses its
    // stream, and a flood of silent streams keeps no client out for the seconds that they may wait. With `par`, only
    // a stream of that peer.
    bool DespejaSilencioso(const std::string* par) {
        for (Atendimento& atendimento : m_atendimentos) {
            if (atendimento.despejado || atendimento.terminou.load() || (par != nullptr && atendimento.par != *par))
                continue;
            const std::lock_guard guarda(atendimento.mutex);
            if (atendimento.fluxo != nullptr && atendimento.fluxo->Silencioso()) {
                atendimento.fluxo->Cancela();
                atendimento.despejado = true;
                ++m_despejados;
                Desconta(atendimento.par);
                return true;
            }
        }
        return false;
    }

    // Under the lock, for a host short of address space or descriptors: a silent stream gives its place, and what it
    // holds comes back once its thread has ended. So that a crowd of new streams cannot take more meanwhile than the
    // host keeps for itself, only a few may be on their way out at once.
    bool DespejaParaReserva() { return m_despejados < kDespejadosEmCurso && DespejaSilencioso(nullptr); }

    // The library names a connection that the host handed it by its descriptor.
    static std::string NomeLocal(int descritor) { return "fd:" + std::to_string(descritor); }

    void Registra(const platform::UnixListener::Connection& conexao) {
        const auto agora = std::chrono::steady_clock::now();
        const std::lock_guard guarda(m_mutexConexoes);
        m_locais[NomeLocal(conexao.descriptor)] = {conexao, agora, agora};
    }

    // The local connections are taken from the listener's queue as they arrive, whatever the room: a connection is
    // handed to the library while the descriptors left are enough for the streams being served, and one that finds no
    // room waits beside the listener, which goes on taking the others. When room comes, the waiting connection whose
    // process holds the fewest local connections goes first; room is made by the process that holds the most, and a
    // process that queues more than the few that may wait has its newest refused: its peer sees it closed. So no
    // process, however many connections it opens and of whichever user, keeps another's waiting behind its own.
    void AdmiteLocais() {
        std::list<platform::UnixListener::Connection> esperando;
        while (!m_parando.load()) {
            for (auto vez = ProximaDaVez(esperando); vez != esperando.end() && TemLugar();
                 vez = ProximaDaVez(esperando)) {
                Registra(*vez);
                grpc::AddInsecureChannelFromFd(m_portaLocal.servidor.get(), vez->descriptor);
                esperando.erase(vez);
            }
            if (const auto vez = ProximaDaVez(esperando); vez != esperando.end()) {
                DaLugar(&*vez);
                if (!m_local->Ready(kEsperaDescritores))
                    continue;
            }
            const std::optional<platform::UnixListener::Connection> conexao = m_local->Accept([this] { DaLugar(); });
            if (!conexao)
                break;
            esperando.push_back(*conexao);
            if (esperando.size() > kConexoesEsperando)
                RecusaDoMaior(esperando);
        }
        for (const platform::UnixListener::Connection& conexao : esperando)
            ::close(conexao.descriptor);
    }

    // Room for one more connection: the descriptors left are enough for the streams being served and those that a new
    // connection may open. Counted, since the connections that wait hold descriptors above those that the library
    // closes meanwhile; the last descriptors, held against the TCP library's accepts, count as left.
    bool TemLugar() const {
        return platform::DescriptorsLeft() + m_ultimos.Held() >=
               kReservaConexao + 2 * static_cast<int>(m_servidos.load());
    }

    // A connection's process, or the connection itself when the system did not tell its process.
    static std::string Processo(const platform::UnixListener::Connection& conexao) {
        return conexao.process ? "processo:" + std::to_string(*conexao.process) : NomeLocal(conexao.descriptor);
    }

    // The local connections that each process holds in the library, those that it has left for ever no longer
    // counted.
    std::map<std::string, size_t> PorProcesso() {
        std::map<std::string, size_t> porProcesso;
        const std::lock_guard guarda(m_mutexConexoes);
        std::erase_if(m_locais, [](const auto& local) { return !platform::UnixListener::Held(local.second.conexao); });
        for (const auto& [nome, local] : m_locais)
            ++porProcesso[Processo(local.conexao)];
        return porProcesso;
    }

    // The waiting connection whose process holds the fewest connections, first come first served between equals;
    // those whose peers have gone meanwhile are closed on the way, and cost no turn.
    std::list<platform::UnixListener::Connection>::iterator ProximaDaVez(
        std::list<platform::UnixListener::Connection>& esperando) {
        std::erase_if(esperando, [](const platform::UnixListener::Connection& conexao) {
            const bool foi = platform::UnixListener::Gone(conexao);
            if (foi)
                ::close(conexao.descriptor);
            return foi;
        });
        if (esperando.size() < 2)
            return esperando.begin();
        const std::map<std::string, size_t> porProcesso = PorProcesso();
        const auto detidas = [&](const platform::UnixListener::Connection& conexao) {
            const auto doProcesso = porProcesso.find(Processo(conexao));
            return doProcesso == porProcesso.end() ? size_t{0} : doProcesso->second;
        };
        return std::ranges::min_element(esperando, {}, detidas);
    }

    // Of the process that holds and asks for the most connections, the newest that waits is refused.
    void RecusaDoMaior(std::list<platform::UnixListener::Connection>& esperando) {
        std::map<std::string, size_t> porProcesso = PorProcesso();
        for (const platform::UnixListener::Connection& conexao : esperando)
            ++porProcesso[Processo(conexao)];
        auto recusada = esperando.end();
        for (auto conexao = esperando.begin(); conexao != esperando.end(); ++conexao) {
            if (recusada == esperando.end() || porProcesso[Processo(*conexao)] >= porProcesso[Processo(*recusada)])
                recusada = conexao;
        }
        GravaTrace("PXHOST: conexão local de %s recusada: sem descritores para ela", Processo(*recusada).c_str());
        ::close(recusada->descriptor);
        esperando.erase(recusada);
    }

    // What the peers hold gives way to what the host needs: an idle connection, local or over TCP, and a silent stream. For a local
    // connection that waits, the process that holds the most connections gives way first, when it holds at least two
    // more than the waiting one's or is its own: its oldest idle connection, or else one whose streams have all sent
    // nothing.
    void DaLugar(const platform::UnixListener::Connection* esperando = nullptr) {
        if (esperando == nullptr || !CedeDoMaior(Processo(*esperando)))
            FechaOciosa();
        CedeTcp();
        FechaPresas(m_recusas->Presas());
        const std::lock_guard guarda(m_mutexConexoes);
        DespejaParaReserva();
    }

    bool CedeDoMaior(const std::string& processo) {
        const std::map<std::string, size_t> porProcesso = PorProcesso();
        const auto maior = std::ranges::max_element(porProcesso, {}, [](const auto& par) { return par.second; });
        if (maior == porProcesso.end())
            return false;
        const auto doProcesso = porProcesso.find(processo);
        const size_t detidas = doProcesso == porProcesso.end() ? 0 : doProcesso->second;
        if (maior->first != processo && maior->second <= detidas + 1)
            return false;
        const auto agora = std::chrono::steady_clock::now();
        const std::lock_guard guarda(m_mutexConexoes);
        auto escolhida = m_locais.end();
        bool ociosa = false;
        for (auto local = m_locais.begin(); local != m_locais.end(); ++local) {
            if (Processo(local->second.conexao) != maior->first)
                continue;
            const bool estaOciosa = !m_porConexao.contains(local->first);
            if (estaOciosa ? agora - local->second.ociosaDesde < kOciosaMinima
                           : agora - local->second.desde < kOciosaMinima || !SoSilenciosos(local->first))
                continue;
            // An idle one before one whose streams are silent, and the oldest of each.
            if (escolhida == m_locais.end() || (estaOciosa && !ociosa) ||
                (estaOciosa == ociosa && local->second.ociosaDesde < escolhida->second.ociosaDesde)) {
                escolhida = local;
                ociosa = estaOciosa;
            }
        }
        if (escolhida == m_locais.end())
            return false;
        platform::UnixListener::HangUp(escolhida->second.conexao);
        m_locais.erase(escolhida);
        return true;
    }

    // The TCP connections that the library holds give way while the host has less than a new connection needs and
    // room for the connections of other peers besides (a sixteenth of its descriptors, as for objects): as many as it
    // lacks, each time of the peer that holds the most connections (by the certificate that it has shown on them, or
    // by its address while it has opened no stream), its connection idle for the longest, once idle for as long as a
    // local one must be. Its peer sees it closed. So one certificate that opens idle connections until the host has no
    // more descriptors keeps neither a local client nor another terminal out, and the room that it leaves takes the
    // crowd of them that come back at once.
    void CedeTcp() {
        if (m_portaTcp == 0)
            return;
        const int faltam = kReservaConexao + 1 + 2 * static_cast<int>(m_servidos.load()) + m_lugarOutrosTcp -
                           (platform::DescriptorsLeft() + m_ultimos.Held());
        // What it knows of connections gone is let go now and then, when it has not needed to look for a while.
        const bool cheio = [this] {
            const std::lock_guard guarda(m_mutexConexoes);
            return m_paresTcp.size() + m_fimFluxosTcp.size() > kNomesTcp + 2 * m_conexoesTcp.size();
        }();
        if (faltam <= 0 && !cheio)
            return;
        std::optional<std::vector<platform::AcceptedConnection>> abertas = platform::AcceptedConnections(m_portaTcp);
        if (!abertas)
            return;
        const auto agora = std::chrono::steady_clock::now();
        const std::lock_guard guarda(m_mutexConexoes);
        std::map<std::pair<uint64_t, uint64_t>, ConexaoTcp> vistas;
        for (platform::AcceptedConnection& aberta : *abertas) {
            const std::pair chave{aberta.device, aberta.inode};
            // One whose peer has gone is closed by the library a moment later, as one hung up is, and holds nothing
            // for its peer meanwhile.
            if (auto vista = m_conexoesTcp.extract(chave); !vista.empty()) {
                if (aberta.peerGone && !vista.mapped().desligada)
                    vista.mapped().desligada = agora;
                vistas.insert(std::move(vista));
                continue;
            }
            std::optional<std::chrono::steady_clock::time_point> foi;
            if (aberta.peerGone)
                foi = agora;
            vistas.emplace(chave, ConexaoTcp{std::move(aberta), agora, foi});
        }
        m_conexoesTcp.swap(vistas);
        std::set<std::string> nomes;
        for (const auto& [chave, conexao] : m_conexoesTcp)
            nomes.insert(conexao.socket.peer);
        std::erase_if(m_paresTcp, [&](const auto& par) { return !nomes.contains(par.first); });
        std::erase_if(m_fimFluxosTcp, [&](const auto& fim) { return !nomes.contains(fim.first); });
        // Those on their way out count as the room that they will leave, for the moment that the library takes to
        // close them: one that it keeps longer is no room to wait for.
        int falta = faltam;
        std::map<std::string, size_t> porPar;
        for (const auto& [chave, conexao] : m_conexoesTcp) {
            if (!conexao.desligada)
                ++porPar[ParTcp(conexao.socket.peer)];
            else if (agora - *conexao.desligada < kEsperaFechamento)
                --falta;
        }
        // No trace of it: a trace opens a file, whose open may ask for room here.
        for (; falta > 0; --falta) {
            ConexaoTcp* escolhida = nullptr;
            std::chrono::steady_clock::time_point desdeEscolhida;
            size_t doMaior = 0;
            for (auto& [chave, conexao] : m_conexoesTcp) {
                const std::string& nome = conexao.socket.peer;
                if (conexao.desligada || m_porConexao.contains(nome))
                    continue;
                const auto fim = m_fimFluxosTcp.find(nome);
                const auto desde = fim == m_fimFluxosTcp.end() ? conexao.vistaDesde
                                                               : std::max(conexao.vistaDesde, fim->second);
                if (agora - desde < kOciosaMinima)
                    continue;
                const size_t detidas = porPar[ParTcp(nome)];
                if (escolhida == nullptr || detidas > doMaior || (detidas == doMaior && desde < desdeEscolhida)) {
                    escolhida = &conexao;
                    desdeEscolhida = desde;
                    doMaior = detidas;
                }
            }
            if (escolhida == nullptr)
                break;
            escolhida->desligada = agora;
            --porPar[ParTcp(escolhida->socket.peer)];
            escolhida->socket.HangUp();
        }
    }

    // Under the lock: who holds a TCP connection, for the share of the connections.
    std::string ParTcp(const std::string& conexao) const {
        if (const auto par = m_paresTcp.find(conexao); par != m_paresTcp.end())
            return par->second;
        return "endereco:" + conexao.substr(0, conexao.rfind(':'));
    }

    // Under the lock: every stream of the connection that is being served has sent nothing yet.
    bool SoSilenciosos(const std::string& conexao) {
        for (Atendimento& atendimento : m_atendimentos) {
            if (atendimento.conexao != conexao || atendimento.despejado || atendimento.terminou.load())
                continue;
            const std::lock_guard guarda(atendimento.mutex);
            if (atendimento.fluxo != nullptr && !atendimento.fluxo->Silencioso())
                return false;
        }
        return true;
    }

    // Under the lock: whether the stream came on a connection that the host has ended. The library keeps a connection's
    // descriptor until the last of its streams has gone, so a name whose descriptor is another connection's by now
    // is no longer that one's.
    bool Encerrada(const std::string& conexao) {
        const auto encerrada = m_encerradas.find(conexao);
        if (encerrada == m_encerradas.end())
            return false;
        if (platform::UnixListener::Held(encerrada->second))
            return true;
        m_encerradas.erase(encerrada);
        return false;
    }

    // Under the lock. A program of this system holds to the bound on streams that the settings gave its connection, but
    // the host counts a stream until its thread has ended, which comes a moment after its peer has seen it end and
    // may already have opened the next: so even a busy client of this system has streams refused for that bound now
    // and then, and reads those refusals as it reads everything. A peer that never takes the settings opens streams
    // beyond it by the thousand and reads none of their refusals. Each stream that the library takes from such a peer
    // is work for the library's thread of that connection, a refusal and its cancelling, and that thread, taken up by
    // thousands of them for tens of seconds, kept the work of other clients' connections waiting behind it, which
    // then answered nothing for the 20 s of their pings. So a local connection whose streams are refused for the
    // bound more than that bound's number of times in a row, with what the host has written to it lying unread and
    // never less from one refusal to the next, is ended at once, and its streams that the library has taken already
    // are let go without a word of their own; a peer that has read in between starts the count again. True when it
    // was.
    bool EncerraExcedente(const std::string& conexao) {
        const auto local = m_locais.find(conexao);
        if (local == m_locais.end())
            return false;
        const std::optional<size_t> naoLido = platform::UnixListener::Unread(local->second.conexao);
        Excedente& excedente = m_excedentes[conexao];
        if (!naoLido || *naoLido == 0 || *naoLido < excedente.naoLido)
            excedente.recusas = 0;
        excedente.naoLido = naoLido.value_or(0);
        if (++excedente.recusas <= kFluxosPorConexao)
            return false;
        m_excedentes.erase(conexao);
        m_encerradas.insert_or_assign(conexao, local->second.conexao);
        GravaTrace("PXHOST: conexão %s encerrada: abriu fluxos além do limite sem ler as recusas", conexao.c_str());
        platform::UnixListener::HangUp(local->second.conexao);
        m_locais.erase(local);
        return true;
    }

    // A local connection whose peer reads none of its refusals gives back what they hold by its end; not one that took
    // its name once it had gone.
    void FechaPresas(const std::vector<OrigemFluxo>& presas) {
        const std::lock_guard guarda(m_mutexConexoes);
        for (const OrigemFluxo& presa : presas) {
            if (const auto local = m_locais.find(presa.conexao);
                local != m_locais.end() && Origem(presa.conexao) == presa) {
                platform::UnixListener::HangUp(local->second.conexao);
                m_locais.erase(local);
            }
        }
    }

    // Ends the local connection that has held no stream for the longest, if one has been idle long enough.
    void FechaOciosa() {
        const auto agora = std::chrono::steady_clock::now();
        const std::lock_guard guarda(m_mutexConexoes);
        for (;;) {
            auto escolhida = m_locais.end();
            for (auto local = m_locais.begin(); local != m_locais.end(); ++local) {
                if (m_porConexao.contains(local->first) || agora - local->second.ociosaDesde < kOciosaMinima)
                    continue;
                if (escolhida == m_locais.end() || local->second.ociosaDesde < escolhida->second.ociosaDesde)
                    escolhida = local;
            }
            if (escolhida == m_locais.end())
                return;
            // One that the library has closed meanwhile has left its place to another connection or file.
            const bool fechada = platform::UnixListener::HangUp(escolhida->second.conexao);
            m_locais.erase(escolhida);
            if (fechada)
                return;
        }
    }

    // A connection is let in only with room for the streams being served, but the streams that the connections already
    // in open next may be many more: each takes a descriptor while its thread waits, and the library ends the process
    // where it cannot have one.
    static bool SemDescritores() { return platform::NearDescriptorLimit(kReservaDescritores); }

    static bool SemEnderecos() {
        const std::optional<uint64_t> livre = platform::AddressSpaceLeft();
        return livre && *livre < kReservaEnderecos;
    }

    // Each server's thread dispatches its own streams into the one list, and another's may remove an entry whose
    // thread has ended: the entry is whole, its thread in it, before the lock goes.
    void Despacha(std::unique_ptr<FluxoServidor> fluxo, std::string conexao, std::string par) {
        const std::lock_guard guarda(m_mutexConexoes);
        Atendimento& atendimento = m_atendimentos.emplace_back();
        atendimento.conexao = std::move(conexao);
        atendimento.par = std::move(par);
        atendimento.fluxo = std::move(fluxo);
        try {
            atendimento.thread = platform::SizedThread(
                [this, &atendimento] {
                    ++m_servidos;
                    atendimento.fluxo->Atende(m_atende);
                    {
                        const std::lock_guard guarda(atendimento.mutex);
                        atendimento.fluxo.reset();
                    }
                    --m_servidos;
                    atendimento.terminou = true;
                },
                kPilhaAtendimento);
        } catch (const std::system_error&) {
            // Out of threads: this client learns that the host is busy, and those already being served go on.
            m_recusas->Recusa(std::move(atendimento.fluxo), Origem(atendimento.conexao));
            atendimento.terminou = true;
        }
    }

    const std::function<void(CCFFluxo&)> m_atende;
    // Before the streams, which give back what they hold as they go.
    MemoriaPedidos m_memoriaPedidos;
    const platform::SocketFolder m_pasta{platform::PathInRoot(kPastaHost)};
    grpc::ResourceQuota m_cota{"PXHOST"};
    std::string m_endereco;
    std::shared_ptr<grpc::ServerCredentials> m_credenciais;
    // The local connections' server, and the TCP ones: the last listens, the others serve the connections that they
    // took before their listener stopped.
    Porta m_portaLocal;
    std::list<Porta> m_tcp;
    std::optional<Recusas> m_recusas{std::in_place};
    std::optional<platform::UnixListener> m_local;
    std::thread m_conexoes;
    // Held while the TCP listener listens.
    platform::LastDescriptors m_ultimos{kReservaHost};
    uint16_t m_portaTcp = 0;
    int m_lugarOutrosTcp = 0;
    std::thread m_vigia;
    // The old TCP servers that serve nothing, on their way out, and the thread that shuts them down.
    std::mutex m_mutexAposentadas;
    std::condition_variable m_avisoAposentadas;
    std::list<Porta> m_aposentadas;
    std::atomic<size_t> m_emAposentadoria = 0;
    bool m_fimAposentadas = false;
    std::thread m_aposentadoria;
    // The watcher's own.
    bool m_escutaParada = false;
    std::atomic<bool> m_falhou = false;
    size_t m_limite = kLimiteObjetos;
    size_t m_reservaOutros = kLimiteObjetos / kFracaoReservaOutros;
    std::chrono::seconds m_esperaAbertura{kEsperaAberturaSegundos};
    std::list<Atendimento> m_atendimentos;
    size_t m_despejados = 0;
    std::atomic<bool> m_parando = false;
    std::atomic<size_t> m_servidos = 0;
    std::mutex m_mutexConexoes;
    // The streams being served on each connection.
    std::map<std::string, size_t> m_porConexao;
    // The places that each peer holds, but for its streams that have given theirs.
    std::map<std::string, size_t> m_porPar;
    // Of each local connection whose streams are refused for its bound on streams: how many in a row found what the
    // host wrote to it lying unread, and how much lay unread at the last.
    struct Excedente {
        size_t recusas = 0;
        size_t naoLido = 0;
    };
    std::map<std::string, Excedente> m_excedentes;
    // The local connections ended for that, until the library has let them go.
    std::map<std::string, platform::UnixListener::Connection> m_encerradas;
    // The local connections that the host has handed the library, by the library's names for them.
    std::map<std::string, ConexaoLocal> m_locais;
    // The TCP connections that the library holds, as last seen, by what tells each from a later one of the same number
    // or name; and by the library's names for them, the peer of each that has shown its certificate on a stream, and
    // when the streams of each last ended.
    struct ConexaoTcp {
        platform::AcceptedConnection socket;
        std::chrono::steady_clock::time_point vistaDesde;
        // Since when it has been hung up, or its peer gone: the library closes it a moment later.
        std::optional<std::chrono::steady_clock::time_point> desligada;
    };
    std::map<std::pair<uint64_t, uint64_t>, ConexaoTcp> m_conexoesTcp;
    std::map<std::string, std::string> m_paresTcp;
    std::map<std::string, std::chrono::steady_clock::time_point> m_fimFluxosTcp;
};

}  // namespace

std::unique_ptr<CCFFluxo> AbreFluxo(const ConfiguracaoHost& configuracao) {
    LimitaArenasCliente();
    IniciaBiblioteca();
    MantemLeitura();
    return std::make_unique<FluxoCliente>(configuracao);
}

namespace {
std::mutex s_mutexCamada;
std::function<std::unique_ptr<CCFFluxo>(CCFFluxo&)> s_camada;
}  // namespace

void SetCamadaAtendimento(std::function<std::unique_ptr<CCFFluxo>(CCFFluxo&)> camada) {
    const std::lock_guard guarda(s_mutexCamada);
    s_camada = std::move(camada);
}

int DescritoresMinimosHost(const ConfiguracaoHost& configuracao) {
    return kDescritoresProprios + (configuracao.escuta.empty() ? 0 : kDescritoresEscutaTcp) + kReservaConexao;
}

std::string FaltaDescritoresHost(const ConfiguracaoHost& configuracao) {
    const int limite = platform::DescriptorHardLimit();
    const int minimo = DescritoresMinimosHost(configuracao);
    return limite < minimo ? TextoFaltaDescritores(limite, minimo) : std::string();
}

std::unique_ptr<CCFEscuta> IniciaEscuta(const ConfiguracaoHost& configuracao, std::function<void(CCFFluxo&)> atende,
                                        std::string* falha) {
    {
        const std::lock_guard guarda(s_mutexCamada);
        if (s_camada)
            atende = [atende = std::move(atende), camada = s_camada](CCFFluxo& fluxo) { atende(*camada(fluxo)); };
    }
    // By default one thread at a time reads for all the streams, and wakes the others. With this each thread waits on
    // its own socket, which serves eight busy clients about twice as fast.
    ::setenv("GRPC_POLL_STRATEGY", "poll", 0);
    IniciaBiblioteca();
    auto escuta = std::make_unique<Escuta>(std::move(atende));
    return escuta->Inicia(configuracao, falha) ? std::move(escuta) : nullptr;
}
