#include "rules/calculo/LimiteDesconto.h"

#include "base/money/Moeda.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "rules/calculo/Aritmetica.h"

namespace {

// The company's and a branch's limit is a percentage unless it says it is an amount, as their screens show it; a user's
// own limit is an amount unless it says it is a percentage, as the exceptions screen shows it.
LimiteDesconto LimiteDe(const auto& registro, bool percentual) {
    return {TruncaCentavos(registro.vLimiteDesconto), percentual};
}

LimiteDesconto LimiteGeral(const auto& registro) {
    return LimiteDe(registro, registro.ucTipoLimiteDesconto != TipoLimiteDesconto::Valor);
}

}  // namespace

LimiteDesconto LimiteDesconto::DoUsuario(uint32_t usuario, const CCFDadosMestreFilial& filial,
                                         const CCFDadosMestre& mestre) {
    for (const CCFDadosLimiteDesconto& limite : filial.GetRefListaLimiteDesconto()) {
        if (limite.GetPonteiroUsuario() == usuario)
            return LimiteDe(limite.GetDados(), limite.GetTipoLimiteDesconto() == TipoLimiteDesconto::Percentual);
    }
    return filial.GetUtilizaDescontoDiferenciado() ? LimiteGeral(filial.GetDados()) : LimiteGeral(mestre.GetDados());
}

CURRENCY LimiteDesconto::MaximoSobre(CURRENCY base) const {
    return ArredondaCentavos(percentual ? MultiplicaCY(base, DivideEmDouble(valor, 100_cy)) : valor);
}
