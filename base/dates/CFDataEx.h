#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// A date as the number yyyymmdd (0 for none) and a time as hhmmss, the forms that records hold. Any numbers can be held
// and no text is refused: ask EhDataValida. Setting the date from anything but its number sets the time to 0.
class CCFDataEx {
public:
    constexpr CCFDataEx() = default;
    constexpr explicit CCFDataEx(uint32_t data, uint32_t hora = 0) : m_data(data), m_hora(hora) {}

    // By the installation's clock, in local time.
    static CCFDataEx Hoje();
    static CCFDataEx Agora();
    void SetDataAtual() { *this = Hoje(); }
    void SetDataHoraAtual() { *this = Agora(); }

    constexpr uint32_t GetData() const { return m_data; }
    constexpr uint32_t GetHora() const { return m_hora; }
    constexpr void SetData(uint32_t data) { m_data = data; }
    constexpr void SetHora(uint32_t hora) { m_hora = hora; }

    constexpr int GetAno() const { return m_data / 10000; }
    constexpr int GetMes() const { return m_data / 100 % 100; }
    constexpr int GetDia() const { return m_data % 100; }
    constexpr int GetHoras() const { return m_hora / 10000; }
    constexpr int GetMinutos() const { return m_hora / 100 % 100; }
    constexpr int GetSegundos() const { return m_hora % 100; }

    // Separators and the first zero are optional; a two-digit year stands for 1950 to 2049.
    void SetData(std::string_view texto);    // ddmmyyyy or ddmmyy
    void SetMesAno(std::string_view texto);  // mmyyyy or mmyy; gives day 1
    void SetHora(std::string_view texto);    // hhmmss

    // The ERP's forms; see Calendario.h.
    void SetDataSerial(uint16_t dias);
    void SetMesAnoSerial(uint16_t meses);
    uint16_t GetMesAnoSerial() const;

    std::string GetData(std::string_view separador) const;          // dd/mm/yyyy
    std::string GetDataAnoCurto(std::string_view separador) const;  // dd/mm/yy
    std::string GetDataAMD(std::string_view separador) const;       // yyyy/mm/dd
    std::string GetMesAno(std::string_view separador) const;        // mm/yyyy
    std::string GetAnoMes() const;                                  // yyyymm
    std::string GetHora(std::string_view separador) const;          // hh:mm:ss
    std::string GetDataHora() const;                                // dd/mm/yyyy - hh:mm:ss

    // Date 0 and day 0 pass, and the year is not looked at.
    bool EhDataValida() const;

    // Goes to day 1 of the resulting month.
    void SomaMeses(int32_t meses);

    // These throw ErroResultado: E_FAIL for a field out of its range, date 0 included, and E_INVALIDARG for a date
    // beyond the year 9999. The differences are never negative; that in days ignores the times.
    void SomaDias(int32_t dias);
    int32_t DiferencaDias(CCFDataEx outra) const;
    int64_t DiferencaMinutos(CCFDataEx outra) const;

    auto operator<=>(const CCFDataEx&) const = default;

private:
    uint32_t m_data = 0;
    uint32_t m_hora = 0;
};
