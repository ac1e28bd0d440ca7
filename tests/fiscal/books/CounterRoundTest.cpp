#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/files/CFArqRegistros.h"
#include "data/files/records/RegOperacao.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/mestre/ContadoresECF.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "tests/fiscal/books/PrinterChain.h"
#include "tests/support/fiscal/EveryBook.h"

namespace {

using namespace testing;

// Where the printer's operations stand in its log, in the printer's order: the reductions of the 13th and the 14th,
// the 15th's three coupons, its reduction, one more coupon and a second reduction on the same date, and the 16th's
// reduction, a day without sales.
struct Operation {
    uint32_t day;
    uint32_t coo;
    bool reduction;
};
constexpr size_t kOperations = 9;
constexpr std::array<Operation, kOperations> kHistory{{{20260113, 580, true},
                                                       {20260114, 590, true},
                                                       {20260115, 601, false},
                                                       {20260115, 602, false},
                                                       {20260115, 603, false},
                                                       {20260115, 616, true},
                                                       {20260115, 620, false},
                                                       {20260115, 621, true},
                                                       {20260116, 631, true}}};

// Where a counter is kept besides the log: the summary of a reduction, the counters that a summary keeps, the coupon.
struct Kept {
    uint32_t REG_CF_LOG_COO::*log;
    uint32_t REG_CF_MAPA_RESUMO::*summary = nullptr;
    uint8_t summaryCounter = 0;  // TipoContador, 0 for none
    uint32_t REG_CF_CUPOM::*coupon = nullptr;
};

Kept KeptOf(ContadorECF counter) {
    switch (counter) {
        case ContadorECF::COO:
            return {&REG_CF_LOG_COO::ulNumeroCOO, &REG_CF_MAPA_RESUMO::ulCOOReducaoZ, 0, &REG_CF_CUPOM::ulNumeroCOO};
        case ContadorECF::CCF:
            return {&REG_CF_LOG_COO::ulNumeroCCF, nullptr, TipoContador::CCF, &REG_CF_CUPOM::ulNumeroCCF};
        case ContadorECF::GNF:
            return {&REG_CF_LOG_COO::ulNumeroGNF, nullptr, TipoContador::GNF, &REG_CF_CUPOM::ulNumeroGNF};
        case ContadorECF::GRG: return {&REG_CF_LOG_COO::ulNumeroGRG, nullptr, TipoContador::GRG};
        case ContadorECF::CDC: return {&REG_CF_LOG_COO::ulNumeroCDC};
        case ContadorECF::CRO: return {&REG_CF_LOG_COO::ulNumeroCRO, &REG_CF_MAPA_RESUMO::ulCRO};
        case ContadorECF::CRZ: return {&REG_CF_LOG_COO::ulNumeroCRZ, &REG_CF_MAPA_RESUMO::ulCRZ};
    }
    return {};
}

// The counter's value at each operation of the history: L - n is n below the counter's last value, Raw + n is n
// itself (Raw + 0 is 0, a counter that the entry does not hold), and Z leaves the value that the fixture gave.
using Values = std::array<int64_t, kOperations>;
constexpr int64_t L = 0, Z = INT64_MIN, Raw = 1'000'000'000;

enum class Case { BetweenTwoDays, WithinOneDay, StepBack };

struct Round {
    ContadorECF counter;
    Case what;
    Values values;
    const char* note;
    // The summaries keep their reduction's own COO as their last, as some printers report it, not the document's
    // before it.
    bool ownLast = false;
};

// Each counter of the printer's table of them, with its rounds: sound where it comes round after its last value
// between two movement days or within one, and a break where it goes back. The CRZ and the CRO are the summaries' too;
// the CCF and GNF the coupons' and the counters that a summary keeps. A CDC is held only from one entry to the next of
// one CRZ, which a coupon's entry shares with the reduction before it. The COO's rounds are the reductions' between the
// 14th and the 15th, and the coupons' and reductions' within the 15th, also where a reduction's own COO is 1.
std::vector<Round> Rounds() {
    using enum ContadorECF;
    using enum Case;
    return {
        {COO, BetweenTwoDays, {L - 10, L, Z, Z, Z, Z, Z, Z, Z}, "the 14th reduced at the COO's last"},
        {COO, StepBack, {Raw + 691, Raw + 701, Z, Z, Z, Z, Z, Z, Z}, "the 14th reduced after the 15th's COOs"},
        {COO,
         WithinOneDay,
         {L - 22, L - 12, L - 1, L, Raw + 1, Raw + 14, Raw + 18, Raw + 19, Raw + 29},
         "coupons 999998, 999999 and 1 before the 15th's first reduction"},
        {COO,
         WithinOneDay,
         {L - 40, L - 30, L - 19, L - 18, L - 17, L - 4, L, Raw + 1, Raw + 10},
         "the 15th's second reduction at COO 1, kept as its last",
         true},
        {COO,
         StepBack,
         {L - 22, L - 12, L - 1, L, Raw + 1, Raw + 14, Raw + 25, Raw + 19, Raw + 29},
         "the 15th's last coupon after the reduction that closed it, on a day that came round"},
        {CCF, BetweenTwoDays, {L - 1, L, Raw + 1, Raw + 2, Raw + 3, Raw + 3, Raw + 4, Raw + 4, Raw + 4}, ""},
        {CCF, WithinOneDay, {L - 3, L - 2, L - 1, L, Raw + 1, Raw + 1, Raw + 2, Raw + 2, Raw + 2}, ""},
        {CCF, StepBack, {L - 3, L - 2, L - 1, L, L - 9, L - 9, L - 8, L - 8, L - 8}, ""},
        {GNF, BetweenTwoDays, {L - 1, L, Raw + 1, Raw + 1, Raw + 1, Raw + 1, Raw + 1, Raw + 1, Raw + 1}, ""},
        {GNF, WithinOneDay, {L, L, L, L, Raw + 1, Raw + 1, Raw + 1, Raw + 1, Raw + 1}, ""},
        {GNF, StepBack, {L, L, L, L, L - 9, L - 9, L - 9, L - 9, L - 9}, ""},
        {GRG, BetweenTwoDays, {L - 1, L, Raw + 1, Raw + 1, Raw + 1, Raw + 1, Raw + 1, Raw + 1, Raw + 1}, ""},
        {GRG, WithinOneDay, {L, L, L, L, Raw + 1, Raw + 1, Raw + 1, Raw + 1, Raw + 1}, ""},
        {GRG, StepBack, {L, L, L, L, L - 9, L - 9, L - 9, L - 9, L - 9}, ""},
        {CDC,
         BetweenTwoDays,
         {Z, L, Raw + 1, Raw + 1, Raw + 2, Z, Raw + 1, Z, Z},
         "the 14th's CRZ goes on to the 15th"},
        {CDC, WithinOneDay, {Z, Z, L - 1, L, Raw + 1, Z, Raw + 1, Z, Z}, ""},
        {CDC, StepBack, {Z, Z, L - 1, L, L - 9, Z, Raw + 1, Z, Z}, ""},
        {CRO, BetweenTwoDays, {L, L, Raw + 1, Raw + 1, Raw + 1, Raw + 1, Raw + 1, Raw + 1, Raw + 1}, "an intervention"},
        {CRO, WithinOneDay, {L, L, L, L, L, Raw + 1, Raw + 1, Raw + 1, Raw + 1}, "an intervention"},
        {CRO, StepBack, {L, L, L, L, L, L - 9, L - 9, L - 9, L - 9}, ""},
        {CRZ, BetweenTwoDays, {L - 1, L, L, L, L, Raw + 1, Raw + 1, Raw + 2, Raw + 3}, ""},
        {CRZ, WithinOneDay, {L - 2, L - 1, L - 1, L - 1, L - 1, L, L, Raw + 1, Raw + 2}, "two reductions on the 15th"},
        {CRZ, StepBack, {L - 2, L - 1, L - 1, L - 1, L - 1, L, L, L - 9, L - 8}, ""},
    };
}

uint32_t ValueOf(ContadorECF counter, int64_t value) {
    if (value >= Raw)
        return static_cast<uint32_t>(value - Raw);
    return static_cast<uint32_t>(UltimoDoContador(counter) + value);
}

std::string NameOf(const Round& round) {
    static constexpr const char* kCases[] = {"a round between two days", "a round within one day", "a step back"};
    return std::string(SiglaDoContador(round.counter)) + ", " + kCases[static_cast<size_t>(round.what)] +
           (*round.note != 0 ? std::string(" (") + round.note + ")" : "");
}

// The printer chain with the 15th reduced twice and the 16th reduced without sales. Each counter's values are written
// over its history in every record that keeps it, sealed again, as the printer would have counted them.
class CounterRounds : public PrinterChain {
protected:
    void SetUp() override {
        PrinterChain::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReduceTheFifteenthAgain(second_));
        const _REG_CF_MAPA_RESUMOPS& seventh = day_.Summary().GetDados();

