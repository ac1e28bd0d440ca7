#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "sim/erp/Company.h"
#include "tests/fiscal/books/SmallShop.h"
#include "tests/support/data/SignedFile.h"
#include "tests/support/fiscal/Layouts.h"

namespace {

using namespace testing;

class SpedFiscalFile : public SmallShop, public WithParamInterface<uint8_t> {
protected:
    std::string Generate(uint8_t profile, uint32_t first = demo::kInvoicesFrom, uint32_t last = demo::kInvoicesTo) {
        auto generator = Start<CCFGeradorArquivoCotepe0908>();
        EXPECT_TRUE(generator.GerarArquivo(
            {.ulPonteiroFilial = till_.branch, .ulDataInicial = first, .ulDataFinal = last, .ucPerfil = profile}))
            << LastMessage();
        return Read(generator.GetNomeArquivo());
    }
};

// What the reader knows of the layout, and what the figures must add up to, in both profiles.
TEST_P(SpedFiscalFile, PassesTheReaderAndAddsUp) {
    const std::string bytes = Generate(GetParam());
    EXPECT_TRUE(HasValidEad(bytes));
    const fiscal::TaxFile file(bytes, fiscal::SpedFiscal());
    EXPECT_THAT(file.Problems(), IsEmpty());
    EXPECT_THAT(fiscal::CheckSpedFiscal(file), IsEmpty());

    // The day's analytic lines as worked out by hand; services count only in profile A.
    std::vector<Matcher<std::string>> analytic{"|C490|000|5102|12,00|15,00|15,00|1,80||",
                                               "|C490|000|5102|7,00|24,90|24,90|1,74||",
                                               "|C490|040|5102|0,00|3,00|0,00|0,00||"};
    if (GetParam() == PerfilCotepe0908::A)
        analytic.push_back("|C490|090|5933|0,00|8,00|0,00|0,00||");
    EXPECT_THAT(Texts(file, "C490"), UnorderedElementsAreArray(analytic));
    // The coupons' cards and the goods invoice's instalments, which block C declares too.
    EXPECT_THAT(Texts(file, "1600"), ElementsAre("|1600|C005|420,00|24,90|"));
    // The shirt's three combinations share its code, so they are one line.
    EXPECT_THAT(Texts(file, "H010"), Contains("|H010|108|UN|60,000|39,900000|2394,00|0|||0|2394,00|"));
}

// Profile A declares each coupon: the cancelled one without its items, the live one without its cancelled item. The
// manual-sale note is a C350.
TEST_P(SpedFiscalFile, DeclaresEachDocumentInProfileAAndTheDaysInProfileB) {
    const fiscal::TaxFile file(Generate(GetParam()), fiscal::SpedFiscal());
    ASSERT_THAT(file.Problems(), IsEmpty());
    if (GetParam() == PerfilCotepe0908::A) {
        EXPECT_THAT(Texts(file, "C460"),
                    ElementsAre("|C460|2D|00|601|15012026|26,00|0,00|0,00|||", "|C460|2D|02|602|||||||",
                                "|C460|2D|00|603|15012026|24,90|0,00|0,00|||"));
        EXPECT_THAT(Texts(file, "C470"), ElementsAre(StartsWith("|C470|106|1,000||KG|10,00|000|5102|12,00|"),
                                                     StartsWith("|C470|102|2,000||UN|5,00|000|5102|12,00|"),
                                                     StartsWith("|C470|105|1,000||UN|3,00|040|5102|0,00|"),
                                                     StartsWith("|C470|S201|1,000||SV|8,00|090|5933|0,00|"),
                                                     StartsWith("|C470|101|1,000||UN|24,90|000|5102|7,00|")));
        EXPECT_THAT(Texts(file, "C350"), ElementsAre("|C350|U||701|15012026||18,50|18,50|0,00|0,00|0,00||"));
        EXPECT_THAT(Texts(file, "C390"), ElementsAre("|C390|000|5102|12,00|18,50|18,50|2,22|||"));
        EXPECT_THAT(Texts(file, "C300"), IsEmpty());
        return;
    }
    // Each item under the totaliser that took it; the service's totaliser has none.
    EXPECT_THAT(Texts(file, "C420"), ElementsAre("|C420|I1|3,00|||", "|C420|Can-T|5,58|||", "|C420|01T1200|15,00|1||",
                                                 "|C420|02T0700|24,90|2||", "|C420|03S0500|8,00|3||"));
    const fiscal::Record& twelve = *file.All("C420")[2];
    EXPECT_THAT(file.Under(twelve, "C425"), SizeIs(2));
    EXPECT_THAT(file.Under(*file.All("C420")[4], "C425"), IsEmpty());
    EXPECT_THAT(Texts(file, "C425"), Contains("|C425|102|2,000|UN|5,00|0,00|0,00|"));
    EXPECT_THAT(Texts(file, "C460"), IsEmpty());
    EXPECT_THAT(Texts(file, "C300"), ElementsAre("|C300|02|U||701|701|15012026|18,50|0,00|0,00||"));
    EXPECT_THAT(Texts(file, "C321"), ElementsAre("|C321|102|1,000|UN|18,50|0,00|18,50|2,22|0,00|0,00|"));
    EXPECT_THAT(Texts(file, "E110"), ElementsAre(StartsWith("|E110|41,79|")));
}

// Profile B sums each run of notes of one day, whatever their numbers' order; a cancelled note counts in the range
// and is listed, but its sale did not happen, so it adds nothing. Note 740 was issued on the 16th and booked on the
// 17th, after 730, so it opens a run of its own. Profile A leaves the cancelled note out.
TEST_P(SpedFiscalFile, SumsEachRunOfNotesOfOneDay) {
    const uint32_t cash = shop_.PaymentForm(demo::kCash);
    for (const auto& [coo, issued, booked, price, cancelled] :
         {std::tuple(715, 20260116, 20260116, 10_cy, false), std::tuple(712, 20260116, 20260116, 20_cy, false),
          std::tuple(720, 20260116, 20260116, 40_cy, true), std::tuple(730, 20260117, 20260117, 5_cy, false),
          std::tuple(740, 20260116, 20260117, 7_cy, false)}) {
        CCFDadosCupom note = Coupon(coo, {{coffee_, 1_cy, price, 12_cy, SituacaoTributaria::Tributado}}, cash);
        _REG_CF_CUPOMPS& reg = note.GetDados();
        reg.cTipoOrigem = OrigemVenda::TelaCupom;
        reg.ulDataEmissao = issued;
        reg.ulDataMovimentacao = booked;
        if (cancelled)
            reg.cSituacao = SituacaoCupom::Cancelado;
        Store(note);
    }
    const fiscal::TaxFile file(Generate(GetParam()), fiscal::SpedFiscal());
    EXPECT_THAT(file.Problems(), IsEmpty());
    EXPECT_THAT(fiscal::CheckSpedFiscal(file), IsEmpty());
    if (GetParam() == PerfilCotepe0908::A) {
        EXPECT_THAT(Texts(file, "C350"),
                    ElementsAre(StartsWith("|C350|U||701|"), StartsWith("|C350|U||715|"), StartsWith("|C350|U||712|"),
                                StartsWith("|C350|U||730|"), StartsWith("|C350|U||740|")));
        return;
    }
    EXPECT_THAT(
        Texts(file, "C300"),
        ElementsAre("|C300|02|U||701|701|15012026|18,50|0,00|0,00||", "|C300|02|U||712|720|16012026|30,00|0,00|0,00||",
                    "|C300|02|U||730|730|17012026|5,00|0,00|0,00||", "|C300|02|U||740|740|16012026|7,00|0,00|0,00||"));
    EXPECT_THAT(Texts(file, "C310"), ElementsAre("|C310|720|"));
    EXPECT_THAT(Texts(file, "C320"), Contains("|C320|000|5102|12,00|30,00|30,00|3,60|0,00||"));
    EXPECT_THAT(Texts(file, "C321"), Contains("|C321|102|2,000|UN|30,00|0,00|30,00|3,60|0,00|0,00|"));
}

// A month without sales or invoices: block C is empty and nothing is due; the stock is still declared.
TEST_P(SpedFiscalFile, AnEmptyPeriodPassesTheReader) {
    const fiscal::TaxFile file(Generate(GetParam(), 20251201, 20251231), fiscal::SpedFiscal());
    EXPECT_THAT(file.Problems(), IsEmpty());
    EXPECT_THAT(fiscal::CheckSpedFiscal(file), IsEmpty());
    EXPECT_THAT(Texts(file, "C001"), ElementsAre("|C001|1|"));
    EXPECT_THAT(Texts(file, "E116"), ElementsAre("|E116|000|0,00|10012026|144910014|||||122025|"));
    EXPECT_THAT(Texts(file, "1010"), ElementsAre("|1010|N|N|N|N|N|N|N|N|N|"));
    EXPECT_THAT(file.All("H010"), Not(IsEmpty()));
}

// A contact number that is not there is left out: not the area code alone, nor zeros.
TEST_F(SpedFiscalFile, LeavesOutTheContactNumbersThatAreMissing) {
    const fiscal::TaxFile demoFile(Generate(PerfilCotepe0908::A), fiscal::SpedFiscal());
    EXPECT_THAT(Texts(demoFile, "0005"), ElementsAre(EndsWith("|Centro|4832220100||centro@mercado.example|")));
    EXPECT_THAT(Texts(demoFile, "0100"), ElementsAre(EndsWith("|Centro|0032220450||helena@contabil.example|4205407|")));

    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Json& branch = sim::erp::Get(company["branches"], "PonteiroFilial", demo::kMainBranch.key);
        branch["Telefone"] = "";
        branch["Fax"] = "3222-0199";
        sim::erp::Json& accountant = company["templates"]["books"]["ListaContabilista"][0];
        accountant["Telefone"] = "";
        accountant["Fax"] = "3222-0451";
    });
    shop_.Import();
    clock_.Advance(std::chrono::seconds(1));
    const fiscal::TaxFile changed(Generate(PerfilCotepe0908::A), fiscal::SpedFiscal());
    EXPECT_THAT(changed.Problems(), IsEmpty());
    EXPECT_THAT(Texts(changed, "0005"), ElementsAre(EndsWith("|Centro||4832220199|centro@mercado.example|")));
    EXPECT_THAT(Texts(changed, "0100"), ElementsAre(EndsWith("|Centro||0032220451|helena@contabil.example|4205407|")));
}

