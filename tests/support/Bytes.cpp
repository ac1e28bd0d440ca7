/*
 * Writes the high half of each byte before the low one, so 0x0A gives "0a"; an empty span gives an
 * empty string.
 */
#include "tests/support/Bytes.h"

std::string Hex(std::span<const uint8_t> bytes) {
    std::string text;
    for (const uint8_t byte : bytes) {
        text += "0123456789abcdef"[byte >> 4];
        text += "0123456789abcdef"[byte & 0xF];
    }
    return text;
}