        const _REG_CF_MAPA_RESUMOPS& eighthStored = second_.Summary().GetDados();
        CCFDadosMapaResumo ninth = Make<CCFDadosMapaResumo>({.vTotalizadorGeral = eighthStored.vTotalizadorGeral,
                                                             .ulPonteiroECF = till_.printer,
                                                             .ulPonteiroFilial = till_.branch,
                                                             .ulDataMovimentacao = 20260116,
                                                             .ulDataEmissao = 20260116,
                                                             .ulHoraEmissao = 200000,
                                                             .ulCRO = seventh.ulCRO,
                                                             .ulCRZ = 9,
                                                             .ulCOOReducaoZ = 631,
                                                             .ulCOOInicial = 622,
                                                             .ulCOOFinal = 630,
                                                             .cOrigem = OrigemMapaResumo::ReducaoZ});
        CountedDay sixteenth;
        ASSERT_EQ(sixteenth.Begin(shop_.Server(), ninth), S_OK);
        ASSERT_EQ(sixteenth.LogReduction(shop_.Server(), demo::kPrinter.serial), S_OK);
    }

    template <class R>
    void Rewrite(const std::string& name, const std::function<bool(R&)>& change) {
        const std::string path = shop_.Folder() + name;
        const auto records = static_cast<uint32_t>(Read(path).size() / sizeof(R));
        CCFArqRegistros<R> open;
        ASSERT_EQ(open.Abrir(path, ModoArquivo::Gravacao, Criacao::Nunca), S_OK) << name;
        for (uint32_t position = 1; position < records; ++position) {
            R record{};
            ASSERT_EQ(open.Le(position, record), S_OK) << name << " " << position;
            if (change(record)) {
                ASSERT_EQ(open.Grava(position, record), S_OK) << name << " " << position;
            }
        }
        ASSERT_EQ(open.Fechar(), S_OK);
    }

