#include "fiscal/paf/CFGeradorArquivo.h"

#include "base/Moeda.h"
#include "base/Texto.h"

int64_t CCFGeradorArquivo::RecuperaNumero(std::string_view texto) {
    return ConverteTextoParaCY(texto) / kEscalaCurrency;
}

CURRENCY CCFGeradorArquivo::RecuperaValor(std::string_view texto, bool comPontoDecimal, int decimais) {
    CURRENCY valor = ConverteTextoParaCY(RemoveCaracteres(texto, ","));
    if (!comPontoDecimal) {
        CURRENCY divisor = 1_cy;
        for (int i = 0; i < decimais; ++i)
            divisor = MultiplicaCY(divisor, 10_cy);
        valor = DivideCY(valor, divisor);
    }
    return ArredondaCY(valor, decimais == 1 ? 2 : decimais, ModoArredondamento::Trunca);
}
