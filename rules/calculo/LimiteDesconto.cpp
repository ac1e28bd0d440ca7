#include "rules/calculo/LimiteDesconto.h"

#include "base/money/Moeda.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "rules/calculo/Aritmetica.h"

namespace {

LimiteDesconto LimiteDe(const auto& registro) {
    return {TruncaCentavos(registro.vLimiteDesconto), registro.ucTipoLimiteDesconto == TipoLimiteDesconto::Percentual};
}

}  // namespace

LimiteDesconto LimiteDesconto::DoUsuario(uint32_t usuario, const CCFDadosMestreFilial& filial,
                                         const CCFDadosMestre& mestre) {
    for (const CCFDadosLimiteDesconto& limite : filial.GetRefListaLimiteDesconto()) {
        if (limite.GetPonteiroUsuario() == usuario)
            return LimiteDe(limite.GetDados());
    }
    return filial.GetUtilizaDescontoDiferenciado() ? LimiteDe(filial.GetDados()) : LimiteDe(mestre.GetDados());
}

CURRENCY LimiteDesconto::MaximoSobre(CURRENCY base) const {
    return ArredondaCentavos(percentual ? MultiplicaCY(base, DivideEmDouble(valor, 100_cy)) : valor);
}
