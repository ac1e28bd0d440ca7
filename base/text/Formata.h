#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// One argument of Formata with its type erased. A text is only referred to, not copied.
struct ArgumentoFormato {
    enum class Tipo : uint8_t { ComSinal, SemSinal, Real, Texto };

    template <class T>
    ArgumentoFormato(const T& valor) {
        if constexpr (std::is_enum_v<T>) {
            *this = static_cast<std::underlying_type_t<T>>(valor);
        } else if constexpr (std::is_integral_v<T>) {
            tipo = std::is_signed_v<T> ? Tipo::ComSinal : Tipo::SemSinal;
            tem64Bits = sizeof(T) == sizeof(uint64_t);
            inteiro = static_cast<uint64_t>(valor);
        } else if constexpr (std::is_floating_point_v<T>) {
            tipo = Tipo::Real;
            real = valor;
        } else if constexpr (std::is_bounded_array_v<T>) {
            texto = {valor, strnlen(valor, sizeof(T))};  // a full field of a record has no terminator
        } else if constexpr (std::is_pointer_v<T>) {
            texto = valor ? valor : "";
        } else {
            texto = valor;
        }
    }

    Tipo tipo = Tipo::Texto;
    bool tem64Bits = false;
    uint64_t inteiro = 0;
    double real = 0;
    std::string_view texto;
};

std::string FormataArgumentos(std::string_view formato, std::span<const ArgumentoFormato> argumentos);

// printf by the rules of the system's format texts, for numbers, enumerations and any kind of string:
//   - the flag 0 pads texts too ("%08s", "%0*s");
//   - "I64" and "ll" mean 64 bits, "l" or nothing 32, "h" 16; a 64-bit argument is never cut to 32;
//   - the decimal separator is always '.', and an exact tie of "%f" rounds away from zero.
// No format is unsafe: a directive that is unknown or has no argument is copied as it stands, and an argument of the
// wrong kind is written as what it is.
template <class... Argumentos>
std::string Formata(std::string_view formato, const Argumentos&... argumentos) {
    const std::array<ArgumentoFormato, sizeof...(Argumentos)> lista{ArgumentoFormato(argumentos)...};
    return FormataArgumentos(formato, lista);
}
