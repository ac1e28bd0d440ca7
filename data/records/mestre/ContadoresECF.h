#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "data/records/maparesumo/ContagemCRZ.h"

// The counters that a fiscal printer never takes back, each of a fixed number of digits: after its last value the
// printer counts again from 1, so that a counter that came round is no counter that went back. The CDC counts the
// receipts of one movement day, which its reduction clears. Every comparison of two values of one of these counters
// goes through the functions below, with that counter's own last value; the CRZ's steps are ContagemCRZ.h's.
enum class ContadorECF : uint8_t { COO, CCF, GNF, GRG, CDC, CRO, CRZ };

struct VoltaContadorECF {
    ContadorECF contador;
    std::string_view sigla;
    uint32_t ultimo;  // the printer's last value, after which it counts from 1
};

inline constexpr VoltaContadorECF kContadoresECF[] = {
    {ContadorECF::COO, "COO", 999'999},    {ContadorECF::CCF, "CCF", 999'999}, {ContadorECF::GNF, "GNF", 999'999},
    {ContadorECF::GRG, "GRG", 999'999},    {ContadorECF::CDC, "CDC", 9'999},   {ContadorECF::CRO, "CRO", 999},
    {ContadorECF::CRZ, "CRZ", kUltimoCRZ},
};

constexpr const VoltaContadorECF& VoltaDoContador(ContadorECF contador) {
    for (const VoltaContadorECF& volta : kContadoresECF)
        if (volta.contador == contador)
            return volta;
    return kContadoresECF[0];
}

constexpr uint32_t UltimoDoContador(ContadorECF contador) {
    return VoltaDoContador(contador).ultimo;
}

constexpr std::string_view SiglaDoContador(ContadorECF contador) {
    return VoltaDoContador(contador).sigla;
}

// How many steps the printer counts from `de` on to reach `ate`, in one round: 0 for the same value, `ate` itself
// from 0, which stands before the first.
constexpr uint32_t PassosDoContador(ContadorECF contador, uint32_t de, uint32_t ate) {
    const uint32_t ultimo = UltimoDoContador(contador);
    return de == 0 ? ate : (ate % ultimo + ultimo - de % ultimo) % ultimo;
}

// Whether `seguinte` comes after `anterior`: it lies ahead of it by less than half a round, so that a value that came
// round after the last is told from one that went back. Every value comes after 0. A value of more digits than the
// counter has is none that it came round from: it is held plainly, the greater after the smaller, and a file that
// cannot hold it says so where it is written.
constexpr bool ContadorPosterior(ContadorECF contador, uint32_t seguinte, uint32_t anterior) {
    const uint32_t ultimo = UltimoDoContador(contador);
    if (seguinte == 0)
        return false;
    if (seguinte > ultimo || anterior > ultimo)
        return seguinte > anterior;
    const uint32_t passos = PassosDoContador(contador, anterior, seguinte);
    return passos != 0 && (anterior == 0 || passos < (ultimo + 1) / 2);
}

// Whether the printer may hold `seguinte` after `anterior`: the same value, or one after it.
constexpr bool ContadorSegue(ContadorECF contador, uint32_t anterior, uint32_t seguinte) {
    return seguinte == anterior || ContadorPosterior(contador, seguinte, anterior);
}

// The value that the printer held `passos` steps before `valor`, counted back past 1 to the counter's last.
constexpr uint32_t ContadorAntes(ContadorECF contador, uint32_t valor, uint32_t passos = 1) {
    const uint32_t ultimo = UltimoDoContador(contador);
    return ((valor + ultimo - 1) % ultimo + ultimo - passos % ultimo) % ultimo + 1;
}

// Of two values of a counter, the one that the printer counted last, and the one that it counted first: the values of
// a stretch shorter than half a round, such as one movement day's, are put in the printer's order by these alone.
constexpr uint32_t ContadorUltimo(ContadorECF contador, uint32_t a, uint32_t b) {
    return ContadorPosterior(contador, b, a) ? b : a;
}

constexpr uint32_t ContadorPrimeiro(ContadorECF contador, uint32_t a, uint32_t b) {
    return ContadorPosterior(contador, a, b) ? b : a;
}

// The value that the printer holds `passos` steps after `valor`, counted on past the counter's last to 1.
constexpr uint32_t ContadorAdiante(ContadorECF contador, uint32_t valor, uint32_t passos) {
    const uint32_t ultimo = UltimoDoContador(contador);
    return ContadorAntes(contador, valor, ultimo - passos % ultimo);
}

// A stretch of a counter's round, from `de` on to `ate`, both in, as the printer counts.
struct TrechoDoContador {
    uint32_t de;
    uint32_t ate;
};

constexpr bool NoTrecho(ContadorECF contador, const TrechoDoContador& trecho, uint32_t valor) {
    return valor != 0 && valor <= UltimoDoContador(contador) &&
           PassosDoContador(contador, trecho.de, valor) <= PassosDoContador(contador, trecho.de, trecho.ate);
}

// A counter came round since it held `valor` once the printer, after it, held a value far from it and one past its
// last: far, a quarter to three quarters of a round ahead of it, which no clone nor wrong date gives with the values
// around it; past the last, from the counter's last on to the value before it, which the counter reaches from `valor`
// only by coming round. A value below another alone is no round: a clone or a till with a wrong date gives one.
constexpr TrechoDoContador TrechoLonge(ContadorECF contador, uint32_t valor) {
    const uint32_t ultimo = UltimoDoContador(contador);
    return {ContadorAdiante(contador, valor, ultimo / 4), ContadorAdiante(contador, valor, 3 * ultimo / 4)};
}

constexpr TrechoDoContador TrechoAposUltimo(ContadorECF contador, uint32_t valor) {
    return {UltimoDoContador(contador), ContadorAntes(contador, valor)};
}

// One entry for each counter, in the order of the enumeration.
static_assert([] {
    for (size_t i = 0; i < std::size(kContadoresECF); ++i)
        if (kContadoresECF[i].contador != static_cast<ContadorECF>(i) || kContadoresECF[i].ultimo == 0)
            return false;
    return std::size(kContadoresECF) == static_cast<size_t>(ContadorECF::CRZ) + 1;
}());
static_assert(ContadorPosterior(ContadorECF::CRO, 1, 999) && !ContadorPosterior(ContadorECF::CRO, 998, 999));
static_assert(ContadorPosterior(ContadorECF::CRZ, 1, kUltimoCRZ) == CRZPosterior(1, kUltimoCRZ));
static_assert(ContadorSegue(ContadorECF::CDC, 9'999, 1) && !ContadorSegue(ContadorECF::CDC, 1'234, 1'000));
static_assert(ContadorAntes(ContadorECF::COO, 1) == 999'999 && ContadorAntes(ContadorECF::COO, 2, 3) == 999'998 &&
              ContadorAntes(ContadorECF::COO, 999'999, 2) == 999'997);
static_assert(ContadorUltimo(ContadorECF::COO, 999'999, 1) == 1 &&
              ContadorPrimeiro(ContadorECF::COO, 1, 999'998) == 999'998);
