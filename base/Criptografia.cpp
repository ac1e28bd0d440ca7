#include "base/Criptografia.h"

#include <array>

#include <zlib.h>

void CriptografaDados(uint16_t tamanho, uint32_t deslocamento, uint32_t semente, uint8_t* dados) {
    // Stored values depend on these three. The map visits all 256 bytes before it repeats.
    constexpr uint8_t kMultiplicador = 109;
    constexpr uint8_t kParcela = 57;
    constexpr size_t kJanela = 251;

    std::array<uint8_t, kJanela> chaves{static_cast<uint8_t>(semente)};
    for (size_t i = 1; i < kJanela; ++i)
        chaves[i] = static_cast<uint8_t>(chaves[i - 1] * kMultiplicador + kParcela);

    for (size_t i = 0; i < tamanho; ++i) {
        const uint8_t chave = chaves[(deslocamento + i) % kJanela];
        dados[i] = static_cast<uint8_t>((dados[i] + chave) ^ chave);
    }
}

uint32_t CalculaCRC32(const void* dados, size_t tamanho) {
    if (tamanho == 0)
        return 0;
    // zlib inverts the register on the way in and on the way out; this undoes both.
    return ~static_cast<uint32_t>(crc32_z(UINT32_MAX, static_cast<const Bytef*>(dados), tamanho));
}
