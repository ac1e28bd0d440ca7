/*
 * Arithmetic steps on amounts, done in double and brought back to four decimals; the percentage
 * and the typed discount build on them and end in cents.
 */
#include "rules/calculo/Aritmetica.h"

#include "base/money/Moeda.h"
#include "rules/CodigosVenda.h"

CURRENCY MultiplicaEmDouble(CURRENCY a, CURRENCY b) {
    return DoubleParaCY(CYParaDouble(a) * CYParaDouble(b));
}

CURRENCY DivideEmDouble(CURRENCY dividendo, CURRENCY divisor) {
    return divisor == 0 ? 0 : DoubleParaCY(CYParaDouble(dividendo) / CYParaDouble(divisor));
}

CURRENCY PercentualDe(CURRENCY percentual, CURRENCY base) {
    return ArredondaCentavos(DoubleParaCY(CYParaDouble(percentual) * CYParaDouble(base) / 100));
}

CURRENCY ValorDescontoDigitado(CURRENCY digitado, uint8_t tipo, CURRENCY base) {
    if (digitado <= 0)
        return 0;
    // 12.345 per cent of 80.00 is cut to 12.34 per cent, giving 9.872 and then 9.87. With a kind
    // other than Percentual the result is 12.34 in money.
    const CURRENCY desconto = TruncaCentavos(digitado);
    return tipo == TipoDesconto::Percentual ? PercentualDe(desconto, base) : desconto;
}
