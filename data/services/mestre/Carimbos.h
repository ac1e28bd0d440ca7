#pragma once

#include <cstdint>

#include "base/dates/CFDataEx.h"

// The date and time fields of a record that tell when some registers (bits of FlagCadastro) were last refreshed.
template <class Reg>
struct Carimbo {
    uint32_t cadastros;
    uint32_t Reg::*data;
    uint32_t Reg::*hora;
};

// Sets every pair that has one of the bits.
template <class Reg, size_t N>
void Carimba(Reg& reg, const Carimbo<Reg> (&carimbos)[N], uint32_t cadastros, CCFDataEx momento) {
    for (const Carimbo<Reg>& carimbo : carimbos) {
        if (cadastros & carimbo.cadastros) {
            reg.*carimbo.data = momento.GetData();
            reg.*carimbo.hora = momento.GetHora();
        }
    }
}
