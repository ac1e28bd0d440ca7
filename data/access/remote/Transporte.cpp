#include "data/access/remote/Transporte.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <list>
#include <optional>
#include <thread>
#include <utility>

#include <grpc/support/log.h>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/resource_quota.h>
#include <openssl/ssl.h>

#include "base/Trace.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "platform/SocketFolder.h"
#include "platform/Thread.h"

namespace {

constexpr const char* kMetodoObjeto = "/zqecf.PXHOST/Objeto";
// The status of a stream that the host refuses because it serves as many as it may.
constexpr const char* kHostOcupado = "PXHOST busy";

// Twice the largest message: one can arrive whole while others are on their way.
constexpr size_t kMemoriaConexoes = 2 * kMaiorMensagem;
// What a client's connection may always hold, however short of memory its process is.
constexpr uint64_t kMemoriaMinima = uint64_t{1} << 20;

// A dead process closes its socket at once; the pings are for a machine or a cable that has gone. An idle client reads
// its socket only every five seconds, so the answer to a ping is given longer than that.
constexpr int kIntervaloPingMs = 5'000;
constexpr int kEsperaPingMs = 15'000;
constexpr int kEsperaConexaoMs = 5'000;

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
        gpr_set_log_function([](gpr_log_func_args* linha) { GravaTrace("gRPC: %s", linha->message); });
        grpc_init();
        return true;
    }();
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
              while (m_fila.Next(&marca, &sucesso)) {
              }
          }) {}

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

std::string EnderecoLocal(const platform::SocketFolder& pasta) {
    return "unix:" + pasta.Address(kSocketHost);
}

// Each stream has a queue of its own and one operation in flight, which makes the asynchronous interface a blocking one
// without a hand-over between threads.
class Fila {
public:
    ~Fila() {
        m_fila.Shutdown();
        for (void* marca = nullptr; m_fila.Next(&marca, &m_sucesso);) {
        }
    }

    grpc::CompletionQueue* Get() { return &m_fila; }

    bool Espera() {
        void* marca = nullptr;
        return m_fila.Next(&marca, &m_sucesso) && m_sucesso;
    }

    // As Espera, but an operation still in flight at `prazo` is cancelled, and is false once it has ended.
    bool Espera(std::optional<std::chrono::system_clock::time_point> prazo, const std::function<void()>& cancela) {
        void* marca = nullptr;
        if (!prazo)
            return Espera();
        if (m_fila.AsyncNext(&marca, &m_sucesso, *prazo) == grpc::CompletionQueue::GOT_EVENT)
            return m_sucesso;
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
    // once. A message that has not arrived at `prazo` never will: `cancela` ends the stream. Throws std::bad_alloc when
    // it does not fit; the stream can still be used.
    template <class Stream>
    bool Recebe(Stream& stream, std::string* mensagem,
                std::optional<std::chrono::system_clock::time_point> prazo = std::nullopt,
                const std::function<void()>& cancela = {}) {
        grpc::ByteBuffer recebido;
        stream.Read(&recebido, this);
        std::vector<grpc::Slice> fatias;
        if (!Espera(prazo, cancela) || !recebido.Dump(&fatias).ok())
            return false;
        const size_t tamanho = recebido.Length();
        recebido.Clear();
        mensagem->clear();
        mensagem->shrink_to_fit();
        mensagem->reserve(tamanho);
        for (grpc::Slice& fatia : fatias) {
            mensagem->append(reinterpret_cast<const char*>(fatia.begin()), fatia.size());
            fatia = grpc::Slice();
        }
        return true;
    }

private:
    grpc::CompletionQueue m_fila;
    bool m_sucesso = false;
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
    }

    bool Envia(std::string mensagem) override {
        return Continua(m_aberto && m_fila.Envia(*m_stream, std::move(mensagem)));
    }
    bool Recebe(std::string* mensagem) override {
        LimitaMemoria();
        return Continua(m_aberto && m_fila.Recebe(*m_stream, mensagem));
    }

    // A stream lives on one connection, and the channel leaves the ready state as soon as that one has closed.
    bool Perdido() const override { return !m_aberto || m_canal->GetState(false) != GRPC_CHANNEL_READY; }

    // A host that refuses the stream says so in its status; a message that one end could not hold ends it with the
    // same code and no word of ours.
    FimFluxo GetFim() const override {
        if (m_status.error_code() != grpc::StatusCode::RESOURCE_EXHAUSTED)
            return FimFluxo::Perdido;
        return m_status.error_message() == kHostOcupado ? FimFluxo::Ocupado : FimFluxo::SemMemoria;
    }

private:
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
    grpc::Status m_status;
};

class FluxoServidor : public CCFFluxo {
public:
    // False when the server has been shut down. The stream's first message is awaited for at most `espera`.
    bool Aceita(grpc::AsyncGenericService& servico, grpc::ServerCompletionQueue& chegadas,
                std::chrono::seconds espera) {
        servico.RequestCall(&m_contexto, &m_stream, m_fila.Get(), &chegadas, this);
        void* marca = nullptr;
        bool chegou = false;
        if (!chegadas.Next(&marca, &chegou) || !chegou)
            return false;
        m_prazo = std::chrono::system_clock::now() + espera;
        return true;
    }

    void Atende(const std::function<void(CCFFluxo&)>& atende) {
        const bool conhecido = m_contexto.method() == kMetodoObjeto;
        if (conhecido)
            atende(*this);
        Termina(conhecido ? grpc::Status::OK : grpc::Status(grpc::StatusCode::UNIMPLEMENTED, ""));
    }

