#pragma once

#include <cstdint>
#include <string>

#include "base/money/Moeda.h"

// An amount that keeps to a precision: whatever is stored in it or read from it is rounded by its decimals and mode
// (see ArredondaCY). A running sum at 2 decimals therefore rounds at each addition. The default precision changes
// nothing.
class CCFCurrencyEx {
public:
    explicit CCFCurrencyEx(CURRENCY valor = 0, int16_t decimais = 4,
                           ModoArredondamento modo = ModoArredondamento::Trunca)
        : m_valor(ArredondaCY(valor, decimais, modo)), m_decimais(decimais), m_modo(modo) {}

    CURRENCY GetValor() const { return ArredondaCY(m_valor, m_decimais, m_modo); }
    void SetValor(CURRENCY valor) { m_valor = ArredondaCY(valor, m_decimais, m_modo); }

    int16_t GetDecimais() const { return m_decimais; }
    void SetDecimais(int16_t decimais) { m_decimais = decimais; }
    ModoArredondamento GetModo() const { return m_modo; }
    void SetModo(ModoArredondamento modo) { m_modo = modo; }

    CCFCurrencyEx& operator+=(CURRENCY parcela);
    CCFCurrencyEx& operator-=(CURRENCY parcela);

    // Rounds another value to this object's precision.
    void Arredonda(CURRENCY* valor) const { *valor = ArredondaCY(*valor, m_decimais, m_modo); }

    // Rounds the object's own value and writes it with the object's decimals: "-1.234,56". Empty unless those are 0
    // to 9.
    std::string Formata();

private:
    CURRENCY m_valor;
    int16_t m_decimais;
    ModoArredondamento m_modo;
};
