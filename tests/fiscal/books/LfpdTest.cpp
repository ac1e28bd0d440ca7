/*
 * Stores coupons in a demo shop, runs the tax file generator over a period and compares the lines
 * it writes with exact expected text. A test first changes the ERP's data or stores coupons,
 * mostly built by Coupon, and then calls Generate, which checks the whole file against its layout
 * and keeps its lines in lines_. Lines and Between read from there, so they show the latest
 * generation. The last two tests also call the generator directly, to see it return false and to
 * check what is on disk afterwards.
 */
#include "base/money/Moeda.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "fiscal/books/lfpd/CFGeradorArquivoCotepe3505.h"
#include "fiscal/paf/MsgPAF.h"
#include "platform/FileSystem.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "sim/erp/Company.h"
#include "tests/fiscal/paf/PafFixture.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/TestRoot.h"
#include "tests/support/fiscal/Layouts.h"

namespace {

using namespace testing;

constexpr uint16_t kServiceNature = 74;  // 5933, service code 920
constexpr std::string_view kPrinter = "|1|ZQ011600000000012345|";

// The demo shop's invoices of the first half of January, one of goods and one of services, and a day of its printer
// closed by reduction 5.
class Lfpd : public PafFixture {
protected:
    void SetUp() override {
        // Coupons of the day show this 5 as their reduction counter, as in |1|5|401|, so the
        // summary has to be stored before a test generates.
        ASSERT_EQ(day_.Begin(shop_.Server(), CountedSummary(till_, 5)), S_OK);
    }

    // Tests fill this by position, so the order of the fields matters. `value` is what remains
    // after `discount`: a value of 10 with a discount of 0.5 is sold at 10.50.
    struct Sold {
        uint32_t product;
        CURRENCY value;
        CURRENCY tax;
        char taxation = SituacaoTributaria::Tributado;
        uint8_t situation = SituacaoItem::Emitido;
        CURRENCY discount = 0;
    };

    // Each item a unit whose final value is its value, after its discount.
    CCFDadosCupom Coupon(uint32_t coo, uint8_t origin, std::vector<Sold> sold) {
        Till till = till_;
        // One product per sale is meant to give CashCoupon as many items as `sold` has, which
        // GetAt(i) below relies on. Cheese only fills the places; the loop overwrites the product.
        till.products.assign(sold.size(), cheese_);
        CCFDadosCupom coupon = CashCoupon(till, coo);
        coupon.GetDados().cTipoOrigem = origin;
        for (size_t i = 0; i < sold.size(); ++i) {
            _REG_CF_CUPOM_ITEMPS& item = coupon.GetPtrListaItem()->GetAt(i).GetDados();
            const bool service = sold[i].product == delivery_;
            item.ulPonteiroProdutoServicoChave = sold[i].product;
            item.cTipoProdutoServico = service ? TipoProdutoServico::Servico : TipoProdutoServico::Produto;
            item.usPonteiroTalvoCFOP = service ? kServiceNature : 0;
            // Sold at its value and its discount, taxed at the rate that gives its tax.
            item.vQuantidade = 1_cy;
            item.vVlrUnitario = item.vVlrTotalItem = sold[i].value + sold[i].discount;
            item.vVlrTotalDesconto = sold[i].discount;
            // A tax of 1.70 on 10.00 gives 1.7 * 100 / 10 = 17 percent, worked on the value after
            // the discount. A value of zero gets a rate of 0, as it cannot be the divisor.
            item.vAliquota = sold[i].value == 0 ? 0 : DivideCY(MultiplicaCY(sold[i].tax, 100_cy), sold[i].value);
            // A service is Servico whatever the test passed, so its entry can leave `taxation` at
            // the default. The braces make both sides of the choice a char.
            item.cSituacaoTributaria = service ? char{SituacaoTributaria::Servico} : sold[i].taxation;
            item.cSituacaoItem = sold[i].situation;
        }
        // Settle comes after the loop, once the items have their final values. What a test changes
        // on the returned coupon is not settled again, so note 403 lowers its total to pay by
        // hand.
        Settle(coupon);
        return coupon;
    }

