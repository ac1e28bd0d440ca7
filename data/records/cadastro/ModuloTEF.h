#pragma once

#include <cstdint>

// The card-payment managers, as a set of bits. The ERP knows a third, for which this system has no client.
namespace ModuloTEF {
enum : uint8_t { Nenhum = 0, PayGo = 1, Tecban = 2, Outro = 4 };
}
