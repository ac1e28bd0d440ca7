#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/MemoriaRespostas.h"
#include "host/CFObjetoHost.h"
#include "host/MemoriaChamadas.h"

class CCFFluxo;

// The host: serves its classes, each stream on a thread of its own and with no lock around the calls.
class CPXHOSTModule : private CCFMemoriaRespostas {
public:
    static constexpr std::chrono::seconds kTempoOcioso{50};
    // The replies that are on their way, on all the streams together, hold at most what the settings say. A reply
    // that would pass that is refused with RPC_S_SERVER_TOO_BUSY, unless it is this small or nothing else is on its
    // way: so a crowd of large transfers waits its turn, every other client is served, and a reply larger than the
    // whole allowance still goes alone. A call that takes its share before it builds its reply is refused in the same
    // way before it builds it, and its reply counts once.
    static constexpr size_t kRespostaPequena = size_t{1} << 20;

    explicit CPXHOSTModule(std::vector<ClasseServida> classes) : m_classes(std::move(classes)) {}

    // Serves until no object has lived for kTempoOcioso. That time counts from the start only when a client started the
    // host, and never in a host that serves other machines, which could not start it again. S_FALSE, at once, when the
    // installation already has a host. A host under a hard limit of descriptors below the least that it needs fails
    // at once, without taking the installation's lock, and one whose listeners leave no room for a connection fails as
    // they start, and gives the lock up; `falha` then says why in words. Throws FileError.
    HRESULT Executa(bool iniciadoPorCliente, std::string* falha = nullptr);

private:
    void Atende(CCFFluxo& fluxo);
    bool Responde(CCFFluxo& fluxo, std::string resposta);
    // Under the lock: whether `bytes` more may be held, of which the caller holds `proprios` already.
    bool Cabe(size_t bytes, size_t proprios) const;
    bool Reserva(size_t bytes) override;
    void Libera(size_t bytes);
    HRESULT Cria(std::string_view pedido, std::unique_ptr<CCFObjetoHost>* objeto);
    bool Trava();
    void Destrava();
    bool SuspendeSeOcioso();
    void DevolveMemoriaSeDevido();

    const std::vector<ClasseServida> m_classes;
    CCFMemoriaChamadas m_chamadas;

    std::mutex m_mutex;
    int32_t m_objetos = 0;
    std::optional<std::chrono::milliseconds> m_ociosoDesde;
    bool m_suspenso = false;
    // When an object or a large reply last went: what it held is then free, and kept by the C library unless the host
    // gives it back. Empty once it has.
    std::optional<std::chrono::milliseconds> m_liberadaEm;
    std::chrono::milliseconds m_devolvidaEm{0};
    // What the process held right after it last gave back, or nothing before.
    uint64_t m_residenteDevolvida = 0;
    size_t m_bytesRespostas = 0;
    size_t m_memoriaRespostas = 0;
};
