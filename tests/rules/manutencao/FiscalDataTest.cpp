/*
 * Checks the upkeep of stored fiscal data: rewriting the tax data of past coupons, remembering
 * what was last sent for a printer, explaining invoice errors and cleaning up the discount limits.
 * The Refresh tests store four coupons, run the refresh over February and March, and read them
 * back through the server or straight from the files. A refresh answers accepted, nothing changed
 * or another refusal, and it needs Inicializa before it runs. Some tests alter the files' bytes
 * themselves, which takes closed tables and the record layouts.
 */
#include <gmock/gmock.h>

#include "data/files/Tabelas.h"
#include "data/files/conversion/CFExpurgaDependenciasMestreFilial.h"
#include "data/files/records/RegCupom.h"
#include "data/files/records/RegEmpresa.h"
#include "data/files/records/RegMestre.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "platform/FileSystem.h"
#include "rules/fiscal/CFInterpretaErroIntegracao.h"
#include "rules/fiscal/CFTrataDadosAIF.h"
#include "rules/fiscal/CFTrataDadosAPD.h"
#include "sim/erp/Company.h"
#include "tests/rules/Refusal.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"
#include "tests/support/data/StoredRecords.h"

namespace {

using namespace FlagAtualizaInfoFiscal;
using Filter = _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS;

// Four coupons from February to April. Each has rice, soda, bread, a delivery and cancelled eggs, at 2 x 5.00 each.
class Refresh : public testing::Test {
protected:
    explicit Refresh(Host host = Host::InProcess) : shop(host) {
        sim::erp::Change([](sim::erp::Json& company) {
            sim::erp::Product(company, demo::kRice.key)["ListaIPI"] =
                sim::erp::Json::parse(R"([{"AliquotaValorIPI": 10, "TipoIPI": 2}])");
        });
        shop.Import();
        EXPECT_EQ(rules.Inicializa(DemoShop::Identity()), S_OK);
        Till till{.branch = shop.Branch(), .printer = shop.Printer(), .products = {}};
        for (const demo::Item& item : {demo::kRice, demo::kSoda, demo::kBread, demo::kDelivery, demo::kEggs})
            till.products.push_back(shop.Item(item));
        uint32_t coo = 0;
        for (const uint32_t day : {20260227, 20260310, 20260310, 20260401}) {
            till.day = day;
            CCFDadosCupom coupon = CashCoupon(till, ++coo);
            coupon.GetPtrListaItem()->GetAt(4).SetSituacaoItem(SituacaoItem::Cancelado);
            // A cancelled item with 1.00 of PIS would show in the coupon's total if the refresh
            // added it in.
            coupon.GetPtrListaItem()->GetAt(4).SetVlrPis(1_cy);
            EXPECT_EQ(shop.Server().GravaCupomFiscal(&coupon), S_OK);
        }
    }

    // products is a copy that lives until the call returns, so the filter can hold a pointer into
    // it. An empty list with a count of 0 means all products.
    Refusal Run(uint16_t flags, std::vector<uint32_t> products = {}) {
        const Filter filter{20260201, 20260331, uint32_t(products.size()), flags, {}, products.data()};
        return RefusalOf(rules, rules.ExecutaAIF(filter, &log));
    }

    CCFDadosCupom CouponOf(uint32_t day) {
        CCFArray<CCFDadosCupom> coupons;
        EXPECT_EQ(shop.Server().BuscaCupomFiscal({.ulDataEmissaoInicial = day, .ulDataEmissaoFinal = day}, &coupons,
                                                 LeituraCupom::Itens),
                  S_OK);
        return coupons[0];
    }

