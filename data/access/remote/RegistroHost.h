#pragma once

// Where the host is and how it is reached. docs/server.md describes these settings for an administrator.

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view kNomeHost = "PXHOST";

// Below the installation root: the host's socket, and the lock that makes it the only one.
inline constexpr std::string_view kPastaHost = "Host";
inline constexpr std::string_view kSocketHost = "PXHOST.sock";
inline constexpr std::string_view kTravaHost = "PXHOST.lock";
// Held by the client that starts the host, so that a crowd of them starts one.
inline constexpr std::string_view kPartidaHost = "PXHOST.start";

// Given to a host that a client starts, as opposed to one that an administrator does.
inline constexpr std::string_view kArgumentoIniciadoPorCliente = "-Embedding";

// Each object is a thread in the host. This many let 300 clients start at once, with a few objects each, and keep the
// threads' stacks well inside a 4 GB address space.
inline constexpr uint32_t kLimiteObjetos = 512;

// The places that one peer (one local user, one certificate) leaves to the others: a sixteenth of the objects' unless
// the settings say otherwise.
inline constexpr uint32_t kFracaoReservaOutros = 16;

// Three replies as large as the largest file a shop moves whole, a few hundred MB, may be on their way at once.
inline constexpr uint32_t kMemoriaRespostasMb = 1024;

// A client sends the first message of a stream, which opens its object, as soon as the stream is open: in milliseconds,
// even with 300 clients starting at once. A stream that has sent nothing after this long never will.
inline constexpr uint32_t kEsperaAberturaSegundos = 10;

// A client answers a long call's progress at once, since its screen waits for nothing else meanwhile. One that has
// not after this long is held up, and the host stops the call's work rather than keep its locks for it.
inline constexpr uint32_t kEsperaProgressoSegundos = 10;

enum class EscopoRegistro { Maquina, Usuario };

// Names `programa` as the server of every class of the host, replacing what was there. Both throw FileError.
void RegistraHost(std::string_view programa, EscopoRegistro escopo);
void RemoveRegistroHost(EscopoRegistro escopo);

// The program that serves a class, the user's entry before the machine's; empty when there is none.
std::string GetProgramaHost(std::string_view clsid);

// The values of the machine's key "PXHOST", below the maker's.
struct ConfiguracaoHost {
    std::string servidor;  // "machine:port" of the host to use; empty for this machine's own
    std::string escuta;    // "address:port" at which this machine's host also serves other machines
    // PEM files. Both ends of a TCP connection must show a certificate of this authority.
    std::string autoridade;
    std::string certificado;
    std::string chave;
    // How many objects the host serves at once, on all its connections together.
    uint32_t limiteObjetos = kLimiteObjetos;
    // How many of those places one peer, a local user or a certificate, always leaves to the others; 0 for a sixteenth
    // of them. See GetReservaOutros.
    uint32_t reservaOutros = 0;
    // How much the replies on their way may hold together, in MB.
    uint32_t memoriaRespostasMb = kMemoriaRespostasMb;
    // How long a new stream may take to send its first message before the host ends it.
    uint32_t esperaAberturaSegundos = kEsperaAberturaSegundos;
    // How long the work of a call waits for its client's answer to a progress message before the host stops it.
    uint32_t esperaProgressoSegundos = kEsperaProgressoSegundos;
};

// The places that a peer leaves to the others: at least one where there are two or more, and never all of them.
uint32_t GetReservaOutros(const ConfiguracaoHost& configuracao);

std::string GetChaveHost();
ConfiguracaoHost LeConfiguracaoHost();
