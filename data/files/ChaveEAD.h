#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The RSA key with which the installation signs its files for the tax office. Both files lie in the installation root.

// 579 bytes, for its owner only: n (128), e (3), d (128), p, q, d mod (p - 1), d mod (q - 1) and 1/q mod p (64 each),
// all big-endian.
inline constexpr std::string_view kArquivoChaveEAD = "ead.key";
inline constexpr std::string_view kArquivoChavePublicaEAD = "ead-public.pem";

using BlocoEAD = std::array<uint8_t, 128>;

// The bare private-key operation, without padding. Empty when the key is missing or damaged. Thread-safe.
std::optional<BlocoEAD> AssinaBlocoEAD(const BlocoEAD& bloco);

// Generates the key when there is none, and writes its public half when that is missing. A key is never replaced, not
// even a damaged one. Throws platform::FileError.
void InstalaChaveEAD();
