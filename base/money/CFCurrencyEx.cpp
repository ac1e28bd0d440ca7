/*
 * Adds to, subtracts from and formats an amount, reading and storing it through the rounding
 * accessors. A sum or difference that overflows becomes 0, and formatting also rounds the stored
 * amount.
 */
#include "base/money/CFCurrencyEx.h"

CCFCurrencyEx& CCFCurrencyEx::operator+=(CURRENCY parcela) {
    CURRENCY soma = 0;
    SetValor(__builtin_add_overflow(GetValor(), parcela, &soma) ? 0 : soma);
    return *this;
}

CCFCurrencyEx& CCFCurrencyEx::operator-=(CURRENCY parcela) {
    CURRENCY diferenca = 0;
    SetValor(__builtin_sub_overflow(GetValor(), parcela, &diferenca) ? 0 : diferenca);
    return *this;
}

std::string CCFCurrencyEx::Formata() {
    constexpr int16_t kMaximoDecimais = 9;
    Arredonda(&m_valor);
    if (m_decimais < 0 || m_decimais > kMaximoDecimais)
        return {};
    // No mode acts at 1 or 3 decimals; there the text alone is rounded, half away from zero.
    const CURRENCY unidade = m_decimais == 1 ? 0.1_cy : m_decimais == 3 ? 0.001_cy : 0.0001_cy;
    const CURRENCY resto = m_valor % unidade;
    CURRENCY exibido = 0;
    // Twice the remainder over the unit is 0 or one step away from zero: at 1 decimal, 1.2500
    // leaves 500, so 1000 / 1000 adds one unit and the text is 1,3.
    if (__builtin_add_overflow(m_valor - resto, 2 * resto / unidade * unidade, &exibido))
        return "Erro";
    return FormataValorDecimais(exibido, m_decimais);
}
