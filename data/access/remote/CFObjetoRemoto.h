#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/CFDadosInicializa.h"
#include "base/ResultadosConexao.h"
#include "data/access/Interface.h"
#include "data/access/remote/Identidade.h"

class CCFFluxo;

// What identifies the calls of one client, which the objects that its holder makes in turn for one service share.
struct CCFIdentidadeChamadas {
    CCFIdentidadeChamadas();

    const ChaveCliente chave;
    uint64_t ultima = 0;
    // The last call whose answer was lost. Sent again as it was, and before any other, it keeps its identity.
    struct Perdida {
        std::string pedido;
        uint64_t sequencia = 0;
        uint64_t encarnacao = 0;
    };
    std::optional<Perdida> perdida;
};

// One object in the host, which lives until this one is destroyed or this process dies. For one thread at a time.
// Nothing reconnects: once the host has gone, every call gives RPC_S_SERVER_UNAVAILABLE, and its holder makes another;
// so it does once the host has dropped the object's service after a fault, when every call gives RPC_E_DISCONNECTED.
// A service's calls go identified (Identidade.h) to a host that knows identities, so that the same call sent again on
// the holder's next object after its answer was lost is not applied twice.
// A host that serves as many objects as it may refuses a new one with RPC_S_SERVER_TOO_BUSY. A message that one end
// cannot hold ends the object with E_OUTOFMEMORY; a large request that the host would not take, refused before it went
// with RPC_S_SERVER_TOO_BUSY or E_OUTOFMEMORY, and a reply that fits the wire but not this process fail their call
// alone.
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

    // As Troca, for a call of the service, which follows kEspacoIdentidade bytes of `envelope` that this fills: sent
    // with its identity when this object and its host know identities, else alone.
    HRESULT TrocaIdentificada(std::string& envelope, std::string* resposta);
    // Shared with the objects that a holder made before this one, for the same service.
    const std::shared_ptr<CCFIdentidadeChamadas>& GetIdentidade() const { return m_identidade; }
    void SetIdentidade(std::shared_ptr<CCFIdentidadeChamadas> identidade) { m_identidade = std::move(identidade); }

protected:
    // Only an object on a stream to a host identifies its calls.
    virtual bool Identifica() const { return false; }
    // After Troca failed: false when its request surely never left this process, so that no host can have done it.
    virtual bool PedidoPodeTerSaido() const { return true; }

private:
    HRESULT BuscaEncarnacao();

    std::shared_ptr<CCFIdentidadeChamadas> m_identidade = std::make_shared<CCFIdentidadeChamadas>();
    // The host's, once it has told it; 0 from a host that knows no identities.
    std::optional<uint64_t> m_encarnacao;
};

// For tests: a layer put over each stream that this process opens to a host from now on; none when empty.
void SetCamadaFluxos(std::function<std::unique_ptr<CCFFluxo>(std::unique_ptr<CCFFluxo>)> camada);

// Creates an object in the host that the settings name, first starting this machine's host if that is the one and it
// is not running. *objeto is untouched on failure. When a file of the road (the host's folder and locks, a
// certificate) cannot be used, `falha` gets which one and why, in words.
HRESULT CFCoCreateInstance(std::string_view clsid, std::string_view iid, std::unique_ptr<CCFObjetoRemoto>* objeto,
                           std::string* falha = nullptr);
