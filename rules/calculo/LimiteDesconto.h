#pragma once

#include "base/Tipos.h"

class CCFDadosMestre;
class CCFDadosMestreFilial;

// How much discount a user may give.
struct LimiteDesconto {
    CURRENCY valor = 0;
    bool percentual = false;

    // The user's own limit in the branch, else the branch's when it has its own settings, else the company's; cut to
    // two decimals. `filial` must have been read with its limits.
    static LimiteDesconto DoUsuario(uint32_t usuario, const CCFDadosMestreFilial& filial, const CCFDadosMestre& mestre);

    // In money, rounded to the cent.
    CURRENCY MaximoSobre(CURRENCY base) const;
};
