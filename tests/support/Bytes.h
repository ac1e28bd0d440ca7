#pragma once

#include <cstdint>
#include <span>
#include <string>

// Lowercase hexadecimal, two digits per byte.
std::string Hex(std::span<const uint8_t> bytes);
