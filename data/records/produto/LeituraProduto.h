#pragma once

#include <cstdint>

// What a product read adds to the bare record, as a set of bits.
namespace LeituraProduto {
enum : uint16_t {
    Cabecalho = 0x0001,  // nothing
    ICMS = 0x0002,
    IPI = 0x0004,
    ISS = 0x0008,
    PIS = 0x0010,
    COFINS = 0x0020,
    Composicao = 0x0040,
    InfoFiscal = 0x0080,
    InfoExtra = 0x0100,
    Codigos = 0x0200,
    Tudo = 0xFFFF,
};
}
