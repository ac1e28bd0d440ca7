#include "base/money/Moeda.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "fiscal/paf/MsgPAF.h"
#include "sim/erp/Company.h"
#include "sim/erp/Simulator.h"
#include "tests/fiscal/books/SmallShop.h"
#include "tests/support/fiscal/Layouts.h"

namespace {

using namespace testing;

// The small shop's day as the fiscal printers' file declares it, with two more coupons: 604, soda under substitution
// at 7.80 (0.50 off, 0.20 added: 7.50) and a book not taxed; 605, a coffee. Each has a PIS of 0.0150.
class SpedFiscalPrinters : public SmallShop {
protected:
    void SetUp() override {
        SmallShop::SetUp();
        CCFDadosCupom soda = Coupon(604,
                                    {{soda_, 1_cy, 7.5_cy, 0, SituacaoTributaria::Substituicao, "060"},
                                     {book_, 1_cy, 32_cy, 0, SituacaoTributaria::NaoTributado, "041"}},
                                    cash_);
        _REG_CF_CUPOM_ITEMPS& item = soda.GetPtrListaItem()->GetAt(0).GetDados();
        item.vVlrUnitario = item.vVlrTotalItem = 7.8_cy;
        item.vVlrTotalDesconto = 0.5_cy;
        item.vVlrAcrescimoRateio = 0.2_cy;
        Settle(soda);
        soda.GetDados().vVlrTotalPis = 0.015_cy;
        Store(soda);
        CCFDadosCupom coffee = Coupon(605, {{coffee_, 1_cy, 18.5_cy, 12_cy, SituacaoTributaria::Tributado}}, cash_);
        coffee.GetDados().vVlrTotalPis = 0.015_cy;
        Store(coffee);
    }

    void InState(const std::string& state) {
        sim::erp::Change([&](sim::erp::Json& company) {
            sim::erp::Get(company["branches"], "PonteiroFilial", demo::kMainBranch.key)["Estado"] = state;
        });
        shop_.Import();
    }

    fiscal::TaxFile Generate(uint8_t profile) {
        auto generator = Start<CCFGeradorArquivoCotepe0908>();
        EXPECT_TRUE(generator.GerarArquivo(
            {.ulPonteiroFilial = till_.branch, .ulDataInicial = kDay, .ulDataFinal = kDay, .ucPerfil = profile}))
            << LastMessage();
        return fiscal::TaxFile(Read(generator.GetNomeArquivo()), fiscal::SpedFiscal());
    }

    // Another reduction of the printer after the day's, stored and logged as the till reads it.
    void LogReductionAfterTheDay(const CCFDadosMapaResumo& summary) {
        ASSERT_NO_FATAL_FAILURE(LogTheDay());
        CountedDay reduced;
        ASSERT_EQ(reduced.Begin(shop_.Server(), summary), S_OK);
        ASSERT_EQ(reduced.LogReduction(shop_.Server(), demo::kPrinter.serial), S_OK);
    }