    // Writes the counter's values over the history: in the log, and where the operation keeps it besides.
    void Write(ContadorECF counter, const Values& values, bool ownLast = false) {
        const Kept kept = KeptOf(counter);
        for (size_t i = 0; i < kOperations; ++i) {
            if (values[i] == Z)
                continue;
            const Operation& operation = kHistory[i];
            const uint32_t value = ValueOf(counter, values[i]);
            SCOPED_TRACE(Formata("operation %u of the %u", operation.coo, operation.day));
            // The summary's own fields are found by the reduction's COO, which the COO's own round moves last.
            std::vector<std::pair<uint32_t, uint16_t>> counters;  // run of the summary's counters
            if (operation.reduction) {
                ASSERT_NO_FATAL_FAILURE(Rewrite<REG_CF_MAPA_RESUMO>(
                    Formata("CFMRCAB%u.DAT", operation.day), [&](REG_CF_MAPA_RESUMO& summary) {
                        if (summary.ulCOOReducaoZ != operation.coo)
                            return false;
                        counters.emplace_back(summary.ulPosicaoContadores, summary.usQtdContadores);
                        if (kept.summary == &REG_CF_MAPA_RESUMO::ulCOOReducaoZ) {
                            summary.ulCOOInicial = ContadorAntes(counter, value, operation.coo - summary.ulCOOInicial);
                            summary.ulCOOFinal =
                                ownLast ? value : ContadorAntes(counter, value, operation.coo - summary.ulCOOFinal);
                        }
                        if (kept.summary != nullptr)
                            summary.*kept.summary = value;
                        return true;
                    }));
                ASSERT_EQ(counters.size(), 1u);
            }
            if (kept.summaryCounter != 0 && !counters.empty() && counters.front().second != 0) {
                const auto [first, count] = counters.front();
                uint32_t position = 0;
                ASSERT_NO_FATAL_FAILURE(Rewrite<REG_CF_MAPA_RESUMO_CONTADOR>(
                    Formata("CFMRCON%u.DAT", operation.day), [&](REG_CF_MAPA_RESUMO_CONTADOR& held) {
                        ++position;
                        if (position < first || position >= first + count || held.ucTipo != kept.summaryCounter)
                            return false;
                        held.ulValor = value;
                        return true;
                    }));
            }
            if (kept.coupon != nullptr && !operation.reduction) {
                ASSERT_NO_FATAL_FAILURE(
                    Rewrite<REG_CF_CUPOM>(Formata("CFCXCF%u.DAT", operation.day), [&](REG_CF_CUPOM& coupon) {
                        if (coupon.ulNumeroCOO != operation.coo)
                            return false;
                        coupon.*kept.coupon = value;
                        return true;
                    }));
            }
            ASSERT_NO_FATAL_FAILURE(
                Rewrite<REG_CF_LOG_COO>(Formata("CFCOO%u.DAT", operation.day), [&](REG_CF_LOG_COO& entry) {
                    if (entry.ulNumeroCOO != operation.coo)
                        return false;
                    entry.*kept.log = value;
                    return true;
                }));
        }
    }


