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
        return !Cancelado();
    }

    void Cancela() { m_cancelado.store(true); }
    bool Cancelado() const { return m_cancelado.load(); }

protected:
    virtual void OnAvanca(std::string_view /*etapa*/, uint64_t /*feitos*/, uint64_t /*total*/) {}

private:
    std::atomic<bool> m_cancelado{false};
};

// Where no one waits: work that asks this one is never stopped.
CCFProgresso& ProgressoNenhum();

namespace Msg {
// What a stopped work leaves as its connection's reason.
inline constexpr NumeroMensagem TrabalhoCancelado = 1220;
}  // namespace Msg