    // Returns void so that ASSERT_TRUE can be used. A failed assertion leaves only this function:
    // the test goes on, and lines_ still holds what an earlier call put there, or nothing. The
    // layout checks do not stop it, so lines_ is filled even from a file with problems.
    void Generate(uint32_t from, uint32_t to) {
        auto generator = Start<CCFGeradorArquivoCotepe3505>();
        ASSERT_TRUE(generator.GerarArquivo(till_.branch, from, to)) << LastMessage();
        EXPECT_THAT(generator.GetNomeArquivo(), EndsWith("/AtoCotepe3505.txt"));
        const std::string whole = platform::ReadFile(generator.GetNomeArquivo());
        const fiscal::TaxFile file(whole, fiscal::Lfpd());
        EXPECT_THAT(file.Problems(), IsEmpty());
        EXPECT_THAT(fiscal::CheckLfpd(file), IsEmpty());
        lines_ = SeparaLinhas(whole);
    }

    std::vector<std::string> Lines(std::string_view record) const {
        std::vector<std::string> found;
        std::ranges::copy_if(lines_, std::back_inserter(found),
                             [&](const auto& line) { return line.starts_with("|" + std::string(record) + "|"); });
        return found;
    }

    // From the first line of `from` to the last of `to`.
    std::vector<std::string> Between(std::string_view from, std::string_view to) const {
        const auto first = std::ranges::find_if(lines_, [&](const auto& line) { return line.starts_with(from); });
        // The search starts at `first` and stops at the first match, so a range from |0150| to
        // |0400| ends with one nature even when more follow. Without a match for `to` the range
        // runs to the end of the file; without one for `from` it is empty.
        auto last = std::ranges::find_if(first, lines_.end(), [&](const auto& line) { return line.starts_with(to); });
        return {first, last == lines_.end() ? last : last + 1};
    }

