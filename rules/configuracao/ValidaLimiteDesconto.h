#pragma once

#include "data/records/mestre/CFDadosLimiteDesconto.h"

// For the company's settings, a branch's and a user's limit, which hold the limit under the same names.

bool TemTipoLimiteValido(const auto& dados) {
    return dados.GetTipoLimiteDesconto() == TipoLimiteDesconto::Valor ||
           dados.GetTipoLimiteDesconto() == TipoLimiteDesconto::Percentual;
}

bool TemPercentualLimiteExcessivo(const auto& dados) {
    return dados.GetTipoLimiteDesconto() == TipoLimiteDesconto::Percentual &&
           dados.GetDados().vLimiteDesconto >= 100_cy;
}
