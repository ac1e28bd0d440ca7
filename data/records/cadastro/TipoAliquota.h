#pragma once

#include <cstdint>

// Which tax a rate belongs to.
namespace TipoAliquota {
enum : uint8_t { ICMS = 0, ISS = 1 };
}
