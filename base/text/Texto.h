#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Everyday operations on Windows-1252 text. None depends on the locale, and none fails on a short text.

inline constexpr std::string_view kBrancos = " \t\r\n\v\f";

constexpr bool EhDigito(char c) {
    return c >= '0' && c <= '9';
}

// False for the empty text.
bool TemSoDigitos(std::string_view texto);

// A fixed text field of a record, up to its terminator; a full field needs none.
template <size_t N>
std::string_view TextoDoCampo(const char (&campo)[N]) {
    return {campo, strnlen(campo, N)};
}

std::string Apara(std::string_view texto, std::string_view caracteres = kBrancos);
std::string AparaEsquerda(std::string_view texto, std::string_view caracteres = kBrancos);
std::string AparaDireita(std::string_view texto, std::string_view caracteres = kBrancos);

std::string Maiusculas(std::string_view texto);
std::string Minusculas(std::string_view texto);

// Comparisons that ignore case but not accents. ComparaSemCaixa is negative, zero or positive.
bool IgualSemCaixa(std::string_view a, std::string_view b);
int ComparaSemCaixa(std::string_view a, std::string_view b);
bool ComecaSemCaixa(std::string_view texto, std::string_view prefixo);
bool ContemSemCaixa(std::string_view texto, std::string_view trecho);

bool Contem(std::string_view texto, std::string_view trecho);

// As many of the characters asked for as there are. `inicio` counts from 0; a negative number counts as 0.
std::string Esquerda(std::string_view texto, int64_t quantidade);
std::string Direita(std::string_view texto, int64_t quantidade);
std::string Meio(std::string_view texto, int64_t inicio, int64_t quantidade = INT64_MAX);

// Every occurrence, from left to right; what was put in is not searched again.
std::string Substitui(std::string_view texto, std::string_view antigo, std::string_view novo);
std::string RemoveCaracteres(std::string_view texto, std::string_view caracteres);
std::string MantemCaracteres(std::string_view texto, std::string_view caracteres);
std::string MantemDigitos(std::string_view texto);

// Empty pieces are kept, so n separators give n + 1 pieces; only the empty text gives none.
std::vector<std::string> Separa(std::string_view texto, char separador);
// Lines end in CR LF or LF; the last one need not end.
std::vector<std::string> SeparaLinhas(std::string_view texto);
std::string Junta(std::span<const std::string> pedacos, std::string_view separador);

// Fill the named side up to a width. A longer text stays whole.
std::string PreencheEsquerda(std::string_view texto, int64_t largura, char enchimento = ' ');
std::string PreencheDireita(std::string_view texto, int64_t largura, char enchimento = ' ');

// The number that a text begins with, after white space and a sign; 0 when there is none. Too large a number gives the
// nearest one that fits.
int32_t InteiroInicial(std::string_view texto);
int64_t InteiroInicial64(std::string_view texto);
