#include "sim/ecf/core/Memory.h"

#include <algorithm>
#include <functional>

namespace sim::ecf {
namespace {

bool Covers(const Range& range, uint32_t date, int reduction, int coo) {
    const auto within = [&](int64_t value) { return value >= range.first && value <= range.last; };
    switch (range.by) {
        case Range::By::Date: return within(date);
        case Range::By::Reduction: return within(reduction);
        case Range::By::Coo: return within(coo);
        case Range::By::Everything: break;
    }
    return true;
}

std::vector<Reduction> Reductions(const State& state, const Range& range) {
    Require(range.first <= range.last);
    std::vector<Reduction> found;
    std::ranges::copy_if(state.reductions, std::back_inserter(found), [&](const Reduction& reduction) {
        return Covers(range, reduction.day.movementDate, reduction.counters.crz, reduction.counters.coo);
    });
    return found;
}

Lines JournalLines(const State& state, const std::vector<JournalLine>& journal, const Range& range, bool printed) {
    Require(range.first <= range.last);
    Lines lines;
    // How many documents ago the printer counted that COO, from its last one, which may lie past a new round: the
    // reduction that closed a line is the first one that it counted since. A line of COO 0 came before every document.
    const auto age = [&](int coo) {
        return coo == 0 ? kLastOfSixDigits : (state.counters.coo - coo + kLastOfSixDigits) % kLastOfSixDigits;
    };
    for (const JournalLine& line : journal) {
        const auto closedBy = std::ranges::lower_bound(state.reductions, age(line.coo), std::greater{},
                                                       [&](const Reduction& z) { return age(z.counters.coo); });
        const int crz =
            closedBy == state.reductions.end() ? NextOf(state.counters.crz, kLastOfFourDigits) : closedBy->counters.crz;
        if (line.printed == printed && Covers(range, line.date, crz, line.coo))
            lines.push_back(line.text);
    }
    return lines;
}

}  // namespace

std::string TwoColumns(std::string_view left, std::string_view right) {
    const size_t used = left.size() + right.size();
    return std::string(left) + std::string(used < kColumns ? kColumns - used : 1, ' ') + std::string(right);
}

std::string RecordPrefix(const State& state, std::string_view type) {
    const Identity& identity = state.identity;
    return std::string(type) + Left(identity.serial, 20) + Left(identity.additionalMemory, 1) +
           Left(identity.model, 20);
}

std::vector<std::pair<std::string, Cents>> DayTotals(const Day& day, const std::vector<Rate>& rates) {
    std::vector<std::pair<std::string, Cents>> totals{
        {"VENDA BRUTA DIÁRIA:", day.gross},
        {"CANCELAMENTO ICMS:", day.cancellations.goods},
        {"CANCELAMENTO ISSQN:", day.cancellations.services},
        {"DESCONTO ICMS:", day.discounts.goods},
        {"DESCONTO ISSQN:", day.discounts.services},
        {"VENDA LÍQUIDA:", day.gross - day.cancellations.Sum() - day.discounts.Sum()},
        {"ACRÉSCIMO ICMS:", day.surcharges.goods},
        {"ACRÉSCIMO ISSQN:", day.surcharges.services},
    };
    for (size_t i = 0; i < rates.size(); ++i) {
        const Tax tax = TaxOfSlot(rates, i);
        if (rates[i].hundredths != 0)
            totals.emplace_back(tax + " " + Money(rates[i].hundredths) + "%", At(day.taxes, tax));
    }
    for (const char* tax : {"F1", "I1", "N1", "FS1", "IS1", "NS1"})
        totals.emplace_back(tax, At(day.taxes, tax));
    return totals;
}

Lines FiscalMemoryReading(const State& state, const Range& range, bool simplified) {
    Lines lines{simplified ? "LEITURA DA MEMÓRIA FISCAL SIMPLIFICADA" : "LEITURA DA MEMÓRIA FISCAL",
                TwoColumns("Número de fabricação:", state.identity.serial)};
    Cents gross = 0;
    const std::vector<Reduction> reductions = Reductions(state, range);
    for (const Reduction& z : reductions) {
        gross += z.day.gross;
        if (simplified)
            continue;
        lines.push_back(TwoColumns("CRZ:" + Digits(z.counters.crz, 4) + " CRO:" + Digits(z.counters.cro, 3) +
                                       " COO:" + Digits(z.counters.coo, 6),
                                   DateText(z.day.movementDate)));
        for (const auto& [label, amount] : DayTotals(z.day, z.rates))
            lines.push_back(TwoColumns("  " + label, Money(amount)));
    }
    lines.push_back(TwoColumns("Reduções no período:", Digits(std::ssize(reductions), 4)));
    lines.push_back(TwoColumns("VENDA BRUTA DO PERÍODO:", Money(gross)));
    return lines;
}

Lines DetailMemoryReading(const State& state, const std::vector<JournalLine>& journal, const Range& range) {
    return JournalLines(state, journal, range, true);
}

Lines TaxOfficeRecords(const State& state, const std::vector<JournalLine>& journal, Memory memory, const Range& range) {
    const Identity& identity = state.identity;
    Lines lines{RecordPrefix(state, "E01") + Left(identity.brand, 20) + Left(identity.firmware, 10) +
                    Digits(identity.till, 3) + Left(identity.cnpj, 14),
                RecordPrefix(state, "E02") + Left(identity.cnpj, 14) + Left(identity.stateRegistration, 14) +
                    Left(identity.owner, 40) + Left(identity.address, 120) + Digits(state.grandTotal, 18)};
    for (const Reduction& z : memory == Memory::Detail ? std::vector<Reduction>() : Reductions(state, range)) {
        const std::string crz = Digits(z.counters.crz, 6);
        lines.push_back(RecordPrefix(state, "E12") + crz + Digits(z.counters.coo, 6) + Digits(z.counters.cro, 6) +
                        Digits(z.day.movementDate, 8) + Digits(z.issued.date, 8) + Digits(z.issued.time, 6) +
                        Digits(z.day.gross, 14));
        for (const auto& [tax, amount] : z.day.taxes)
            lines.push_back(RecordPrefix(state, "E13") + crz + Left(tax, 7) + Digits(amount, 13));
    }
    if (memory != Memory::Fiscal)
        std::ranges::copy(JournalLines(state, journal, range, false), std::back_inserter(lines));
    std::ranges::stable_sort(lines, {}, [](const std::string& line) { return line.substr(0, 3); });
    return lines;
}

}  // namespace sim::ecf
