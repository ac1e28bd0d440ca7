#include "base/text/Formata.h"
#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "platform/FileSystem.h"
#include "sim/demo/till/Cashier.h"
#include "sim/demo/TaxOffice.h"
#include "sim/demo/till/Pending.h"
#include "sim/fisco/TaxOffice.h"
#include "tests/support/fiscal/EveryBook.h"
#include "tests/ui/ecf/TillFixture.h"

namespace {

// A till's real history, sent to a host of its own: what the printer counted and the server holds must be no break
// for the check or for any file.
class HistoryOfAHost : public Till {
protected:
    HistoryOfAHost() : Till(Model::Bematech, Host::Real) {
        sim::demo::SendPending(*ecf.GetConexoes(), shop.Server());
        ecf.Finaliza();
    }

    void Sell(sim::demo::Cashier& cashier, const platform::LocalTime& at) {
        clock.Set(at);
        cashier.Begin().Sell(cashier.Find(demo::kRice.code)).Pay(demo::kCash).Finish();
    }

    // Writes every file of the period; gives the lines of its registers file.
    std::vector<std::string> EveryFileOf(uint32_t first, uint32_t last) {
        std::vector<std::string> lines;
        for (const auto& [name, write] : fiscal::EveryBook()) {
            std::string path;
            clock.Advance(std::chrono::seconds(1));  // each names a file of its own
            EXPECT_TRUE(
                write(shop.Server(), shop.Identity(), {.branch = shop.Branch(), .first = first, .last = last}, path))
                << name << " " << first << ": " << shop.Server().GetUltimoErro()->GetMensagemErro();
            if (name == "registers" && platform::FileExists(path))
                lines = Split(platform::ReadFile(path));
        }
        return lines;
    }

    static size_t Count(const std::vector<std::string>& lines, std::string_view type) {
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(type); });
    }

    static std::vector<std::string> Split(const std::string& text) {
        std::vector<std::string> lines;
        for (size_t at = 0; at < text.size();) {
            const size_t end = std::min(text.find("\r\n", at), text.size());
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }
};

// The last day of December runs past midnight: two of its coupons are issued at 00:30 of 1 January, before its
// reduction, which is issued at 00:40. The first of January is then opened, and reduced at 22:00 of the same date.
TEST_F(HistoryOfAHost, ADayAfterMidnightAndTwoReductionsOnOneDateAreNoBreak) {
    sim::demo::Cashier cashier(shop.Identity());
    cashier.OpenDay(50_cy);
    Sell(cashier, {2026, 12, 31, 10, 0, 0});
    Sell(cashier, {2026, 12, 31, 11, 0, 0});
    Sell(cashier, {2027, 1, 1, 0, 30, 0});
    Sell(cashier, {2027, 1, 1, 0, 31, 0});
    clock.Set({2027, 1, 1, 0, 40, 0});
    cashier.CloseDay();
    clock.Set({2027, 1, 1, 8, 0, 0});
    cashier.OpenDay(50_cy);
    Sell(cashier, {2027, 1, 1, 9, 0, 0});
    clock.Set({2027, 1, 1, 22, 0, 0});
    cashier.CloseDay();
    sim::demo::SendPending(*cashier.Printer().GetConexoes(), shop.Server());

    CCFArray<CCFDadosMapaResumo> summaries;
    ASSERT_EQ(shop.Server().BuscaMapaResumo({.ulDataInicial = 20261201, .ulDataFinal = 20270131}, &summaries), S_OK);
    ASSERT_EQ(summaries.GetSize(), 2);
    for (const auto& [summary, day] : {std::pair(0, kToday), std::pair(1, 20270101u)}) {
        EXPECT_EQ(summaries[summary].GetDataMovimentacao(), day);
        EXPECT_EQ(summaries[summary].GetDataEmissao(), 20270101u);
    }
    EXPECT_THAT(ErrorsOnTheServer(), IsEmpty());
    // Each coupon in the registers file of its movement's month, with the reduction that counts it.
    const std::vector<std::string> december = EveryFileOf(20261201, 20261231);
    EXPECT_EQ(Count(december, "R02"), 1u);
    EXPECT_EQ(Count(december, "R04"), 4u);
    const std::vector<std::string> january = EveryFileOf(20270101, 20270131);
    EXPECT_EQ(Count(january, "R02"), 1u);
    EXPECT_EQ(Count(january, "R04"), 1u);
    // Both reductions of the date go to the tax office, each once.
    sim::demo::SetUpTaxOffice(shop.Identity());
    CCFDadosRetornoFisco answer;
    EXPECT_EQ(shop.Server().EnviarArquivosXMLReducaoZ(serial, summaries[1].GetCRZ(), &answer), S_OK)
        << answer.GetMensagem();
    EXPECT_THAT(sim::fisco::Accepted(),
                ElementsAre(Formata("ReducaoZ %s %u", serial, summaries[0].GetCRZ()),
                            Formata("ReducaoZ %s %u", serial, summaries[1].GetCRZ())));
}

