#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/CFDadosInicializa.h"
#include "base/ResultadosConexao.h"
#include "data/access/Interface.h"

// One object in the host, which lives until this one is destroyed or this process dies. For one thread at a time.
// Nothing reconnects: once the host has gone, every call gives RPC_S_SERVER_UNAVAILABLE, and its holder makes another;
// so it does once the host has dropped the object's service after a fault, when every call gives RPC_E_DISCONNECTED.
// A host that serves as many objects as it may refuses a new one with RPC_S_SERVER_TOO_BUSY. A message that one end
// cannot hold ends the object with E_OUTOFMEMORY; a reply that fits the wire but not this process fails its call alone.
class CCFObjetoRemoto {
public:
    virtual ~CCFObjetoRemoto() = default;

    // Sends one request and waits, for as long as the host lives, for its reply. Parametros.h gives their forms.
    virtual HRESULT Troca(const std::string& pedido, std::string* resposta) = 0;
    // Tells this process's objects apart in the trace.
    virtual uint32_t GetNumero() const = 0;
    // True once the host is known to have gone: a call failed on the way, or the host closed the connection; or once
    // the host has answered that the object has no service any more.
    virtual bool Perdido() const { return false; }

    HRESULT Inicializa(const _REG_CF_INICIALIZAPS& registro, uint16_t versao = kVersaoInterface);
    HRESULT Finaliza();
};

// Creates an object in the host that the settings name, first starting this machine's host if that is the one and it
// is not running. *objeto is untouched on failure. When a file of the road (the host's folder and locks, a
// certificate) cannot be used, `falha` gets which one and why, in words.
HRESULT CFCoCreateInstance(std::string_view clsid, std::string_view iid, std::unique_ptr<CCFObjetoRemoto>* objeto,
                           std::string* falha = nullptr);