    void Recusa() { Termina(grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED, kHostOcupado)); }

    bool Envia(std::string mensagem) override { return m_fila.Envia(m_stream, std::move(mensagem)); }
    // A peer that opens an object sends its first message at once; one that does not holds a thread for nothing.
    bool Recebe(std::string* mensagem) override {
        if (const auto prazo = std::exchange(m_prazo, std::nullopt))
            return m_fila.Recebe(m_stream, mensagem, prazo, [this] { m_contexto.TryCancel(); });
        return m_fila.Recebe(m_stream, mensagem);
    }

private:
    void Termina(const grpc::Status& status) {
        m_stream.Finish(status, &m_fila);
        m_fila.Espera();
    }

    Fila m_fila;
    grpc::GenericServerContext m_contexto;
    grpc::GenericServerAsyncReaderWriter m_stream{&m_contexto};
    std::optional<std::chrono::system_clock::time_point> m_prazo;
};

class Escuta : public CCFEscuta {
public:
    explicit Escuta(std::function<void(CCFFluxo&)> atende) : m_atende(std::move(atende)) {}

    ~Escuta() override {
        if (m_servidor != nullptr)
            m_servidor->Shutdown(std::chrono::system_clock::now());
        if (m_recepcao.joinable())
            m_recepcao.join();
        m_atendimentos.clear();
        if (m_chegadas != nullptr) {
            m_chegadas->Shutdown();
            bool sucesso = false;
            for (void* marca = nullptr; m_chegadas->Next(&marca, &sucesso);) {
            }
        }
        m_servidor.reset();
    }

    bool Inicia(const ConfiguracaoHost& configuracao) {
        grpc::ServerBuilder construtor;
        for (const auto& [nome, valor] : kArgumentosComuns)
            construtor.AddChannelArgument(nome, valor);
        construtor.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIME_MS, 6 * kIntervaloPingMs);
        construtor.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
        // Streams beyond this wait in the client, and a peer that opens them all the same has them refused.
        construtor.AddChannelArgument(GRPC_ARG_MAX_CONCURRENT_STREAMS, kFluxosPorConexao);
        // What the connections hold of messages that are still arriving; beyond it the library ends the streams that
        // hold the most.
        construtor.SetResourceQuota(grpc::ResourceQuota("PXHOST").Resize(kMemoriaConexoes));
        m_limite = configuracao.limiteObjetos;
        m_esperaAbertura = std::chrono::seconds(configuracao.esperaAberturaSegundos);
        construtor.AddListeningPort(EnderecoLocal(m_pasta), grpc::InsecureServerCredentials());
        if (!configuracao.escuta.empty())
            construtor.AddListeningPort(configuracao.escuta, CredenciaisMutuas(configuracao));
        construtor.RegisterAsyncGenericService(&m_servico);
        m_chegadas = construtor.AddCompletionQueue();

        m_servidor = construtor.BuildAndStart();
        if (m_servidor == nullptr)
            return false;
        m_pasta.Share(kSocketHost);
        m_recepcao = std::thread([this] { Recebe(); });
        return true;
    }

private:
    struct Atendimento {
        std::atomic<bool> terminou = false;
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

    void Recebe() {
        for (;;) {
            auto fluxo = std::make_unique<FluxoServidor>();
            if (!fluxo->Aceita(m_servico, *m_chegadas, m_esperaAbertura))
                return;
            m_atendimentos.remove_if([](const Atendimento& atendimento) { return atendimento.terminou.load(); });
            if (m_atendimentos.size() >= m_limite)
                fluxo->Recusa();
            else
                Despacha(std::move(fluxo));
        }
    }

    void Despacha(std::unique_ptr<FluxoServidor> fluxo) {
        Atendimento& atendimento = m_atendimentos.emplace_back();
        atendimento.fluxo = std::move(fluxo);
        try {
            atendimento.thread = platform::SizedThread(
                [this, &atendimento] {
                    atendimento.fluxo->Atende(m_atende);
                    atendimento.fluxo.reset();
                    atendimento.terminou = true;
                },
                kPilhaAtendimento);
        } catch (const std::system_error&) {
            // Out of threads: this client learns that the host is busy, and those already being served go on.
            atendimento.fluxo->Recusa();
            atendimento.fluxo.reset();
            atendimento.terminou = true;
        }
    }

    const std::function<void(CCFFluxo&)> m_atende;
    const platform::SocketFolder m_pasta{platform::PathInRoot(kPastaHost)};
    grpc::AsyncGenericService m_servico;
    std::unique_ptr<grpc::ServerCompletionQueue> m_chegadas;
    std::unique_ptr<grpc::Server> m_servidor;
    std::thread m_recepcao;
    size_t m_limite = kLimiteObjetos;
    std::chrono::seconds m_esperaAbertura{kEsperaAberturaSegundos};
    std::list<Atendimento> m_atendimentos;
};

}  // namespace

std::unique_ptr<CCFFluxo> AbreFluxo(const ConfiguracaoHost& configuracao) {
    IniciaBiblioteca();
    MantemLeitura();
    return std::make_unique<FluxoCliente>(configuracao);
}

std::unique_ptr<CCFEscuta> IniciaEscuta(const ConfiguracaoHost& configuracao, std::function<void(CCFFluxo&)> atende) {
    // By default one thread at a time reads for all the streams, and wakes the others. With this each thread waits on
    // its own socket, which serves eight busy clients about twice as fast.
    ::setenv("GRPC_POLL_STRATEGY", "poll", 0);
    IniciaBiblioteca();
    auto escuta = std::make_unique<Escuta>(std::move(atende));
    return escuta->Inicia(configuracao) ? std::move(escuta) : nullptr;
}
