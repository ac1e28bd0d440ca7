#pragma once

// Where the host is and how it is reached. docs/server.md describes these settings for an administrator.

#include <string>
#include <string_view>

inline constexpr std::string_view kNomeHost = "PXHOST";

// Below the installation root: the host's socket, and the lock that makes it the only one.
inline constexpr std::string_view kPastaHost = "Host";
inline constexpr std::string_view kSocketHost = "PXHOST.sock";
inline constexpr std::string_view kTravaHost = "PXHOST.lock";

// Given to a host that a client starts, as opposed to one that an administrator does.
inline constexpr std::string_view kArgumentoIniciadoPorCliente = "-Embedding";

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
};

std::string GetChaveHost();
ConfiguracaoHost LeConfiguracaoHost();