// Invoices on paper list their items. A model stored as 1 is declared as 01 and one of 1b as it stands; without an
// access key the field is blank. A cancelled invoice shows only what identifies it and has no analytic lines, yet keeps
// its items and its text. The texts are numbered in invoice order and come out on one line.
TEST_F(SpedFiscalFile, DeclaresTheItemsAndTextsOfInvoicesOnPaper) {
    sim::erp::Change([](sim::erp::Json& company) {
        for (const auto& [key, model, text] : {std::tuple(demo::kGoodsInvoice, "1", "Pedido 12\r\nEntrega amanhã"),
                                               std::tuple(demo::kCancelledInvoice, "1b", "Cancelada")}) {
            sim::erp::Json& invoice = sim::erp::Get(company["invoices"], "PonteiroNotaFiscal", key);
            invoice["CodigoModelo"] = model;
            invoice["EhNFe"] = false;
            invoice["ChaveNfe"] = "";
            invoice["MensagensInformadas"] = text;
        }
    });
    shop_.Import();
    const fiscal::TaxFile file(Generate(PerfilCotepe0908::A), fiscal::SpedFiscal());
    EXPECT_THAT(file.Problems(), IsEmpty());
    EXPECT_THAT(fiscal::CheckSpedFiscal(file), IsEmpty());
    const std::string noKey(44, ' ');
    const auto& invoices = file.All("C100");
    ASSERT_THAT(invoices, SizeIs(2));
    EXPECT_THAT(fiscal::TaxFile::Text(*invoices[0]),
                StartsWith("|C100|1|0|C003|01|00|001|1501|" + noKey + "|12012026||394,00|"));
    EXPECT_EQ(fiscal::TaxFile::Text(*invoices[1]), "|C100|1|0||1b|02|001|1502|" + noKey + "|||||||||||||||||||||");
    const auto under = [&](const fiscal::Record& invoice, std::string_view type) {
        std::vector<std::string> texts;
        for (const fiscal::Record* record : file.Under(invoice, type))
            texts.push_back(fiscal::TaxFile::Text(*record));
        return texts;
    };
    EXPECT_THAT(under(*invoices[0], "C170"),
                ElementsAre("|C170|1|101||10,00000|UN|225,00|0,00|0|000|5102|5102|225,00|7,00|15,75|0,00|0,00|0,00|0|||"
                            "0,00|0,00|0,00|01|225,00|0,6500|||1,46|01|225,00|3,0000|||6,75||",
                            StartsWith("|C170|2|102||10,00000|UN|169,00|")));
    EXPECT_THAT(under(*invoices[0], "C190"), SizeIs(2));
    EXPECT_THAT(under(*invoices[1], "C170"), ElementsAre(StartsWith("|C170|1|103||20,00000|UN|49,80|")));
    EXPECT_THAT(under(*invoices[1], "C190"), IsEmpty());
    EXPECT_THAT(Texts(file, "C195"), ElementsAre("|C195|1||", "|C195|2||"));
    EXPECT_THAT(Texts(file, "0460"), ElementsAre("|0460|1|Pedido 12  Entrega amanhã|", "|0460|2|Cancelada|"));
    EXPECT_THAT(Texts(file, "0400"), ElementsAre(StartsWith("|0400|5102|")));
}