    // The answer when no item got a new value; the refresh reports it as information, not as a
    // failure.
    static constexpr Refusal kNothingChanged{744, 0};
    DemoShop shop;
    CCFTrataDadosAIF rules;
    std::string log;
};

struct RefreshThroughTheHost : Refresh {
    RefreshThroughTheHost() : Refresh(Host::Real) {}
};

TEST_F(RefreshThroughTheHost, RewritesThePeriodsItemsAndLogsEachDayOnce) {
    const CCFDadosCupom april = CouponOf(20260401);
    FakeClock clock({2026, 12, 12, 9, 5, 3});
    ASSERT_EQ(Run(PisCofins | SituacaoTributariaICMS | IPI | CFOP), kAccepted);
    // The time 9:05:03 stands in the name as 90503, without a leading zero.
    EXPECT_TRUE(log.ends_with("/LOJA/LOG_AIF_20261212_90503.txt")) << log;
    EXPECT_EQ(platform::ReadFile(log),
              "Atualizações Filial 1:\r\n\tAtualizações ECF 1:\r\n\t\tAtualizado dia 27/02/2026\r\n\t\tAtualizado dia "
              "10/03/2026\r\n");

    const CCFDadosCupom coupon = CouponOf(20260227);
    // Four live items of 10.00 each at 0.65% give 0.26; the cancelled one isn't in it.
    EXPECT_EQ(coupon.GetVlrTotalPis(), 4 * 0.065_cy);
    EXPECT_EQ(coupon.GetVlrTotalCofins(), 4 * 0.30_cy);
    std::vector<std::string> operations;
    for (const CCFDadosCupomItem& item : coupon.GetRefListaItem())
        operations.push_back(item.GetCodigoCFOP());
    EXPECT_EQ(operations, (std::vector<std::string>{"5102", "5405", "5101", "5933", "5102"}));
    const CCFDadosCupomItem& rice = coupon.GetRefItem(0);
    EXPECT_EQ(rice.GetCodigoSituacaoTributaria(), "000");
    EXPECT_EQ(rice.GetVlrUnitarioIPI(), 0.45_cy);  // 5.00 - 5.00 / 1.10
    // The unit amount is cut to cents before it is multiplied by 2. Taken from the whole 10.00 it
    // would be 0.909.
    EXPECT_EQ(rice.GetVlrIPI(), 0.90_cy);
    EXPECT_EQ(coupon.GetRefItem(4).GetVlrCofins(), 0);
    EXPECT_TRUE(CouponOf(20260401) == april);

    EXPECT_EQ(Run(PisCofins | SituacaoTributariaICMS | IPI | CFOP), kNothingChanged);
    EXPECT_EQ(rules.GetConexoes()->GetUltimoErro()->GetTipoErro(), TipoErro::Informacao);
}

TEST_F(Refresh, KeepsACouponChangedOutsideTheSystemReportedAndResealsASoundOne) {
    CCFArqBufferCupom table;
    ASSERT_EQ(table.Inicializa(DemoShop::Identity()), S_OK);
    ASSERT_EQ(table.Abrir(20260310, ModoArquivo::Leitura), S_OK);
    const std::string coupons = table.cupons.GetNome(), items = table.itens.GetNome();
    ASSERT_EQ(table.Fechar(), S_OK);
    // Rice is the first item sold, so it stands where the coupon's items begin.
    const auto rice = [&](uint32_t coupon) { return Stored<REG_CF_CUPOM>(coupons, coupon).ulPosicaoItens; };
    // The day's second coupon is changed outside the system; the first is sound.
    Tamper<REG_CF_CUPOM>(coupons, 2, offsetof(REG_CF_CUPOM, vVlrTotalAPagar));
    // The bytes change and the seal doesn't, so it no longer fits the record.
    Tamper<REG_CF_CUPOM_ITEM>(items, rice(2), offsetof(REG_CF_CUPOM_ITEM, vVlrTotalIPI));

    ASSERT_EQ(Run(PisCofins), kAccepted);
    for (const uint32_t position : {1u, 2u}) {
        const REG_CF_CUPOM coupon = Stored<REG_CF_CUPOM>(coupons, position);
        const REG_CF_CUPOM_ITEM item = Stored<REG_CF_CUPOM_ITEM>(items, rice(position));
        EXPECT_EQ(coupon.vVlrTotalPis, 4 * 0.065_cy) << position;
        EXPECT_EQ(item.vVlrPis, 0.065_cy) << position;
        // Both coupons get the new tax, but only the sound one a valid seal. Resealing the other
        // would hide that it was changed.
        EXPECT_EQ(TemSeloValido(coupon), position == 1) << position;
        EXPECT_EQ(TemSeloValido(item), position == 1) << position;
    }
}

TEST_F(Refresh, KeepsToTheChosenProductsAndGroups) {
    EXPECT_EQ(Run(0), kNothingChanged);
    // Soda alone gives 0.30, and its CFOP stays 5102 although a full refresh makes it 5405,
    // because that group wasn't asked for.
    ASSERT_EQ(Run(PisCofins, {shop.Item(demo::kSoda)}), kAccepted);
    const CCFDadosCupom coupon = CouponOf(20260310);
    EXPECT_EQ(coupon.GetVlrTotalCofins(), 0.30_cy);
    EXPECT_EQ(coupon.GetRefItem(1).GetCodigoCFOP(), "5102");
    ASSERT_EQ(Run(PisCofins, {shop.Item(demo::kRice)}), kAccepted);
    // The total is made from all items, so the soda's 0.30 from the run before is still in it.
    EXPECT_EQ(CouponOf(20260310).GetVlrTotalCofins(), 0.60_cy);

    rules.SetConexoes(&shop.Replica());
    EXPECT_EQ(Run(CFOP).first, 736u);
}

TEST_F(Refresh, LetsTheTillsWriteDuringALongRun) {
    struct SlowClock : FakeClock {
        // Each reading moves the time on by six seconds, so the run seems long without any
        // waiting.
        std::chrono::milliseconds Uptime() override {
            return FakeClock::Uptime() + (elapsed += std::chrono::seconds(6));
        }
        std::chrono::seconds elapsed{0};
    } clock;
    int chances = 0;
    // Sleeping is when the lock must be free. The lock taken here is a temporary that is released
    // at the end of the statement, so the run can take it again.
    clock.OnSleep([&] { chances += platform::FileLock::TryAcquire(shop.Folder() + "XXMARCA5.DAT").has_value(); });
    ASSERT_EQ(Run(PisCofins), kAccepted);
    EXPECT_EQ(chances, 3);
    EXPECT_EQ(CouponOf(20260310).GetVlrTotalCofins(), 1.20_cy);
}

// An item of a product that the ERP deleted is left as it is before its coupon's branch is looked at, so a branch that
// can't be read stops only the refresh of a live product.
TEST_F(Refresh, LeavesADeletedProductsItemAsItIsWhateverItsBranch) {
    const uint32_t soda = shop.Item(demo::kSoda);
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Remove(company["products"], "PonteiroProdutoServico", demo::kSoda.key);
    });
    shop.Import();
    CCFArqBufferCupom coupons;
    CCFArqBufferFilial branches;
    ASSERT_EQ(coupons.Inicializa(DemoShop::Identity()), S_OK);
    ASSERT_EQ(branches.Inicializa(DemoShop::Identity()), S_OK);
    ASSERT_EQ(coupons.Abrir(20260310, ModoArquivo::Leitura), S_OK);
    ASSERT_EQ(branches.Abrir(ModoArquivo::Leitura), S_OK);
    const std::string couponFile = coupons.cupons.GetNome(), branchFile = branches.filiais.GetNome();
    ASSERT_EQ(coupons.Fechar(), S_OK);
    ASSERT_EQ(branches.Fechar(), S_OK);
    // The day's first coupon moves to the second branch, whose record is then cut off its file.
    const uint32_t second = shop.Branch(demo::kSecondBranch);
    std::string bytes = platform::ReadFile(couponFile);
    // Record n starts n record sizes into the file, so one size in is the first coupon.
    std::memcpy(&bytes[sizeof(REG_CF_CUPOM) + offsetof(REG_CF_CUPOM, ulPonteiroFilial)], &second, sizeof second);
    WriteTestFile(couponFile, bytes);
    // Read after the move, so that the comparison at the end shows only what the refreshes did.
    const CCFDadosCupom before = CouponOf(20260310);
    ASSERT_EQ(Run(0), kNothingChanged);
    const std::string allBranches = platform::ReadFile(branchFile);
    // Proves that the second branch is the file's last record, so that the cut below removes it
    // alone.
    ASSERT_EQ(allBranches.size(), (second + 1) * sizeof(REG_CF_FILIAL));
    WriteTestFile(branchFile, allBranches.substr(0, second * sizeof(REG_CF_FILIAL)));

    EXPECT_EQ(Run(PisCofins | CFOP, {soda}), kNothingChanged);
    EXPECT_THAT(Run(PisCofins, {shop.Item(demo::kRice)}),
                testing::AllOf(testing::Ne(kAccepted), testing::Ne(kNothingChanged)))
        << "a live product's refresh needs the branch";
    WriteTestFile(branchFile, allBranches);
    EXPECT_TRUE(CouponOf(20260310) == before);
}