    const uint32_t soda_ = shop_.Item(demo::kSoda);
    const uint32_t book_ = shop_.Item(demo::kBook);
    const uint32_t cash_ = shop_.PaymentForm(demo::kCash);
};

// One C495 per product over the day, its value split by taxation; the cancelled items and coupon count nowhere, the
// service only in profile A. The state is compared without case. The rice's rate serves every state; the others' serve
// Santa Catarina only.
TEST_F(SpedFiscalPrinters, ABranchInBahiaSumsEachItemOfThePeriod) {
    sim::erp::Change(
        [](sim::erp::Json& company) { sim::erp::Product(company, demo::kRice.key)["ListaICMS"][0]["SiglaUF"] = ""; });
    InState("ba");
    for (const uint8_t profile : {PerfilCotepe0908::A, PerfilCotepe0908::B}) {
        const fiscal::TaxFile file = Generate(profile);
        ASSERT_THAT(file.Problems(), IsEmpty());
        std::vector<Matcher<std::string>> items{
            // ALIQ_ICMS COD_ITEM QTD QTD_CANC UNID VL_ITEM VL_DESC VL_CANC VL_ACMO VL_BC_ICMS VL_ICMS VL_ISEN VL_NT ST
            "|C495|7,00|101|1,000||UN|24,90|0,00|0,00|0,00|24,90|1,74|0,00|0,00|0,00|",
            "|C495|0,00|102|3,000||UN|23,50|0,00|0,00|0,00|23,50|2,82|0,00|0,00|0,00|",
            "|C495|0,00|104|1,000||UN|7,50|0,50|0,00|0,20|0,00|0,00|0,00|0,00|7,50|",
            "|C495|0,00|105|1,000||UN|3,00|0,00|0,00|0,00|0,00|0,00|3,00|0,00|0,00|",
            "|C495|0,00|106|1,000||KG|10,00|0,00|0,00|0,00|10,00|1,20|0,00|0,00|0,00|",
            "|C495|0,00|111|1,000||UN|32,00|0,00|0,00|0,00|0,00|0,00|0,00|32,00|0,00|"};
        if (profile == PerfilCotepe0908::A)
            items.push_back("|C495|0,00|S201|1,000||SV|8,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|");
        EXPECT_THAT(Texts(file, "C495"), UnorderedElementsAreArray(items)) << profile;
        // The day's PIS is cut to the cent after each coupon: 0.0150 gives 0.01, then 0.0250 gives 0.02.
        EXPECT_THAT(Texts(file, "C410"), ElementsAre("|C410|0,02|0,00|"));
    }
}

TEST_F(SpedFiscalPrinters, OnlyABranchInBahiaSumsTheItems) {
    for (const std::string state : {"SC", "BAH", ""}) {
        InState(state);
        EXPECT_THAT(Generate(PerfilCotepe0908::A).All("C495"), IsEmpty()) << state;
    }
    // A profile that declares no items declares no sum of them either, in Bahia too.
    InState("BA");
    const fiscal::TaxFile file = Generate('C');
    EXPECT_THAT(file.All("C420"), Not(IsEmpty()));
    for (const std::string_view record : {"C425", "C460", "C470", "C495"})
        EXPECT_THAT(file.All(record), IsEmpty()) << record;
}

// A counter that the field can't hold is not cut into another one: CRO 1234 is no CRO 123.
TEST_F(SpedFiscalPrinters, ACounterTooWideForItsFieldRefusesTheFile) {
    auto summary = Make<CCFDadosMapaResumo>({.vTotalizadorGeral = day_.Summary().GetDados().vTotalizadorGeral,
                                             .ulPonteiroECF = till_.printer,
                                             .ulPonteiroFilial = till_.branch,
                                             .ulDataMovimentacao = kDay,
                                             .ulDataEmissao = kDay,
                                             .ulHoraEmissao = 210000,
                                             .ulCRO = 1234,
                                             .ulCRZ = 8,
                                             .ulCOOReducaoZ = 620,
                                             .cOrigem = OrigemMapaResumo::ReducaoZ});
    ASSERT_NO_FATAL_FAILURE(LogReductionAfterTheDay(summary));
    auto generator = Start<CCFGeradorArquivoCotepe0908>();
    EXPECT_FALSE(generator.GerarArquivo(
        {.ulPonteiroFilial = till_.branch, .ulDataInicial = kDay, .ulDataFinal = kDay, .ucPerfil = 'B'}));
    EXPECT_EQ(LastMessage(), Msg::CampoNaoCabeNoLeiaute);
    EXPECT_EQ(shop_.Server().GetUltimoErro()->GetMensagemErro(),
              "O registro C405 não foi composto: o valor 1234 do campo CRO não cabe nas suas 3 posições. O arquivo não "
              "foi gerado.");
    EXPECT_FALSE(platform::FileExists(generator.GetNomeArquivo()));
}

// A printer's day reduced twice, the second time with nothing sold after the first: each reduction is declared, the
// day's coupons under the first, which counted them, and the second with its own figures and none.
TEST_F(SpedFiscalPrinters, EachOfTwoReductionsOfADayIsDeclaredWithTheCouponsItCounted) {
    CCFDadosMapaResumo again = CountedSummary(till_, 8);
    again.GetDados().ulDataMovimentacao = kDay;
    again.GetDados().ulCOOInicial = 601;
    again.GetDados().ulCOOFinal = 619;
    // It follows reduction 7 as the printer counted on.
    again.GetDados().ulCOOReducaoZ = 620;
    again.GetDados().vTotalizadorGeral = day_.Summary().GetDados().vTotalizadorGeral + again.GetDados().vVendaBruta;
    ASSERT_NO_FATAL_FAILURE(LogReductionAfterTheDay(again));

    const fiscal::TaxFile file = Generate(PerfilCotepe0908::A);
    const std::vector<const fiscal::Record*> reductions = file.All("C405");
    ASSERT_THAT(reductions, SizeIs(2));
    EXPECT_THAT(Texts(file, "C405"), ElementsAre(StartsWith("|C405|15012026|1|7|"), StartsWith("|C405|15012026|1|8|619|")));
    EXPECT_THAT(file.Under(*reductions[0], "C460"), SizeIs(5));
    EXPECT_THAT(file.Under(*reductions[1], "C460"), IsEmpty());
}

}  // namespace
