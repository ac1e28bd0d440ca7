/*
 * Turns stored values into the text that reports print. The OuVazio variants and Caractere give
 * empty text for a zero value, so an unfilled field prints as a blank, while the plain variants
 * format whatever they receive.
 */
#pragma once

// How the report feeds write their values.

#include <string>

#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "base/text/CampoTexto.h"
#include "base/text/Campos.h"

namespace relatorio {

template <size_t N>
std::string TextoDe(const char (&campo)[N]) {
    return std::string(VeCampo(campo));
}

inline std::string Data(uint32_t data) {
    return CCFDataEx(data).GetData("/");
}
inline std::string DataOuVazio(uint32_t data) {
    return data == 0 ? std::string() : Data(data);
}
inline std::string Hora(uint32_t hora) {
    return CCFDataEx(0, hora).GetHora(":");
}
// Zero counts as no time here; call Hora where a zero must still be printed.
inline std::string HoraOuVazio(uint32_t hora) {
    return hora == 0 ? std::string() : Hora(hora);
}
// Thousands with ".", the decimals after "," and cut, not rounded.
inline std::string Valor(CURRENCY valor, int decimais = 2) {
    return FormataValorDecimais(valor, decimais);
}
inline std::string Digitos(int64_t numero, int largura) {
    return FormataNumero(numero, largura, true);
}
inline std::string Numero(int64_t numero) {
    return std::to_string(numero);
}
inline std::string Caractere(char c) {
    return c == '\0' ? std::string() : std::string(1, c);
}

}  // namespace relatorio