TEST(RefreshFilter, NeedsAPeriodInOrderAndSomethingToDo) {
    CCFTrataDadosAIF rules;
    EXPECT_EQ(RefusalOf(rules, rules.ValidaFitro({20260302, 20260301, 0, IPI}, false)), Refusal(148, 1));
    // With true a choice of products is demanded, and the count is 0.
    EXPECT_EQ(RefusalOf(rules, rules.ValidaFitro({20260301, 20260301, 0, IPI}, true)), Refusal(735, 3));
    EXPECT_EQ(RefusalOf(rules, rules.ValidaFitro({20260301, 20260301, 0, 0}, false)), Refusal(739, 4));
    EXPECT_TRUE(rules.ValidaFitro({20260301, 20260301, 0, IPI}, false));
}

TEST(PendingSends, CanBeMovedBackAndAreClearedForAnUnknownPrinter) {
    DemoShop shop;
    CCFTrataDadosAPD rules;
    rules.SetConexoes(&shop.Server());
    ASSERT_EQ(rules.SetPonteiroECF(shop.Printer()), S_OK);
    ASSERT_EQ(rules.GravaPendencias(CCFDataEx(20260301), 40), S_OK);
    // An earlier date and a lower counter replace the stored ones; the larger doesn't win.
    ASSERT_EQ(rules.GravaPendencias(CCFDataEx(20260101), 12), S_OK);
    EXPECT_EQ(rules.GetPeriodoUltimoEnvioEstoque().GetData(), 20260101u);
    EXPECT_EQ(rules.GetContadorUltimoEnvioReducaoZ(), 12u);

    EXPECT_TRUE(Failed(rules.SetPonteiroECF(99)));
    // The sum is 0 only if date and counter were both cleared.
    EXPECT_EQ(rules.GetPeriodoUltimoEnvioEstoque().GetData() + rules.GetContadorUltimoEnvioReducaoZ(), 0u);
}

