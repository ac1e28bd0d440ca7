#include "base/dates/CFDataEx.h"

#include <algorithm>
#include <chrono>

#include "base/ErroResultado.h"
#include "base/dates/Calendario.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "platform/Clock.h"

namespace {

namespace chrono = std::chrono;

constexpr int kUltimoAno = 9999;
constexpr chrono::sys_days kPrimeiroDia = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kUltimoDia = chrono::year(kUltimoAno) / 12 / 31;

// yyyymmdd and hhmmss are built alike.
uint32_t Compoe(uint32_t maior, uint32_t meio, uint32_t menor) {
    return maior * 10000 + meio * 100 + menor;
}

// The text without separators, and with its first zero back when it has one of the lengths that lack it.
std::string Normaliza(std::string_view texto, std::string_view separadores, std::initializer_list<size_t> semZero) {
    const std::string digitos = Apara(RemoveCaracteres(texto, separadores));
    return std::ranges::count(semZero, digitos.size()) != 0 ? '0' + digitos : digitos;
}

int Campo(std::string_view digitos, int inicio, int tamanho) {
    return std::max(InteiroInicial(Meio(digitos, inicio, tamanho)), 0);
}

int AnoDeDoisDigitos(int ano) {
    return ano + (ano >= 50 ? 1900 : 2000);
}

// A day beyond the end of its month runs into the next one.
chrono::sys_days DiaDoCalendario(const CCFDataEx& data) {
    if (data.GetAno() < 1900 || data.GetMes() < 1 || data.GetMes() > 12 || data.GetDia() < 1 || data.GetDia() > 31)
        throw ErroResultado(E_FAIL, Formata("date %u out of range", data.GetData()));
    if (data.GetAno() > kUltimoAno)
        throw ErroResultado(E_INVALIDARG, Formata("date %u beyond the calendar", data.GetData()));
    return chrono::year(data.GetAno()) / data.GetMes() / data.GetDia();
}

int64_t Segundos(const CCFDataEx& data) {
    return ConverteDataHoraParaSegundos(data.GetAno(), data.GetMes(), data.GetDia(), data.GetHoras(), data.GetMinutos(),
                                        data.GetSegundos());
}

}  // namespace

CCFDataEx CCFDataEx::Hoje() {
    return CCFDataEx(Agora().m_data);
}

CCFDataEx CCFDataEx::Agora() {
    const platform::LocalTime agora = platform::LocalNow();
    return CCFDataEx(Compoe(agora.year, agora.month, agora.day), Compoe(agora.hour, agora.minute, agora.second));
}

void CCFDataEx::SetData(std::string_view texto) {
    const std::string digitos = Normaliza(texto, "/-", {5, 7});
    const int dia = Campo(digitos, 0, 2);
    const int mes = Campo(digitos, 2, 2);
    int ano = Campo(digitos, 4, 4);
    if (digitos.size() == 6 && (dia != 0 || mes != 0 || ano != 0))
        ano = AnoDeDoisDigitos(ano);
    *this = CCFDataEx(Compoe(ano, mes, dia));
}

void CCFDataEx::SetMesAno(std::string_view texto) {
    const std::string digitos = Normaliza(texto, "/-", {3, 5});
    const int mes = Campo(digitos, 0, 2);
    const int ano = Campo(digitos, 2, 4);
    if (mes == 0 && ano == 0)
        *this = {};
    else
        *this = CCFDataEx(Compoe(digitos.size() == 4 ? AnoDeDoisDigitos(ano) : ano, mes, 1));
}

void CCFDataEx::SetHora(std::string_view texto) {
    const std::string digitos = Normaliza(texto, ":", {5});
    m_hora = Compoe(Campo(digitos, 0, 2), Campo(digitos, 2, 2), Campo(digitos, 4, 2));
}

void CCFDataEx::SetDataSerial(uint16_t dias) {
    uint16_t dia = 0, mes = 0, ano = 0;
    ConverteDiasParaData(dias, &dia, &mes, &ano);
    *this = CCFDataEx(Compoe(ano, mes, dia));
}

void CCFDataEx::SetMesAnoSerial(uint16_t meses) {
    SetMesAno(ConverteMesesParaTexto(meses, true));
}

uint16_t CCFDataEx::GetMesAnoSerial() const {
    return ConverteMesAnoParaMeses(GetMes(), GetAno());
}

std::string CCFDataEx::GetData(std::string_view separador) const {
    return Formata("%02i%s%02i%s%04i", GetDia(), separador, GetMes(), separador, GetAno());
}

std::string CCFDataEx::GetDataAnoCurto(std::string_view separador) const {
    return Formata("%02i%s%02i%s%02i", GetDia(), separador, GetMes(), separador, GetAno() % 100);
}

std::string CCFDataEx::GetDataAMD(std::string_view separador) const {
    return Formata("%04i%s%02i%s%02i", GetAno(), separador, GetMes(), separador, GetDia());
}

std::string CCFDataEx::GetMesAno(std::string_view separador) const {
    return Formata("%02i%s%04i", GetMes(), separador, GetAno());
}

std::string CCFDataEx::GetAnoMes() const {
    return Formata("%04i%02i", GetAno(), GetMes());
}

std::string CCFDataEx::GetHora(std::string_view separador) const {
    return Formata("%02i%s%02i%s%02i", GetHoras(), separador, GetMinutos(), separador, GetSegundos());
}

std::string CCFDataEx::GetDataHora() const {
    return Formata("%08s - %06s", GetData("/"), GetHora(":"));
}

bool CCFDataEx::EhDataValida() const {
    if (m_data == 0)
        return true;
    // Stored dates follow the tax files' rule: every year divisible by four has a 29 February, 2100 too. The year
    // itself is not checked, and day 0 passes.
    static constexpr uint8_t kDiasMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const uint32_t mes = GetMes();
    if (mes < 1 || mes > 12)
        return false;
    const uint32_t dias = kDiasMes[mes - 1] + (mes == 2 && GetAno() % 4 == 0 ? 1 : 0);
    return uint32_t(GetDia()) <= dias;
}

void CCFDataEx::SomaMeses(int32_t meses) {
    const int64_t desdeOAnoZero = int64_t{GetAno()} * 12 + GetMes() - 1 + meses;
    *this = CCFDataEx(desdeOAnoZero < 0 ? 0 : Compoe(desdeOAnoZero / 12, desdeOAnoZero % 12 + 1, 1));
}

void CCFDataEx::SomaDias(int32_t dias) {
    const chrono::sys_days dia = DiaDoCalendario(*this) + chrono::days(dias);
    if (dia < kPrimeiroDia || dia > kUltimoDia)
        throw ErroResultado(E_INVALIDARG, Formata("%d days from %u is beyond the calendar", dias, m_data));
    const chrono::year_month_day data(dia);
    *this = CCFDataEx(Compoe(int{data.year()}, unsigned{data.month()}, unsigned{data.day()}));
}

int32_t CCFDataEx::DiferencaDias(CCFDataEx outra) const {
    return static_cast<int32_t>(chrono::abs(DiaDoCalendario(*this) - DiaDoCalendario(outra)).count());
}

int64_t CCFDataEx::DiferencaMinutos(CCFDataEx outra) const {
    return std::abs(Segundos(*this) - Segundos(outra)) / 60;
}
