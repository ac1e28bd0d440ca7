#pragma once

#include <cstddef>
#include <cstdint>

// Scrambles the printer's serial number or grand total in place before it is stored. There is no way back: values are
// compared scrambled. It hides them from a casual eye and is no cipher.
void CriptografaDados(uint16_t tamanho, uint32_t deslocamento, uint32_t semente, uint8_t* dados);

// The CRC-32 of the stored files. It starts at 0 and has no final inversion, so it differs from the common one.
uint32_t CalculaCRC32(const void* dados, size_t tamanho);