// The last day of December sells nothing; the first of January is left open, and reduced at the opening of the second,
// which the printer asks for before it sells again.
TEST_F(HistoryOfAHost, ADayWithoutSalesAndADayReducedTheNextMorningAreNoBreak) {
    sim::demo::Cashier cashier(shop.Identity());
    cashier.OpenDay(50_cy);
    clock.Set({2026, 12, 31, 20, 0, 0});
    cashier.CloseDay();
    clock.Set({2027, 1, 1, 8, 0, 0});
    cashier.OpenDay(50_cy);
    Sell(cashier, {2027, 1, 1, 9, 0, 0});
    clock.Set({2027, 1, 2, 8, 0, 0});
    cashier.CloseDay();
    cashier.OpenDay(50_cy);
    Sell(cashier, {2027, 1, 2, 9, 0, 0});
    clock.Set({2027, 1, 2, 20, 0, 0});
    cashier.CloseDay();
    sim::demo::SendPending(*cashier.Printer().GetConexoes(), shop.Server());

    CCFArray<CCFDadosMapaResumo> summaries;
    ASSERT_EQ(shop.Server().BuscaMapaResumo({.ulDataInicial = 20261201, .ulDataFinal = 20270131}, &summaries), S_OK);
    ASSERT_EQ(summaries.GetSize(), 3);
    EXPECT_EQ(summaries[0].GetVendaBruta(), 0);
    EXPECT_EQ(summaries[1].GetDataMovimentacao(), 20270101u);
    EXPECT_EQ(summaries[1].GetDataEmissao(), 20270102u);
    EXPECT_THAT(ErrorsOnTheServer(), IsEmpty());
    EXPECT_EQ(Count(EveryFileOf(20261201, 20261231), "R02"), 1u);
    const std::vector<std::string> january = EveryFileOf(20270101, 20270131);
    EXPECT_EQ(Count(january, "R02"), 2u);
    EXPECT_EQ(Count(january, "R04"), 2u);
}

// A technician's intervention between two days moves the printer's CRO on; the next day's reduction carries it.
TEST_F(HistoryOfAHost, AnInterventionBetweenTwoDaysIsNoBreak) {
    sim::demo::Cashier cashier(shop.Identity());
    cashier.OpenDay(50_cy);
    Sell(cashier, {2026, 12, 31, 10, 0, 0});
    clock.Set({2026, 12, 31, 20, 0, 0});
    cashier.CloseDay();
    Change([](State& s) { ++s.counters.cro; });
    clock.Set({2027, 1, 1, 8, 0, 0});
    cashier.OpenDay(50_cy);
    Sell(cashier, {2027, 1, 1, 9, 0, 0});
    clock.Set({2027, 1, 1, 20, 0, 0});
    cashier.CloseDay();
    sim::demo::SendPending(*cashier.Printer().GetConexoes(), shop.Server());

    CCFArray<CCFDadosMapaResumo> summaries;
    ASSERT_EQ(shop.Server().BuscaMapaResumo({.ulDataInicial = 20261201, .ulDataFinal = 20270131}, &summaries), S_OK);
    ASSERT_EQ(summaries.GetSize(), 2);
    EXPECT_EQ(summaries[1].GetCRO(), summaries[0].GetCRO() + 1);
    EXPECT_THAT(ErrorsOnTheServer(), IsEmpty());
    EXPECT_EQ(Count(EveryFileOf(20261201, 20261231), "R04"), 1u);
    EXPECT_EQ(Count(EveryFileOf(20270101, 20270131), "R04"), 1u);
}

}  // namespace