    const uint32_t cheese_ = shop_.Item(demo::kCheese);
    const uint32_t eggs_ = shop_.Item(demo::kEggs);
    const uint32_t delivery_ = shop_.Item(demo::kDelivery);
    std::vector<std::string> lines_;
};

TEST_F(Lfpd, InvoicesGiveTheirItemsTheirCustomerAndTheirNature) {
    Generate(20260101, kDay);

    EXPECT_THAT(Lines("A020"), ElementsAre("|A020|1|0|C003|03|00|1||77|15012026|920|4205407|5933|40,00|0|0,00|0,00|"
                                           "40,00|0,00|0,00|0,00|40,00|2,00|0,00|0,00||"));
    // 40.00 over five deliveries.
    EXPECT_THAT(Lines("A200"), ElementsAre("|A200|1|201|8,000|5,000|SV|40,00|0,00|00|40,00|5,00|2,00|"));
    EXPECT_THAT(Lines("C020"), ElementsAre("|C020|1|0|C003|55|00|1|1501|12012026|12012026|5102|394,00|1|0,00|394,00|0|"
                                           "0,00|0,00|0,00|394,00|36,03|0,00|0,00|0,00||"));
    // Each tax is the value times its own rate: 225,00 at 7% is 15,75 and 169,00 at 12% is 20,28.
    // They add up to the 36,03 of C020, as the values add up to its 394,00.
    EXPECT_THAT(Lines("C300"),
                ElementsAre("|C300|1|101|22,500|10,000|UN|225,00|0,00|0|10063021|00||000|5102|225,00|7,00|15,75|0,00|"
                            "0,00|0,00||0,00|0,00|0,00|",
                            "|C300|2|102|16,900|10,000|UN|169,00|0,00|0|09012100|00||000|5102|169,00|12,00|20,28|0,00|"
                            "0,00|0,00||0,00|0,00|0,00|"));

    EXPECT_THAT(Between("|0150|", "|0400|"),
                ElementsAre("|0150|C003|Restaurante Pôr do Sol Ltda|01058|11444777000161||||SC|256301476||4205407|||",
                            "|0175|88010000|Avenida Beira-Mar|1500||Centro|||4832241500||",
                            "|0200|101|Arroz Agulhinha 5 kg|10||", "|0200|102|Café Torrado e Moído 500 g|09||",
                            "|0200|201|Entrega em Domicílio|00|2601|",
                            "|0400|5933|Prestação de serviço tributado pelo ISSQN|"));
    // In the order the documents met them: services first.
    EXPECT_THAT(Lines("0400"), ElementsAre(StartsWith("|0400|5933|"),
                                           "|0400|5102|Venda de mercadoria adquirida ou recebida de terceiros|"));
}

TEST_F(Lfpd, CouponsGoToBlockAForTheirServicesAndToBlockCForTheirGoods) {
    // Two services of 0.335 of ISS each, an item discount, an exempt item and a cancelled one.
    Store(Coupon(401, OrigemVenda::Caixa,
                 {{cheese_, 10_cy, 1.7_cy, SituacaoTributaria::Tributado, SituacaoItem::Emitido, 0.5_cy},
                  {eggs_, 4_cy, 0_cy, SituacaoTributaria::Isento},
                  {cheese_, 5_cy, 0.85_cy, SituacaoTributaria::Tributado, SituacaoItem::Cancelado},
                  {delivery_, 8_cy, 0.335_cy},
                  {delivery_, 8_cy, 0.335_cy}}));
    // Cancelled when its invoice was issued: everything of it is among the cancelled.
    CCFDadosCupom cancelled = Coupon(402, OrigemVenda::Caixa, {{cheese_, 10_cy, 1.7_cy}, {delivery_, 8_cy, 0.4_cy}});
    cancelled.GetDados().cSituacao = SituacaoCupom::NotaFiscalCupomCancelado;
    Store(cancelled);
    // A consumer note with a discount of its own, to a registered customer.
    CCFDadosCupom note = Coupon(403, OrigemVenda::TelaRVM,
                                {{cheese_, 3_cy, 0.51_cy},
                                 {delivery_, 8_cy, 0.4_cy},
                                 {delivery_, 8_cy, 0.4_cy, SituacaoTributaria::Servico, SituacaoItem::Cancelado}});
    note.GetDados().vVlrDescontoEspecial = 1_cy;
    note.GetDados().vVlrTotalAPagar -= 1_cy;
    note.GetDados().ulPonteiroCliente = shop_.Customer();
    Store(note);
    // A stand-alone invoice's sale, which this file does not take.
    Store(Coupon(404, OrigemVenda::NotaAvulsa, {{cheese_, 7_cy, 1.19_cy}, {delivery_, 8_cy, 0.4_cy}}));
    // Only goods: no A350.
    Store(Coupon(405, OrigemVenda::Caixa, {{eggs_, 2_cy, 0_cy, SituacaoTributaria::Isento}}));
    Generate(20260101, kDay);

    const std::string printer = "|2D|00" + std::string(kPrinter) + "1|5|";
    // Coupon 401 counts 10 + 4 + 8 + 8 = 30,00; the cancelled 5,00 and its tax of 0,85 stand
    // apart. Its services make 16,00 and their ISS 0,66, not 0,67, because each 0.335 loses its
    // half cent before they are added. Coupon 402 has situation 02, with its 18,00 and its taxes
    // of 0,40 and 1,70 among the cancelled.
    EXPECT_THAT(Lines("A350"), ElementsAre("|A350|||2D|00" + std::string(kPrinter) +
                                               "1|5|401|15012026|920|30,00|0,00|0,85|5,00|0,00|0,50|0,50|0,00|0,00|"
                                               "0,00|16,00|0,66|0,00|0,00|0,00|",
                                           "|A350|||2D|02" + std::string(kPrinter) +
                                               "1|5|402|15012026|920|18,00|0,40|1,70|18,00|0,00|0,00|0,00|0,00|0,00|"
                                               "0,00|0,00|0,00|0,00|0,00|0,00|"));
    // For the same coupons, 401 now shows its goods, 10,00 taxed and 4,00 exempt, and of its
    // services only the tax. Coupon 402 splits its cancelled 18,00 into 8,00 of services and 10,00
    // of goods.
    EXPECT_THAT(Lines("C600"), ElementsAre("|C600|||2D|00" + std::string(kPrinter) +
                                               "1|5|401|15012026|30,00|0,00|5,00|5,00|0,00|0,50|0,50|0,00|0,00|0,00|"
                                               "0,66|10,00|1,70|4,00|0,00|0,00|",
                                           "|C600|||2D|02" + std::string(kPrinter) +
                                               "1|5|402|15012026|18,00|8,00|10,00|18,00|0,00|0,00|0,00|0,00|0,00|"
                                               "0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
                                           "|C600|||2D|00" + std::string(kPrinter) +
                                               "1|5|405|15012026|2,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                                               "0,00|0,00|0,00|2,00|0,00|0,00|"));
    // The note counts 3 + 8 = 11,00 less its own discount of 1,00; the cancelled service is not in
    // it. Both records state the whole 10,00 and the discount, then A300 gives the 8,00 of
    // services with 0,40 and C550 the 3,00 of goods with 0,51.
    EXPECT_THAT(Lines("A300"),
                ElementsAre("|A300|52998224725||3A|00|U||403|15012026|920|10,00|1,00|8,00|0,00|0,00|8,00|0,40||"));
    EXPECT_THAT(Lines("C550"), ElementsAre("|C550|52998224725||02|00|U||403|15012026|10,00|1,00|3,00|3,00|0,51||"));
    // The coupons' customers are no participants of block 0.
    EXPECT_THAT(Lines("0150"), ElementsAre(StartsWith("|0150|C003|")));
}

// A consumer note declares as its ICMS base and tax only its taxed goods, as the printers' coupons do, whatever rate an
// exempt, untaxed or substituted product states.
TEST_F(Lfpd, AConsumerNoteTaxesOnlyItsTaxedGoods) {
    Store(Coupon(406, OrigemVenda::TelaCupom,
                 {{cheese_, 5_cy, 0.9_cy},
                  {eggs_, 2_cy, 0.36_cy, SituacaoTributaria::Isento},
                  {eggs_, 1_cy, 0.18_cy, SituacaoTributaria::Substituicao},
                  {eggs_, 3_cy, 0.54_cy, SituacaoTributaria::NaoTributado}}));
    Generate(20260101, kDay);
    // All four goods make 11,00, but the base is the cheese's 5,00 and the tax its 0,90; the other
    // three would have added 1,08 at their stated rates.
    EXPECT_THAT(Lines("C550"), ElementsAre("|C550|||02|00|U||406|15012026|11,00|0,00|11,00|5,00|0,90||"));
}

TEST_F(Lfpd, AnEmptyPeriodHasOnlyItsFrameAndCountsEveryLine) {
    // Half of a month without documents.
    Generate(20260201, 20260210);

    // The opening states the whole month, 1 to 28 February, though the period asked for ends on
    // the 10th; H020 below keeps the 10th.
    EXPECT_THAT(lines_.front(), StartsWith("|0000|LFPD|1004|000|00|01022026|28022026|0|0|MERCADO EXEMPLO LTDA|"
                                           "11222333000181||00000000000|SC|251040852|4205407|4512307||0|"));
    EXPECT_THAT(Lines("0150"), IsEmpty());
    EXPECT_THAT(Lines("0200"), IsEmpty());
    EXPECT_THAT(Lines("0400"), IsEmpty());
    // A block without documents is still opened with a 1 and closed with a count that includes
    // both lines, hence 2. Block H has H020 as well and counts 3.
    EXPECT_THAT(Between("|0990|", "|9001|"),
                ElementsAre("|0990|8|", "|A001|1|4205407|", "|A990|2|", "|B001|1|4205407|", "|B990|2|", "|C001|1|",
                            "|C990|2|", "|D001|1|", "|D990|2|", "|E001|1|", "|E990|2|", "|H001|1|", "|H020|10022026||",
                            "|H990|3|", "|8001|1|DF|", "|8990|2|", "|9001|0|"));
    const auto counts = Between("|9900|", "|9999|");
    ASSERT_THAT(counts, SizeIs(Gt(3)));
    // Record 9990 is counted in 9999 only.
    EXPECT_THAT(Lines("9900"), Not(Contains(StartsWith("|9900|9990|"))));
    EXPECT_THAT(Lines("9900"), Contains("|9900|9900|" + std::to_string(Lines("9900").size()) + "|"));
    EXPECT_EQ(lines_.back(), "|9999|" + std::to_string(lines_.size()) + "|");
    // The 3 are the opening 9001, this 9990 itself and the closing 9999, on top of the 9900 lines.
    EXPECT_EQ(counts[counts.size() - 2], "|9990|" + std::to_string(Lines("9900").size() + 3) + "|");
}

TEST_F(Lfpd, NaturesAreListedOnceByTheirDigitsAndOnlyWhenTheErpHasThem) {
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Get(company["natures"], "PonteiroNatureza", 72)["Classificacao"] = "5.102";
        auto& invoices = company["invoices"];
        sim::erp::Get(invoices, "PonteiroNotaFiscal", 401)["ClassificacaoCFOP"] = "5.102";
        // The other invoice of goods names it without its dot.
        sim::erp::Get(invoices, "PonteiroNotaFiscal", 403)["ClassificacaoCFOP"] = "5102";
        auto& services = sim::erp::Get(invoices, "PonteiroNotaFiscal", 402);
        services["SituacaoServico"] = "9999";
        services["ListaServico"][0]["QuantidadeServico"] = 0;
    });
    Generate(20260101, 20260120);

    // The first invoice names 5.102 as the ERP writes it, and the second, 5102, has the same
    // digits, so both show 5.102 and the nature is listed once.
    EXPECT_THAT(Lines("C020"), ElementsAre(HasSubstr("|1501|12012026|12012026|5.102|"),
                                           HasSubstr("|02|1|1502|20012026|20012026|5.102|")));
    EXPECT_THAT(Lines("0400"), ElementsAre(StartsWith("|0400|5.102|Venda de mercadoria")));
    // A nature that the ERP does not have leaves the service operation and the nature empty.
    EXPECT_THAT(Lines("A020"), ElementsAre(HasSubstr("|77|15012026||4205407||40,00|")));
    // Without a quantity there is no unit value.
    EXPECT_THAT(Lines("A200"), ElementsAre(StartsWith("|A200|1|201|0,000|0,000|SV|40,00|")));
}

// The ERP finds a nature by its classification as written, so a spelling that it does not know must not stand in for
// one that it does.
TEST_F(Lfpd, ANatureThatOneSpellingMissesIsFoundByTheOther) {
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Get(company["natures"], "PonteiroNatureza", 72)["Classificacao"] = "5.102";
        auto& invoices = company["invoices"];
        sim::erp::Get(invoices, "PonteiroNotaFiscal", 401)["ClassificacaoCFOP"] = "5102";
        sim::erp::Get(invoices, "PonteiroNotaFiscal", 403)["ClassificacaoCFOP"] = "5.102";
    });
    Generate(20260101, 20260120);

    // Invoice 1501 asks for 5102, which the ERP has only as 5.102, so its field stays empty. That
    // miss must not be kept for the digits, or 1502 would lose its nature as well.
    EXPECT_THAT(Lines("C020"),
                ElementsAre(HasSubstr("|1501|12012026|12012026||"), HasSubstr("|02|1|1502|20012026|20012026|5.102|")));
    EXPECT_THAT(Lines("0400"), ElementsAre(StartsWith("|0400|5933|"), StartsWith("|0400|5.102|Venda de mercadoria")));
}

