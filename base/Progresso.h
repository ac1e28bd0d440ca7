#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "base/Tipos.h"

// How long work tells the one who waits for it how far it is, and learns that it is to stop. The work calls Avanca in
// its loops, before it writes anything that it could not take back; once that answers false it stops, writes nothing
// more and leaves every file and record as it found them. Whoever waits may then tell the user.
//
// The one who waits derives from it to show the figures; Cancela may come from any thread.
class CCFProgresso {
public:
    CCFProgresso() = default;
    CCFProgresso(const CCFProgresso&) = delete;
    CCFProgresso& operator=(const CCFProgresso&) = delete;
    virtual ~CCFProgresso() = default;

    // `feitos` of `total` items of the step named `etapa`; a total of 0 is not known. False when the work is to stop.
    bool Avanca(std::string_view etapa, uint64_t feitos, uint64_t total) {
        if (!Cancelado())
            OnAvanca(etapa, feitos, total);
        return Prossegue();
    }
    // For one who waits on the work's behalf while it has nothing new to tell (a call to another process): lets the
    // waiter look after its own matters. The work learns of a stop only from its own next Avanca.
    void Aguarda() { OnAguarda(); }

    void Cancela() { m_cancelado.store(true); }
    bool Cancelado() const { return m_cancelado.load(); }
    // Whether the work has learnt of the stop, from an Avanca that was false. A stop asked for after the
    // work's last question changed nothing: the work ran to its end.
    bool Parou() const { return m_parou.load(); }

protected:
    virtual void OnAvanca(std::string_view /*etapa*/, uint64_t /*feitos*/, uint64_t /*total*/) {}
    virtual void OnAguarda() {}

private:
    bool Prossegue() {
        if (!Cancelado())
            return true;
        m_parou.store(true);
        return false;
    }

    std::atomic<bool> m_cancelado{false};
    std::atomic<bool> m_parou{false};
};

// The one who waits for the work that this thread does, while a CCFEsperaDaThread lives on it; else ProgressoNenhum.
// What the work reaches on the same thread (a service in this process, a call to the host, the host's side of that
// call) reports to it and is stopped by it.
CCFProgresso& ProgressoDaThread();

// Lends a waiter to the calling thread for as long as this lives; the one lent before comes back after it.
class CCFEsperaDaThread {
public:
    explicit CCFEsperaDaThread(CCFProgresso& progresso);
    CCFEsperaDaThread(const CCFEsperaDaThread&) = delete;
    CCFEsperaDaThread& operator=(const CCFEsperaDaThread&) = delete;
    ~CCFEsperaDaThread();

private:
    CCFProgresso* m_anterior;
};

// Where no one waits: work that asks this one is never stopped.
CCFProgresso& ProgressoNenhum();

// The step that a work asks about right before it writes its file, after its last item. A stop that came after the
// last item's question, while the work put its document together, is heard there; and since a new step is told at
// once, also by a host that tells each step's items only now and then.
inline constexpr std::string_view kEtapaGravacao = "Gravação do arquivo";

namespace Msg {
// What a stopped work leaves as its connection's reason.
inline constexpr NumeroMensagem TrabalhoCancelado = 1220;
}  // namespace Msg
