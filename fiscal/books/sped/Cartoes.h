#pragma once

// What each card administrator received in the sales of a period, for record 1600.

#include <map>

#include "base/Tipos.h"

class CCFBufferDados;
class CCFDadosCupom;
class CCFDadosNotaFiscal;

struct REG_REGISTRO_1600 {
    CURRENCY vTotalCredito = 0;
    CURRENCY vTotalDebito = 0;
};

// By the administrator's position among the customers. An administrator is listed as soon as one of its forms is used,
// even when the form is of neither card kind.
using TotaisCartoes = std::map<uint32_t, REG_REGISTRO_1600>;

// Adds what the coupon's forms of payment paid. False when a form can't be read.
bool AcumulaPagamentos(CCFBufferDados& dados, const CCFDadosCupom& cupom, TotaisCartoes& totais);

// The instalments of invoices, each counted as a payment by its form; a form is searched once.
class CCFCartoesNotas {
public:
    explicit CCFCartoesNotas(CCFBufferDados& dados) : m_dados(dados) {}

    // False when a form can't be found: an instalment that names one that does not exist gets message 721. One that
    // names none at all pays nothing.
    bool Acumula(const CCFDadosNotaFiscal& nota, TotaisCartoes& totais);

private:
    CCFBufferDados& m_dados;
    std::map<uint32_t, std::pair<uint32_t, uint8_t>> m_formas;  // administrator and kind, by the form's position
};
