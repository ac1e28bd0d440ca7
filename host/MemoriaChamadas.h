#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>

#include "data/access/remote/Identidade.h"

// The answers that the host gave to identified calls, so that a call sent again after its answer was lost is answered
// as it was the first time instead of being applied again. A client sends one call at a time and sends again only its
// last, so the host keeps the last call of each client: of kClientes clients at most, and kBytes of answers, forgetting
// first the client that has been silent longest. An answer larger than kMaiorGuardada is not kept; the call sent again
// is refused with RespostaNaoGuardada. A call that failed is applied again when it is sent again, as the data files
// would have it (they keep no identity of a failed call): its failure is never replayed. Nothing is kept here across the host's end: a call sent again that this memory
// lacks, after a restart or once forgotten, is left to the data files, which keep the identity of each call with what
// it wrote (CCFArqChamadas). Thread-safe.
class CCFMemoriaChamadas {
public:
    static constexpr size_t kClientes = 4096;
    static constexpr size_t kBytes = size_t{64} << 20;
    static constexpr size_t kMaiorGuardada = size_t{1} << 20;

    CCFMemoriaChamadas();
    CCFMemoriaChamadas(const CCFMemoriaChamadas&) = delete;

    uint64_t GetEncarnacao() const { return m_encarnacao; }

    enum class Envio {
        Novo,       // a call that nobody has seen
        Reenviado,  // sent again, and not remembered: the data files tell whether it was applied
        Avulso,     // older than the client's last: it no longer waits for it, and it runs as unidentified
    };

    // The answer to the call: that of `executa` for a call that it has not kept; the kept one for a call sent again.
    // Either waits while the client's last call still runs. What `executa` throws goes on, and leaves the call unseen.
    std::string Atende(const CabecalhoIdentificado& cabecalho, const std::function<std::string(Envio)>& executa);

private:
    struct Chamada {
        ChaveCliente chave{};
        uint64_t sequencia = 0;
        bool emCurso = true;
        bool guardada = false;
        // Its answer tells a failure: sent again, it runs again.
        bool falhou = false;
        std::string resposta;
    };
    using Lista = std::list<Chamada>;

    std::string Executa(Lista::iterator chamada, Envio envio, const std::function<std::string(Envio)>& executa);
    void Esquece();

    const uint64_t m_encarnacao;
    std::mutex m_mutex;
    std::condition_variable m_fim;
    // The most recent first.
    Lista m_chamadas;
    std::map<ChaveCliente, Lista::iterator> m_porCliente;
    size_t m_bytes = 0;
};
