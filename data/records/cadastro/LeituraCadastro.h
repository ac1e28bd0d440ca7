#pragma once

#include <cstdint>

// How much of a price table, payment condition or fiscal printer is read, as a set of bits.
namespace LeituraCadastro {
enum : uint8_t {
    Cabecalho = 1,
    Filhos = 2,  // the items, instalments or rates; without them their count is 0
    Completa = 0xFF,
};
}