TEST_F(Lfpd, ParticipantsComeInTheOrderOfTheirCodesWhateverTheirCase) {
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Customer(company, demo::kCompanyCustomer.key)["CodigoProprio"] = "b10";
        sim::erp::Customer(company, demo::kCustomer.key)["CodigoProprio"] = "A20";
        // The service invoice stays with the company customer and is met first, so the order of
        // meeting would list b10 before A20.
        sim::erp::Get(company["invoices"], "PonteiroNotaFiscal", 401)["PonteiroCliente"] = demo::kCustomer.key;
    });
    shop_.Import();
    Generate(20260101, kDay);

    EXPECT_THAT(Lines("0150"), ElementsAre(StartsWith("|0150|A20|"), StartsWith("|0150|b10|")));
    EXPECT_THAT(Lines("C020"), ElementsAre(StartsWith("|C020|1|0|A20|")));
}

TEST_F(Lfpd, AStoredTextCannotBreakItsRecord) {
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Get(company["natures"], "PonteiroNatureza", 74)["DescricaoLegal"] = "Servi|co\r\nde entrega";
    });
    Generate(20260101, kDay);

    // Bar, carriage return and line feed each become one space, so the line break leaves two.
    EXPECT_THAT(Lines("0400"), Contains("|0400|5933|Servi co  de entrega|"));
    EXPECT_THAT(lines_, Each(Not(ContainsRegex("[\r\n]"))));
}

