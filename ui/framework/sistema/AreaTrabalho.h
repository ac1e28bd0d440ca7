#pragma once

#include <cstdint>

// What Qt can't tell or do about the desktop, asked of the X server. Without one, nothing is locked and no window is
// found. For the user-interface thread only.

struct TravasTeclado {
    bool maiusculas = false;
    bool numeros = false;
    bool rolagem = false;
};

TravasTeclado GetTravasTeclado();

// Brings the first titled top-level window of a process to the front; a hidden one only when asked. False without any.
bool TrazJanelaParaFrente(int32_t processo, bool mesmoOculta);
