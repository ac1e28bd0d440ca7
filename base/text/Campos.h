#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Tipos.h"

// The fields of fixed-width text records. Dates are yyyymmdd and times hhmmss. What is wider than its field keeps its
// left part.

std::string FormataDataDMA(uint32_t data, std::string_view separador);
std::string FormataDataAMD(uint32_t data, std::string_view separador);
std::string FormataHoraHM(uint32_t hora, std::string_view separador);
std::string FormataHoraHMS(uint32_t hora, std::string_view separador);
std::string FormataDataCampo(uint32_t data);  // ddmmyyyy
std::string FormataHoraCampo(uint32_t hora);  // hhmmss

// An amount cut to its decimals, without sign or thousands separators. Without the comma and without the zeros in front
// it has no leading zero at all.
std::string FormataValorCampo(CURRENCY valor, int decimais, int largura, bool semVirgula, bool comZeros);
// With the comma, not filled.
std::string FormataValorLargura(CURRENCY valor, int decimais, int largura);
// Two decimals and nothing but digits.
std::string FormataValorSemPontuacao(CURRENCY valor);

// A number kept as text, such as a CNPJ, without its '.', '/' and '-'.
std::string FormataValorCampo(std::string_view texto, int largura, bool comZeros);
std::string FormataDoisDigitos(std::string_view texto);

// Filled with blanks on the right.
std::string FormataTextoCampo(std::string_view texto, int largura);
std::string FormataInteiroCampo(int64_t valor, int largura, bool comZeros);
// Unlike the others, never cut.
std::string FormataNumero(int64_t valor, int largura, bool comZeros);

// A pointer into monthly files (serial month in the low 12 bits, position above them) as "mmyy-pppppp".
std::string FormataPonteiroMesAno(uint32_t ponteiro);

// Leaves "0" when there is nothing else.
std::string RemoveZerosEsquerda(std::string_view texto);
std::string RemoveQuebrasLinha(std::string_view texto);
