#pragma once

// The tests of the services' filters. Zero, or an empty text, asks for nothing.

#include <cstdint>

#include "base/text/CampoTexto.h"
#include "base/text/Texto.h"

constexpr bool Atende(uint64_t pedido, uint64_t valor) {
    return pedido == 0 || pedido == valor;
}

// The end of a range that may be open.
constexpr uint32_t LimiteFinal(uint32_t final) {
    return final != 0 ? final : UINT32_MAX;
}

constexpr bool AtendeIntervalo(uint64_t inicial, uint64_t final, uint64_t valor) {
    return valor >= inicial && (final == 0 || valor <= final);
}

constexpr bool AtendeAlgumBit(uint32_t pedidos, uint32_t valor) {
    return pedidos == 0 || (valor & pedidos) != 0;
}

// The value has no bit outside those asked for.
constexpr bool AtendeTodosBits(uint32_t pedidos, uint32_t valor) {
    return pedidos == 0 || (valor & ~pedidos) == 0;
}

template <size_t N, size_t M>
bool AtendeCodigo(const char (&pedido)[N], const char (&codigo)[M]) {
    return pedido[0] == '\0' || IgualSemCaixa(VeCampo(pedido), VeCampo(codigo));
}
