#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

// The fixed text fields of records: zero-filled, at most N - 1 characters.

// The text of a field. A field that came from a file or a peer may lack its terminator, so this stops at its end.
template <size_t N>
std::string LeCampo(const char (&campo)[N]) {
    return std::string(campo, strnlen(campo, N));
}

// The same without a copy; valid while the record is.
template <size_t N>
std::string_view VeCampo(const char (&campo)[N]) {
    return {campo, strnlen(campo, N)};
}

// Stores a text, cut to fit, and zeroes the rest of the field. The text may be a view of the field itself.
template <size_t N>
void GravaCampo(char (&campo)[N], std::string_view texto) {
    const size_t tamanho = std::min(texto.size(), N - 1);
    if (tamanho != 0)
        std::memmove(campo, texto.data(), tamanho);
    std::memset(campo + tamanho, 0, N - tamanho);
}

// Stores a text in a field that needs no terminator: all N characters when the text fills it, the rest zeroed.
template <size_t N>
void GravaCampoCheio(char (&campo)[N], std::string_view texto) {
    const size_t tamanho = std::min(texto.size(), N);
    if (tamanho != 0)
        std::memmove(campo, texto.data(), tamanho);
    std::memset(campo + tamanho, 0, N - tamanho);
}

// From one fixed field to another, of any width.
template <size_t N, size_t M>
void CopiaCampo(char (&destino)[N], const char (&origem)[M]) {
    GravaCampo(destino, VeCampo(origem));
}
