#pragma once

#include <cstdint>
#include <string>

// The ERP's forms of days and months. Use them only to talk to it or where a record holds them: dates are calculated
// with CCFDataEx.

// The serial day: days since 31/12/1847 in 16 bits, 0 for no date. Only the last two digits of a year take part, as
// 1927 to 2026. A day beyond its month counts as the month's last; a month above 12 gives 0.
uint16_t ConverteDataParaDias(uint16_t dia, uint16_t mes, uint16_t ano);
// Each output may be null.
void ConverteDiasParaData(uint16_t dias, uint16_t* dia, uint16_t* mes, uint16_t* ano);

// The serial month: (year - 1848) x 12 + month, 0 for no month, good from 1927 on. An earlier year counts by its last
// two digits.
uint16_t ConverteMesAnoParaMeses(uint16_t mes, uint16_t ano);
std::string ConverteMesesParaTexto(uint16_t meses, bool comSeculo);

// dd/mm/yyyy, and mm/yyyy or mm/yy. A two-digit year stands for 1927 to 2026.
std::string FormataDiaMesAno(uint16_t dia, uint16_t mes, uint16_t ano);
std::string FormataMesAno(uint16_t mes, uint16_t ano, bool comSeculo);

// Seconds since the epoch of a local time, daylight saving left aside. Throws ErroResultado: E_FAIL for a field out of
// its range or a year before 1900, E_INVALIDARG for a time that cannot be converted.
int64_t ConverteDataHoraParaSegundos(int ano, int mes, int dia, int hora, int minuto, int segundo);
