#pragma once

#include <cstddef>

// The memory for the replies of a process that serves others. That process sets it on each thread that serves a call;
// a call about to build a large reply takes its share first, and gives up when there is no room. On any other thread,
// and in a process that serves no one, nothing is bounded.
class CCFMemoriaRespostas {
public:
    // Takes that many bytes for the reply that this thread's call will give, held until that reply has been sent or
    // the call has failed; false, taking nothing, when they do not fit.
    virtual bool Reserva(size_t bytes) = 0;

    // For the calls that this thread serves from now on; nullptr ends it.
    static void Define(CCFMemoriaRespostas* memoria);
    // True, taking nothing, where no memory has been set.
    static bool ReservaParaResposta(size_t bytes);

protected:
    ~CCFMemoriaRespostas() = default;
};