// The name is taken when the file is written, so a later second does not rename it.
TEST_F(SpedFiscalFile, NamesTheFileThatWasWritten) {
    auto generator = Start<CCFGeradorArquivoCotepe0908>();
    ASSERT_TRUE(generator.GerarArquivo({.ulPonteiroFilial = till_.branch,
                                        .ulDataInicial = demo::kInvoicesFrom,
                                        .ulDataFinal = demo::kInvoicesTo,
                                        .ucPerfil = PerfilCotepe0908::A}));
    const std::string written = generator.GetNomeArquivo();
    clock_.Advance(std::chrono::seconds(1));
    EXPECT_EQ(generator.GetNomeArquivo(), written);
    EXPECT_THAT(written, EndsWith("03022026090000.txt"));
    EXPECT_TRUE(HasValidEad(Read(written)));
}

// The inventory cannot declare a shortfall, so an item whose balance is below zero is left out of it, and whoever signs
// the file is told which one. A balance of zero is declared.
TEST_F(SpedFiscalFile, LeavesANegativeBalanceOutOfTheInventoryAndSaysWhich) {
    const auto generate = [&](auto&& check) {
        auto generator = Start<CCFGeradorArquivoCotepe0908>();
        ASSERT_TRUE(generator.GerarArquivo({.ulPonteiroFilial = till_.branch,
                                            .ulDataInicial = demo::kInvoicesFrom,
                                            .ulDataFinal = demo::kInvoicesTo,
                                            .ucPerfil = PerfilCotepe0908::A}))
            << LastMessage();
        const fiscal::TaxFile file(Read(generator.GetNomeArquivo()), fiscal::SpedFiscal());
        EXPECT_THAT(file.Problems(), IsEmpty());
        EXPECT_THAT(fiscal::CheckSpedFiscal(file), IsEmpty());
        check(file, generator.GetAvisos());
        clock_.Advance(std::chrono::seconds(1));
    };
    generate([&](const fiscal::TaxFile& file, const std::vector<std::string>& warnings) {
        EXPECT_THAT(Texts(file, "H010"), Contains(StartsWith("|H010|105|UN|80,000|")));
        EXPECT_THAT(warnings, IsEmpty());
    });

    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Get(company["stock"], "PonteiroProduto", demo::kEggs.key)["QuantidadeEstoque"] = -3;
        sim::erp::Get(company["stock"], "PonteiroProduto", demo::kRice.key)["QuantidadeEstoque"] = 0;
        sim::erp::Get(company["stock"], "PonteiroProduto", demo::kRice.key)["movements"] = sim::erp::Json::array();
    });
    generate([&](const fiscal::TaxFile& file, const std::vector<std::string>& warnings) {
        EXPECT_THAT(Texts(file, "H010"), Each(Not(StartsWith("|H010|105|"))));
        EXPECT_THAT(Texts(file, "H010"), Contains(StartsWith("|H010|101|UN|0,000|")));
        ASSERT_THAT(warnings, SizeIs(1));
        EXPECT_THAT(warnings[0], AllOf(HasSubstr("item 105 "), HasSubstr("(-3,000)"), HasSubstr("inventário")));
    });

    // The shirt's combinations share one line, whose stock is what they hold together: one short by 3 takes that off
    // the others' 40, and the line is left out, once, only when they are short together.
    const auto shirts = [](std::initializer_list<int> quantities) {
        sim::erp::Change([&](sim::erp::Json& company) {
            auto quantity = quantities.begin();
            for (sim::erp::Json& balance : company["stock"])
                if (balance["PonteiroProduto"] == demo::kShirt.key && balance["PonteiroFilial"] == 11) {
                    balance["QuantidadeEstoque"] = *quantity++;
                    balance["movements"] = sim::erp::Json::array();
                }
        });
    };
    shirts({20, -3, 20});
    generate([&](const fiscal::TaxFile& file, const std::vector<std::string>& warnings) {
        EXPECT_THAT(Texts(file, "H010"), Contains("|H010|108|UN|37,000|39,900000|1476,30|0|||0|1476,30|"));
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("item 105 ")));
    });
    shirts({-1, -2, 2});
    generate([&](const fiscal::TaxFile& file, const std::vector<std::string>& warnings) {
        EXPECT_THAT(Texts(file, "H010"), Each(Not(StartsWith("|H010|108|"))));
        EXPECT_THAT(warnings,
                    ElementsAre(HasSubstr("item 105 "), AllOf(HasSubstr("item 108 "), HasSubstr("(-1,000)"))));
    });
}

INSTANTIATE_TEST_SUITE_P(BothProfiles, SpedFiscalFile, Values(PerfilCotepe0908::A, PerfilCotepe0908::B));

}  // namespace
