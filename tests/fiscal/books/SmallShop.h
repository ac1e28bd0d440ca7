#pragma once

// One day of the demo shop worked out by hand, for the tax books. On 15 January 2026 its printer issued:
//
//   601  cheese 10.00 and two coffees 5.00 at 12%, eggs 3.00 exempt, a delivery 8.00 at ISS 5%: 26.00 by credit card
//   602  detergent 2.79 at 18%, cancelled
//   603  rice 24.90 at 7% and a detergent 2.79 that was cancelled: 24.90 by debit card
//
// and reduction 7, whose COOs run to 615 so that a test may add coupons, closed the day with T12 15.00, T07 24.90, I
// 3.00, S05 8.00 and 5.58 cancelled. The manual-sale
// screen took note 701: a coffee 18.50 at 12%, cash. Both cards are the card operator's. The ERP has the month's
// invoices (sim/erp/DemoShop.h).

#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "platform/FileSystem.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"
#include "tests/support/fiscal/TaxFile.h"

class SmallShop : public testing::Test {
protected:
    static constexpr uint32_t kDay = 20260115;

    struct Sold {
        uint32_t product;
        CURRENCY quantity;
        CURRENCY price;
        CURRENCY rate;
        char taxation;  // SituacaoTributaria
        const char* cst = "000";
        bool cancelled = false;
    };

    explicit SmallShop(Host host = Host::InProcess) : shop_(host) {}

    void SetUp() override;

    template <class Generator>
    Generator Start() {
        LogTheDay();
        Generator generator;
        generator.SetConexoes(&shop_.Server());
        EXPECT_EQ(generator.Inicializa(shop_.Identity()), S_OK);
        return generator;
    }

    CCFDadosCupom Coupon(uint32_t coo, const std::vector<Sold>& sold, uint32_t paidWith);
    // The printer's counts of non-fiscal documents and reports so far, which its day does not move.
    static constexpr uint32_t kGNF = 40, kGRG = 2;

    // A coupon of the printer's day is counted into the day's reduction once that is stored, as the printer counted it.
    // It keeps the printer's GNF, as the till stores it.
    void Store(CCFDadosCupom coupon) {
        if (coupon.GetDados().ulNumeroCCF != 0 && coupon.GetDados().ulNumeroGNF == 0)
            coupon.GetDados().ulNumeroGNF = kGNF;
        ASSERT_EQ(shop_.Server().GravaCupomFiscal(&coupon), S_OK);
        ASSERT_EQ(day_.Count(shop_.Server(), coupon), S_OK);
        stored_.push_back(std::move(coupon));
    }
    uint32_t LastMessage() { return shop_.Server().GetUltimoErro()->GetCodigoErro(); }
    // An entry of the printer's COO log at 09:00 of `day`, as the till writes one for each of its operations, with the
    // counters that the printer answers after it (`Counters`); a CCF of 0 is one that the entry does not hold.
    void Log(uint32_t coo, uint32_t day, uint16_t operation, uint32_t ccf = 0);
    // What the printer answers after the operation of `coo` on `day`: the grand total and the day's gross sales with
    // every coupon of its day up to that COO counted in as the day's reduction counts it (one that it opens, not yet),
    // its CRZ and CRO, the CDC of the day's coupons paid otherwise than in cash, and its GNF and GRG.
    CCFDadosControleEmissorECF Counters(uint32_t coo, uint32_t day, uint16_t operation) const;
    // What the printer did as its till logged it, in the printer's order, before a file or check reads it: each coupon
    // that it numbered and that no entry names yet, by day and COO, with its CCF as it finished, and once the day's
    // reduction. A test that logs the reduction otherwise says so in `dayLogged_`.
    void LogTheDay();
    // The printer's last entry logged before the summary's reduction, whose counters the reduction takes on.
    const _REG_CF_CTRL_EMISSOR_ECFPS* LastLogged() const { return logged_ ? &last_.GetDados() : nullptr; }

    static std::string Read(const std::string& path) { return platform::ReadFile(path); }
    static std::vector<std::string> Texts(const fiscal::TaxFile& file, std::string_view type);

    FakeClock clock_{{2026, 2, 3, 9, 0, 0}};
    DemoShop shop_;
    const uint32_t cheese_ = shop_.Item(demo::kCheese);
    const uint32_t coffee_ = shop_.Item(demo::kCoffee);
    const uint32_t eggs_ = shop_.Item(demo::kEggs);
    const uint32_t rice_ = shop_.Item(demo::kRice);
    const uint32_t detergent_ = shop_.Item(demo::kDetergent);
    const uint32_t delivery_ = shop_.Item(demo::kDelivery);
    Till till_{.branch = shop_.Branch(), .printer = shop_.Printer(), .day = kDay};
    CountedDay day_;
    std::vector<CCFDadosCupom> stored_;
    CCFDadosControleEmissorECF last_;
    bool logged_ = false;
    bool dayLogged_ = false;
    std::set<std::pair<uint32_t, uint32_t>> loggedCOOs_;  // by day and COO
};