TEST(InvoiceErrors, AreExplainedByTheirLowHalf) {
    // The failure code is 0x80040000 + 10030, which as a signed number is -2147211474. Its low 16
    // bits give 10030 back, and that picks the description.
    EXPECT_EQ(CCFInterpretaErroIntegracao::GetDescricaoErroFT(Falha(10030)),
              "Não foi possível gerar a nota fiscal.\n\nHR: -2147211474\nCódigo de Erro: 10030\nDescrição: "
              "Transportadora inválida.");
    EXPECT_TRUE(CCFInterpretaErroIntegracao::GetDescricaoErroFT(Falha(0)).ends_with("Erro desconhecido."));
}

TEST(LimitsCleanUp, KeepsOnlyTheLimitsInUseAndTouchesNothingWhenOneIsMissing) {
    TestCompany company;
    {
        // A company that has no branch settings yet is not an error: both files come out empty.
        CCFExpurgaDependenciasMestreFilial cleanUp;
        ASSERT_EQ(cleanUp.Inicializa(TestCompany::Identity()), S_OK);
        EXPECT_EQ(cleanUp.Executa(), S_OK);
    }
    StoredTables tables = company.Tables();
    EXPECT_TRUE(tables.All(Catalogo::MestreFilial).empty());
    tables.AddRun(Catalogo::LimiteDesconto, {{1_cy}, {2_cy}, {3_cy}, {4_cy}});
    const auto addBranch = [&](uint32_t first, uint16_t count) {
        tables.Add(Catalogo::MestreFilial, {.ulPosicaoLimiteDesconto = first, .usQtdLimiteDesconto = count});
    };
    const auto run = [] {
        CCFExpurgaDependenciasMestreFilial cleanUp;
        EXPECT_EQ(cleanUp.Inicializa(TestCompany::Identity()), S_OK);
        return cleanUp.Executa();
    };
    const auto limitsAndStarts = [&] {
        std::vector<int64_t> numbers;
        for (const auto& limit : tables.All(Catalogo::LimiteDesconto))
            numbers.push_back(limit.vLimiteDesconto);
        // A branch whose seal doesn't fit shows as -1, which can't be a position, so a moved start
        // without a new seal fails the comparison.
        for (const auto& branch : tables.All(Catalogo::MestreFilial))
            numbers.push_back(TemSeloValido(branch) ? int64_t{branch.ulPosicaoLimiteDesconto} : -1);
        return numbers;
    };
    addBranch(3, 2);
    addBranch(0, 0);
    addBranch(3, 1);
    ASSERT_EQ(run(), S_OK);
    // Each branch gets its own copy of its limits in branch order. The first takes 3.00 and 4.00
    // to positions 1 and 2, the second has none, and the third, which shared position 3, gets 3.00
    // again at 3. The unused 1.00 and 2.00 are gone.
    EXPECT_EQ(limitsAndStarts(), (std::vector<int64_t>{3_cy, 4_cy, 3_cy, 1, 0, 3}));

    // There are only three limits now, so position 9 is missing. The run fails, both tables stay
    // as they were, and no Transf folder is left behind.
    addBranch(9, 1);
    EXPECT_TRUE(Failed(run()));
    EXPECT_EQ(limitsAndStarts(), (std::vector<int64_t>{3_cy, 4_cy, 3_cy, 1, 0, 3, 9}));
    EXPECT_FALSE(platform::FolderExists(company.Folder() + "Transf"));
}

}  // namespace