TEST_F(Lfpd, AFailedReadOrWriteGivesFalseAndLeavesTheEarlierFile) {
    Generate(20260101, kDay);
    const std::string path = Start<CCFGeradorArquivoCotepe3505>().GetNomeArquivo();
    std::string earlier = platform::ReadFile(path);

    // Captures by reference, so each call compares with the current `earlier`, which is read again
    // after the file is replaced. The folder may hold only the finished file, so a failed run must
    // leave no partial one beside it.
    const auto fails = [&](uint32_t branch, std::string_view why) {
        auto generator = Start<CCFGeradorArquivoCotepe3505>();
        EXPECT_FALSE(generator.GerarArquivo(branch, 20260101, kDay)) << why;
        EXPECT_EQ(platform::ReadFile(path), earlier) << why;
        EXPECT_THAT(platform::ListFiles(platform::ParentFolder(path)), ElementsAre("AtoCotepe3505.txt")) << why;
    };
    fails(999, "a branch that is not there");
    fails(0, "no branch, which would be every branch's documents under an empty opening");
    EXPECT_EQ(LastMessage(), Msg::FilialNaoInformada);
    {
        FailingWrites writes("Arquivos-Eletronicos");
        writes.FailWrite(1);
        fails(till_.branch, "a full disk");
        EXPECT_EQ(LastMessage(), Msg::ArquivoFiscalNaoGerado);
    }
    // A later generation replaces the file whole: the next day's.
    Till nextDay = till_;
    // Adding 1 to a date written as yyyymmdd gives a real day only inside a month; here it is
    // 20260116.
    nextDay.day = kDay + 1;
    Store(CashCoupon(nextDay, 408));
    Generate(20260101, kDay + 1);
    EXPECT_THAT(Lines("C600"), ElementsAre(HasSubstr("|408|")));
    earlier = platform::ReadFile(path);

    CCFDadosCupom lost = CashCoupon(till_, 409);
    // Coupon 409 is of the last day that `fails` asks for, so the generator has to look up printer
    // 999.
    lost.GetDados().ulPonteiroEmissorECF = 999;
    Store(lost);
    fails(till_.branch, "a printer that is not there");
}

// Taken for a day without a summary, it would give a restart and a reduction counter of 0.
TEST_F(Lfpd, ADailySummaryThatCannotBeSearchedGivesFalse) {
    Store(CashCoupon(till_, 401));
    // A folder where the day's file of summaries should be.
    const std::string day = shop_.Folder() + "/CFMRCAB20260115.DAT";
    // The file has to go first, since a folder cannot take its name while it is there. If it
    // stayed, the generation would find an ordinary day, so the test stops here.
    ASSERT_TRUE(platform::RemoveFile(day));
    platform::CreateFolder(day);

    auto generator = Start<CCFGeradorArquivoCotepe3505>();
    EXPECT_FALSE(generator.GerarArquivo(till_.branch, 20260101, kDay));
    // Nothing was generated earlier in this test, so there is no file to keep and none may appear.
    EXPECT_FALSE(platform::FileExists(generator.GetNomeArquivo()));
}

}  // namespace