    // The reason of each refusal, by the period's first day; none where every book is written.
    std::map<uint32_t, std::vector<std::string>> Refusals() {
        std::map<uint32_t, std::vector<std::string>> refusals;
        for (const fiscal::BookPeriod& period : kPeriods)
            for (const auto& [name, write] : fiscal::EveryBook()) {
                std::string path;
                clock_.Advance(std::chrono::seconds(1));  // each names a file of its own
                const bool written = write(shop_.Server(), shop_.Identity(), period, path);
                if (written != platform::FileExists(path))
                    refusals[period.first].push_back(std::string(name) + ": told " +
                                                     (written ? "written, and missing" : "refused, and there"));
                else if (!written)
                    refusals[period.first].push_back(std::string(name) + ": " +
                                                     shop_.Server().GetUltimoErro()->GetMensagemErro());
                platform::RemoveFile(path);
            }
        return refusals;
    }

    const std::vector<fiscal::BookPeriod> kPeriods{
        {.branch = till_.branch, .first = 20260101, .last = 20260131},
        // The summary before the period is the 15th's second.
        {.branch = till_.branch, .first = 20260116, .last = 20260131},
    };
    CountedDay second_;
};

TEST_F(CounterRounds, ACounterThatComesRoundRefusesNothingAndOneThatGoesBackRefusesEveryFile) {
    ASSERT_THAT(Refusals(), IsEmpty());
    const std::vector<std::string> sound = CheckErrors();
    const std::map<std::string, std::string> whole = DataFiles();
    std::set<ContadorECF> swept;
    for (const Round& round : Rounds()) {
        SCOPED_TRACE(NameOf(round));
        swept.insert(round.counter);
        ASSERT_NO_FATAL_FAILURE(Write(round.counter, round.values, round.ownLast));
        std::vector<std::string> told;
        for (const std::string& error : CheckErrors())
            if (std::ranges::find(sound, error) == sound.end())
                told.push_back(error);
        const std::map<uint32_t, std::vector<std::string>> refusals = Refusals();
        if (round.what == Case::StepBack) {
            EXPECT_THAT(told, Not(IsEmpty())) << "the check";
            // Each book of January refuses, naming the printer; those of the days after the break need not.
            const auto january = refusals.find(20260101);
            ASSERT_NE(january, refusals.end());
            EXPECT_EQ(january->second.size(), fiscal::EveryBook().size());
            EXPECT_THAT(january->second, Each(AllOf(HasSubstr(demo::kPrinter.serial),
                                                    HasSubstr("o " + std::string(SiglaDoContador(round.counter))))));
            EXPECT_THAT(told, Contains(HasSubstr("o " + std::string(SiglaDoContador(round.counter)))));
        } else {
            EXPECT_THAT(told, IsEmpty()) << "the check";
            EXPECT_THAT(refusals, IsEmpty());
        }
        RestoreDataFiles(whole);
    }
    for (const VoltaContadorECF& counter : kContadoresECF)
        EXPECT_TRUE(swept.contains(counter.contador)) << counter.sigla;
}

// A printer's counter came round since a value once it held, after it, one far from it and one past its last: the
// stretches of each counter of the table hold those values and no other, at the counter's first and last values too
// and at the ends of each stretch, where the server tells a counter that came round from a clone's.
TEST(CounterStretches, EachCounterFarAndPastItsLastAreThoseValuesAndNoOther) {
    for (const VoltaContadorECF& volta : kContadoresECF) {
        const ContadorECF counter = volta.contador;
        const uint32_t last = volta.ultimo;
        SCOPED_TRACE(std::string(volta.sigla));
        for (const uint32_t value : {1u, 2u, last / 4, last / 2, last / 2 + 1, last - 1, last}) {
            const TrechoDoContador far = TrechoLonge(counter, value), pastLast = TrechoAposUltimo(counter, value);
            std::set<uint32_t> others{0, last + 1};
            for (const uint32_t edge : {1u, last, value, far.de, far.ate, pastLast.ate})
                for (const uint32_t near : {edge - 1, edge, edge + 1})
                    others.insert(near);
            for (uint32_t other = 1; other <= last; other += std::max(1u, last / 997))
                others.insert(other);
            for (const uint32_t other : others) {
                const bool ofTheRound = other != 0 && other <= last;
                const uint32_t ahead = PassosDoContador(counter, value, other);
                EXPECT_EQ(NoTrecho(counter, far, other), ofTheRound && ahead >= last / 4 && ahead <= 3 * last / 4)
                    << value << " " << other;
                EXPECT_EQ(NoTrecho(counter, pastLast, other), ofTheRound && (other < value || other == last))
                    << value << " " << other;
            }
        }
    }
}

}  // namespace
