#pragma once

#include <cstdint>

#include "platform/Result.h"

// Money, prices, quantities and rates: the amount times 10,000.
using CURRENCY = int64_t;

inline constexpr CURRENCY kEscalaCurrency = 10'000;

// An exact amount in the source: 12.5_cy is 125,000. A fifth decimal does not compile.
consteval CURRENCY operator""_cy(const char* literal) {
    CURRENCY digitos = 0;
    CURRENCY escala = kEscalaCurrency;
    bool fracao = false;
    for (; *literal != '\0'; ++literal) {
        if (*literal == '.') {
            fracao = true;
        } else if (*literal != '\'') {
            if (*literal < '0' || *literal > '9' || (fracao && escala == 1))
                throw "not an amount with at most four decimals";
            digitos = digitos * 10 + (*literal - '0');
            escala /= fracao ? 10 : 1;
        }
    }
    return digitos * escala;
}

// The number of a text in the message file. Each is named once, in namespace Msg, in the Msg*.h header of the lowest
// folder that uses it.
using NumeroMensagem = uint32_t;

// The failure that carries a message number.
constexpr HRESULT Falha(NumeroMensagem mensagem) {
    return MakeResult(0x80040000u | mensagem);
}

// Leaves the calling function with the result of an operation that failed.
#define CF_RETORNA_SE_FALHA(operacao)                    \
    do {                                                 \
        if (const HRESULT hr_ = (operacao); Failed(hr_)) \
            return hr_;                                  \
    } while (false)
