#include "base/text/Formata.h"
#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/mestre/ContadoresECF.h"
#include "platform/FileSystem.h"
#include "sim/demo/TaxOffice.h"
#include "sim/demo/till/Cashier.h"
#include "sim/demo/till/Pending.h"
#include "sim/fisco/TaxOffice.h"
#include "tests/support/fiscal/EveryBook.h"
#include "tests/ui/ecf/TillFixture.h"

namespace {

// A till's real history: what the printer counted and the server holds must be no break for the check or for any
// file.
class History : public Till {
protected:
    History(Model model, Host host, const std::function<void(State&)>& lived = {}) : Till(model, host, lived) {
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

    // Every file of the period is written, and its registers file holds that many reductions and coupons.
    void ExpectInRegisters(uint32_t first, uint32_t last, size_t reductions, size_t coupons) {
        const std::vector<std::string> lines = EveryFileOf(first, last);
        EXPECT_EQ(Count(lines, "R02"), reductions) << "reductions from " << first;
        EXPECT_EQ(Count(lines, "R04"), coupons) << "coupons from " << first;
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

// Sent to a host of its own.
class HistoryOfAHost : public History {
protected:
    HistoryOfAHost() : History(Model::Bematech, Host::Real) {}
};

// Where the COO comes round after 999999 in a printer's life, whose documents before the shop were that many.
struct RoundOfTheCOO {
    std::string_view at;
    int before;
};

constexpr RoundOfTheCOO kRoundsOfTheCOO[] = {
    {"at the reduction", 999'992}, {"among the coupons", 999'994}, {"at the opening of the day", 999'996}};

class RoundOfEveryPrinter : public History, public testing::WithParamInterface<std::tuple<Model, RoundOfTheCOO>> {
protected:
    RoundOfEveryPrinter()
        : History(std::get<0>(GetParam()), Host::InProcess, [](State& s) {
              s.counters.coo = std::get<1>(GetParam()).before;
              s.day.firstCoo = sim::ecf::NextOf(s.counters.coo);
          }) {}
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
    ExpectInRegisters(20261201, 20261231, 1, 4);
    ExpectInRegisters(20270101, 20270131, 1, 1);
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
    ExpectInRegisters(20270101, 20270131, 2, 2);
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

// Each printer's COO comes round at the reduction, among the coupons or at the opening of the first of two days: the
// summaries take their COOs as the printer counted them, and neither the check nor any file finds a break.
TEST_P(RoundOfEveryPrinter, IsNoBreak) {
    sim::demo::Cashier cashier(shop.Identity());
    for (const int day : {2026'12'31, 2027'01'01}) {
        const auto at = [&](int hour) { return platform::LocalTime{day / 10000, day / 100 % 100, day % 100, hour}; };
        clock.Set(at(10));
        cashier.OpenDay(50_cy);
        for (int coupon = 0; coupon < 3; ++coupon)
            Sell(cashier, at(11));
        clock.Set(at(22));
        cashier.CloseDay();
    }
    sim::demo::SendPending(*cashier.Printer().GetConexoes(), shop.Server());

    const std::vector<sim::ecf::Reduction> reductions = Inspect().reductions;
    CCFArray<CCFDadosMapaResumo> summaries;
    ASSERT_EQ(shop.Server().BuscaMapaResumo({.ulDataInicial = 20261201, .ulDataFinal = 20270131}, &summaries), S_OK);
    ASSERT_EQ(summaries.GetSize(), 2);
    ASSERT_EQ(reductions.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CCFDadosMapaResumo& summary = summaries[i];
        EXPECT_EQ(summary.GetCOOReducaoZ(), static_cast<uint32_t>(reductions[i].counters.coo));
        EXPECT_TRUE(ContadorSegue(ContadorECF::COO, summary.GetCOOInicial(), summary.GetCOOFinal()))
            << summary.GetCOOInicial() << " to " << summary.GetCOOFinal();
        // The day's first COO follows the last one before it and comes before its three coupons.
        const int since = i == 0 ? std::get<1>(GetParam()).before : reductions[i - 1].counters.coo;
        const TrechoDoContador day{ContadorAdiante(ContadorECF::COO, since, 1),
                                   ContadorAntes(ContadorECF::COO, reductions[i].counters.coo, 4)};
        EXPECT_TRUE(NoTrecho(ContadorECF::COO, day, summary.GetCOOInicial()))
            << summary.GetCOOInicial() << " not from " << day.de << " to " << day.ate;
    }
    EXPECT_THAT(ErrorsOnTheServer(), IsEmpty());
    ExpectInRegisters(20261201, 20261231, 1, 3);
    ExpectInRegisters(20270101, 20270131, 1, 3);
}

INSTANTIATE_TEST_SUITE_P(Till, RoundOfEveryPrinter,
                         testing::Combine(testing::ValuesIn(sim::ecf::kModels), testing::ValuesIn(kRoundsOfTheCOO)));

}  // namespace
