#pragma once

#include <functional>

// How code without windows tells the user to wait. A desktop program sets the hooks once, before it starts threads;
// without them nothing happens. For the user-interface thread only.
struct GanchosEspera {
    std::function<void(bool mostrar)> cursor;  // calls come in pairs, and pairs may nest
    std::function<void(bool bloquear)> entrada;
};

// Returns the previous ones.
GanchosEspera SetGanchosEspera(GanchosEspera ganchos);

// Makes the program ignore keyboard and mouse, or heed them again.
void BloqueiaEntrada(bool bloquear);

// The wait cursor shows while one of these lives.
class CCFCursorEspera {
public:
    CCFCursorEspera();
    CCFCursorEspera(const CCFCursorEspera&) = delete;
    CCFCursorEspera& operator=(const CCFCursorEspera&) = delete;
    ~CCFCursorEspera();
};
