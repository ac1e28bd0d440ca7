#pragma once

// Streams of whole messages between a client and the host, on gRPC. Each stream is one object's life.

#include <functional>
#include <memory>
#include <string>

#include "data/access/remote/RegistroHost.h"

// The most that one message may hold. A whole table file or product list has to fit.
inline constexpr size_t kMaiorMensagem = size_t{512} << 20;

// A client opens one connection for each object, so more than this on one connection is a peer that misbehaves.
inline constexpr int kFluxosPorConexao = 8;

// A message above this size is a large one. A client asks the host for room before it sends one (kMetodoAdmissao), so
// that large requests sent at once arrive in the host one after another, each once the host has room for it, instead
// of all together into memory that holds none of them whole.
inline constexpr size_t kMensagemPequena = size_t{64} << 10;

// Why a stream ended before its time.
enum class FimFluxo {
    Perdido,     // the peer died, closed the stream, or never answered
    Ocupado,     // the host holds as many streams as it may, and took this one only to refuse it
    SemMemoria,  // a message did not fit in the memory that one end may give the connection: the request was not done
    Incerto,     // the host ran short of memory after the whole request had gone: it may have been done
};

// For one thread at a time. Both calls wait, and are false once the stream has ended or its peer has died.
class CCFFluxo {
public:
    virtual ~CCFFluxo() = default;

    // The message is handed to the library as it is, without a copy. A client's large message first waits for the
    // host's room for it, and Envia is false, with the stream still open, when the host will not take it: Recusada
    // and GetFim tell so.
    virtual bool Envia(std::string mensagem) = 0;
    virtual bool Recebe(std::string* mensagem) = 0;
    // The host's end counts what each message received holds in the host, its copy and what its call decodes of it,
    // until LiberaRecebidas; Recebe throws std::bad_alloc for one that would pass what the host gives them, before
    // copying it, and the stream can still be used. Called once the calls that they carried have returned.
    virtual void LiberaRecebidas() {}
    // True once the stream is known to have ended: a call failed, or the peer closed the connection.
    virtual bool Perdido() const { return false; }
    // After a call that was false.
    virtual FimFluxo GetFim() const { return FimFluxo::Perdido; }
    // After Envia was false: the host refused the message before it went, as busy or as one that it has no memory
    // for, and the stream can still be used.
    virtual bool Recusada() const { return false; }
};

// A stream to the host that the settings name. A host that is not there shows in its first use.
// Throws FileError when the socket's folder or a certificate cannot be read, or the authority's file is empty.
std::unique_ptr<CCFFluxo> AbreFluxo(const ConfiguracaoHost& configuracao);

// Accepts streams until it is destroyed, which ends those still open and waits for their threads.
class CCFEscuta {
public:
    virtual ~CCFEscuta() = default;

    // True once a listener has stopped and could not be made again: its host serves on what it has, and should end so
    // that another may take its place.
    virtual bool Falhou() const = 0;
};

// The fewest descriptors that a host needs below its limit to serve one client at a time beside its own work: what it
// holds once it listens, on its socket and on TCP when the settings say so, and the room that a new connection waits
// for. A host under a hard limit below it does not start, and a client under one starts none, since the host that it
// started would have its limit.
int DescritoresMinimosHost(const ConfiguracaoHost& configuracao);
// Why no host can start under this process's hard limit of descriptors, in words that name that limit and the least
// that a host needs; empty when one can.
std::string FaltaDescritoresHost(const ConfiguracaoHost& configuracao);

// Listens on the installation's socket and, when the settings say so, on TCP with mutual TLS. `atende` runs on a
// thread of its own for each stream, which ends when it returns. At most kFluxosPorConexao streams of one connection
// are open at once, at most `configuracao.limiteObjetos` in all, and at most all but GetReservaOutros of them for one
// peer (one local user, one certificate): a stream beyond that is refused at once, and its client learns that the
// host is busy. A stream whose first message has not arrived `configuracao.esperaAberturaSegundos` after it opened is
// ended, as `atende` receives it. Null when an address cannot be bound, or when what the listeners hold leaves too few
// descriptors for one connection, which `falha` then tells in words; throws FileError as AbreFluxo does.
std::unique_ptr<CCFEscuta> IniciaEscuta(const ConfiguracaoHost& configuracao, std::function<void(CCFFluxo&)> atende,
                                        std::string* falha = nullptr);

// For tests: a layer put over each stream that listeners started from now on serve, which `atende` then gets in its
// place; none when empty.
void SetCamadaAtendimento(std::function<std::unique_ptr<CCFFluxo>(CCFFluxo&)> camada);
