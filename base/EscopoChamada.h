#pragma once

#include <cstdint>

// One call of the rules or of a service on one thread, from its start to its answer. While one is open, what the call
// would otherwise read again and again, with the same answer, from files that other processes may change (the
// installation's folders in the machine's settings, the look for operations left half done in a data folder) is read
// at its first use within the call and kept to its end: a change made meanwhile is seen by the next call, as one made
// just after this call would be. A call made within another is part of it. An object serves the thread that made it.
class CCFEscopoChamada {
public:
    CCFEscopoChamada();
    ~CCFEscopoChamada();
    CCFEscopoChamada(const CCFEscopoChamada&) = delete;
    CCFEscopoChamada& operator=(const CCFEscopoChamada&) = delete;

    // The thread's open call, told apart from every other that it has opened; 0 outside a call.
    static uint64_t Atual();
};
