/*
 * Converts calendar fields to and from serial day and month numbers, and writes them as text. The
 * two day conversions share the helpers that count the days before a year and before a month, so
 * both directions keep the same leap year rule. Short years pass through one window helper, but
 * each caller decides which years count as short. The conversion to seconds stands apart and uses
 * the C library's local time.
 */
#include "base/dates/Calendario.h"

#include <algorithm>
#include <ctime>

#include "base/ErroResultado.h"
#include "base/text/Formata.h"

namespace {

constexpr int kAnoBase = 1848;
constexpr int kPrimeiroAnoSerial = 1927;
constexpr int kPrimeiroAnoDaJanela = 1900;

// In a common year, by month; month 0 stands for "none" and entry 13 closes December.
constexpr int kDiasAntesDoMes[] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// The year of 1927 to 2026 that ends in the same two digits.
int AnoNaJanela(int ano) {
    // 26 gives 2026 and 27 gives 1927. A full year loses its century as well, so 1926 also gives
    // 2026.
    return ano % 100 + (ano % 100 < kPrimeiroAnoSerial % 100 ? 2000 : 1900);
}

int AnoComSeculo(int ano) {
    return ano >= 1000 ? ano : AnoNaJanela(ano);
}

int AnoDoMesSerial(int ano) {
    return ano >= kPrimeiroAnoSerial ? ano : AnoNaJanela(ano);
}

// The serial calendar has a leap day every fourth year, 1900 included.
int DiasAntesDoAno(int ano) {
    const int anos = ano - kAnoBase;
    // 1848 is itself a leap year, so its extra day counts from 1849 on: 1 * 365 + (1 + 3) / 4 =
    // 366.
    return anos * 365 + (anos + 3) / 4;
}

int DiasAntesDoMes(int mes, int ano) {
    return kDiasAntesDoMes[mes] + (mes > 2 && ano % 4 == 0);
}

}  // namespace

uint16_t ConverteDataParaDias(uint16_t dia, uint16_t mes, uint16_t ano) {
    if ((dia == 0 && mes == 0 && ano == 0) || mes > 12)
        return 0;
    const int anoSerial = AnoNaJanela(ano);
    // The start of the next month caps the day: 31/02/2024 gives min(31 + 31, 60) = 60, which is
    // 29/02.
    const int diaDoAno = std::min(DiasAntesDoMes(mes, anoSerial) + dia, DiasAntesDoMes(mes + 1, anoSerial));
    return static_cast<uint16_t>(DiasAntesDoAno(anoSerial) + diaDoAno);
}

void ConverteDiasParaData(uint16_t dias, uint16_t* dia, uint16_t* mes, uint16_t* ano) {
    int d = 0, m = 0, a = 0;
    if (dias != 0) {
        constexpr int kDiasEmQuatroAnos = 4 * 365 + 1;
        // Taking one off keeps the last day of a leap year inside it: day 366 gives 1460 / 1461 =
        // 0, still 1848, and day 367 gives 1464 / 1461 = 1.
        a = kAnoBase + (dias - 1) * 4 / kDiasEmQuatroAnos;
        const int diaDoAno = dias - DiasAntesDoAno(a);
        // Stops at January at the latest, because no days come before it and the day of the year
        // is at least 1.
        for (m = 12; DiasAntesDoMes(m, a) >= diaDoAno;)
            --m;
        d = diaDoAno - DiasAntesDoMes(m, a);
        // The two-digit window covers 1900 to 2026; the years before 1900 have no other reading and stay as they are.
        if (a >= kPrimeiroAnoDaJanela)
            a = AnoNaJanela(a);
    }
    for (const auto& [saida, valor] : {std::pair{dia, d}, {mes, m}, {ano, a}}) {
        if (saida)
            *saida = static_cast<uint16_t>(valor);
    }
}

uint16_t ConverteMesAnoParaMeses(uint16_t mes, uint16_t ano) {
    if (mes == 0 && ano % 100 == 0)
        return 0;
    return static_cast<uint16_t>((AnoDoMesSerial(ano) - kAnoBase) * 12 + mes);
}

std::string ConverteMesesParaTexto(uint16_t meses, bool comSeculo) {
    if (meses == 0)
        return FormataMesAno(0, 0, comSeculo);
    // One is taken off first so that December stays in its own year: 2124 gives month 2123 % 12 +
    // 1 = 12 and year 1848 + 176 = 2024.
    return FormataMesAno((meses - 1) % 12 + 1, AnoDoMesSerial(kAnoBase + (meses - 1) / 12), comSeculo);
}

std::string FormataDiaMesAno(uint16_t dia, uint16_t mes, uint16_t ano) {
    // Without this test a missing date would show the year 2000, since a zero year falls in the
    // window.
    const bool semData = dia == 0 && mes == 0 && ano == 0;
    return Formata("%02i/%02i/%04i", dia, mes, semData ? 0 : AnoComSeculo(ano));
}

std::string FormataMesAno(uint16_t mes, uint16_t ano, bool comSeculo) {
    return Formata("%02i/%02i", mes, comSeculo ? AnoComSeculo(ano) : ano % 100);
}

int64_t ConverteDataHoraParaSegundos(int ano, int mes, int dia, int hora, int minuto, int segundo) {
    const auto entre = [](int valor, int minimo, int maximo) { return valor >= minimo && valor <= maximo; };
    if (ano < 1900 || !entre(mes, 1, 12) || !entre(dia, 1, 31) || !entre(hora, 0, 23) || !entre(minuto, 0, 59) ||
        !entre(segundo, 0, 59))
        throw ErroResultado(E_FAIL, "date or time out of range");
    // The daylight saving flag stays zero, which means standard time. mktime carries a day beyond
    // its month into the next one, so 31/04 counts as 01/05.
    std::tm campos{
        .tm_sec = segundo, .tm_min = minuto, .tm_hour = hora, .tm_mday = dia, .tm_mon = mes - 1, .tm_year = ano - 1900};
    const std::time_t segundos = std::mktime(&campos);
    if (segundos == -1)
        throw ErroResultado(E_INVALIDARG, "date and time cannot be converted");
    return segundos;
}
