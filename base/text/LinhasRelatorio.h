#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines of the management reports that the fiscal printer prints.

inline constexpr int kColunasRelatorio = 48;
inline constexpr std::string_view kFimDeLinha = "\r\n";
inline constexpr std::string_view kFormatoTituloRelatorio = "\r\n%s\r\n";

// Both end the line. A text wider than the report stays whole.
std::string GeraLinhaSeparadora();
std::string CentralizaLinha(std::string_view texto, char enchimento);

// Breaks at blanks where it can. The last line is not ended.
std::string QuebraTextoLinhas(std::string_view texto);

// The centred title, the period when both of its dates are given, and a rule.
void AdicionaCabecalhoRelatorio(std::vector<std::string>& linhas, std::string_view titulo, uint32_t dataInicial,
                                uint32_t dataFinal);
