#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/mestre/ContadoresECF.h"

// A printer's reduction where the chain of its counters holds it: its movement day, its COO and its CRZ.
struct PosicaoReducao {
    uint32_t dia = 0;
    uint32_t coo = 0;
    uint32_t crz = 0;
};

// Whether the printer made reduction `a` before `b`: on an earlier movement day or, on the same day, at a COO before
// the other's, as a COO that came round counts on; two of one COO by their CRZ, as a CRZ that came round counts on.
// The summaries' chain and a day's reductions are put in the printer's order through this alone.
constexpr bool ReducaoAntes(const PosicaoReducao& a, const PosicaoReducao& b) {
    if (a.dia != b.dia)
        return a.dia < b.dia;
    if (a.coo != b.coo)
        return ContadorPosterior(ContadorECF::COO, b.coo, a.coo);
    return CRZPosterior(b.crz, a.crz);
}

// The reductions that closed one printer's movement day, in the order that the printer made them: a printer reduced
// again before the next date closes its day with two or more, each with its own summary. Each counts the day's coupons
// after the reduction before it, up to its own COO. A reduction stored twice is taken once, by its first copy. The check
// and every tax file read a day's reductions and share out its coupons through this alone.
class CCFReducoesDoDia {
public:
    CCFReducoesDoDia() = default;
    explicit CCFReducoesDoDia(const std::vector<const CCFDadosMapaResumo*>& doDia) {
        for (const CCFDadosMapaResumo* resumo : doDia)
            Adiciona(resumo);
    }

    // A summary of the day; one of a CRZ that the day already has is a copy, and is skipped.
    void Adiciona(const CCFDadosMapaResumo* resumo) {
        if (std::ranges::any_of(m_reducoes, [&](const auto* r) { return r->GetCRZ() == resumo->GetCRZ(); }))
            return;
        m_reducoes.push_back(resumo);
        std::ranges::stable_sort(m_reducoes, [](const CCFDadosMapaResumo* a, const CCFDadosMapaResumo* b) {
            return ReducaoAntes({a->GetDataMovimentacao(), a->GetCOOReducaoZ(), a->GetCRZ()},
                                {b->GetDataMovimentacao(), b->GetCOOReducaoZ(), b->GetCRZ()});
        });
    }

    const std::vector<const CCFDadosMapaResumo*>& Reducoes() const { return m_reducoes; }

    // The position of the reduction that counted a COO, the first whose COO comes after it; Reducoes().size() for a
    // COO after the day's last reduction.
    size_t DaReducao(uint32_t coo) const {
        const auto contou = [&](const CCFDadosMapaResumo* r) {
            return ContadorPosterior(ContadorECF::COO, r->GetCOOReducaoZ(), coo);
        };
        return static_cast<size_t>(std::ranges::find_if(m_reducoes, contou) - m_reducoes.begin());
    }

    // The summary of the reduction that counted a COO, that of the day's last for one after it (which the check refuses
    // where the printer counted it); null for a day without a summary.
    const CCFDadosMapaResumo* DoCOO(uint32_t coo) const {
        return m_reducoes.empty() ? nullptr : m_reducoes[std::min(DaReducao(coo), m_reducoes.size() - 1)];
    }

private:
    std::vector<const CCFDadosMapaResumo*> m_reducoes;
};
