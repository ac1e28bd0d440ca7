#include <sstream>

#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "platform/FileSystem.h"
#include "sim/erp/Company.h"
#include "tests/fiscal/paf/PafFixture.h"
#include "tests/support/fiscal/Layouts.h"

namespace {

using namespace testing;

// One day of one printer, closed by reduction 5 (totalisers 17% twice, 12%, exempt and others), with sales whose
// ICMS has four decimals, so that the sums as written differ from the sums of the exact values.
class SpedFiscal : public PafFixture {
protected:
    void SetUp() override {
        CCFDadosMapaResumo summary = CountedSummary(till_, 5);
        // A second totaliser of a rate that already has one: the rate's items go under the first only.
        summary.AdicionaTotalizadorICMS(
            Make<CCFDadosMapaResumoTotalizador>({0, 17_cy, 3, TipoTotalizador::AliquotaICMS}));
        ASSERT_EQ(day_.Begin(shop_.Server(), summary), S_OK);

        // Cheese at 17%, with PIS and COFINS; coffee at 12%; eggs exempt, though their item states a rate.
        CCFDadosCupom sale = Coupon(401, {{cheese_, 0.99_cy, 17_cy, SituacaoTributaria::Tributado},
                                          {coffee_, 0.99_cy, 12_cy, SituacaoTributaria::Tributado},
                                          {eggs_, 2_cy, 17_cy, SituacaoTributaria::Isento}});
        sale.GetPtrListaItem()->GetAt(0).GetDados().vVlrPis = 0.05_cy;
        sale.GetPtrListaItem()->GetAt(0).GetDados().vVlrCofins = 0.23_cy;
        sale.GetPtrListaItem()->GetAt(2).SetCodigoSituacaoTributaria("040");
        Store(sale);
        // Cancelled after its invoice was issued: nothing of it is taxed here.
        CCFDadosCupom cancelled = Coupon(402, {{cheese_, 10_cy, 17_cy, SituacaoTributaria::Tributado}});
        cancelled.GetDados().cSituacao = SituacaoCupom::NotaFiscalCupomCancelado;
        Store(cancelled);
        // Issued after midnight, past the period, before the reduction closed its last day.
        CCFDadosCupom late = Coupon(403, {{cheese_, 1_cy, 17_cy, SituacaoTributaria::Tributado}});
        late.GetDados().ulDataEmissao = kDay + 1;
        late.GetDados().ulHoraEmissao = 3000;
        Store(late);
    }

    struct Sold {
        uint32_t product;
        CURRENCY value;
        CURRENCY rate;
        char taxation;
    };

    CCFDadosCupom Coupon(uint32_t coo, std::vector<Sold> sold) {
        Till till = till_;
        till.products.assign(sold.size(), cheese_);
        CCFDadosCupom coupon = CashCoupon(till, coo);
        for (size_t i = 0; i < sold.size(); ++i) {
            _REG_CF_CUPOM_ITEMPS& item = coupon.GetPtrListaItem()->GetAt(i).GetDados();
            item.ulPonteiroProdutoServicoChave = sold[i].product;
            item.vQuantidade = 1_cy;
            item.vVlrUnitario = item.vVlrTotalItem = item.vVlrFinalItem = sold[i].value;
            item.vAliquota = sold[i].rate;
            item.cSituacaoTributaria = sold[i].taxation;
        }
        Settle(coupon);
        return coupon;
    }

    void Generate(uint8_t profile) {
        auto generator = Start<CCFGeradorArquivoCotepe0908>();
        ASSERT_TRUE(generator.GerarArquivo({.ulPonteiroFilial = till_.branch,
                                            .ulDataInicial = 20260101,
                                            .ulDataFinal = kDay,  // the last movement day
                                            .ucPerfil = profile}))
            << LastMessage();
        const std::string bytes = platform::ReadFile(generator.GetNomeArquivo());
        // The day's summary is made up, so only the form of the file is checked, not its sums.
        EXPECT_THAT(fiscal::TaxFile(bytes, fiscal::SpedFiscal()).Problems(), IsEmpty());
        lines_ = SeparaLinhas(bytes);
    }

    std::vector<std::string> Lines(std::string_view record) const {
        std::vector<std::string> found;
        std::ranges::copy_if(lines_, std::back_inserter(found),
                             [&](const auto& line) { return line.starts_with("|" + std::string(record) + "|"); });
        return found;
    }

    // The lines of `record` that come after the first line starting with `after` and before the next `until`.
    std::vector<std::string> LinesUnder(std::string_view after, std::string_view record, std::string_view until) {
        std::vector<std::string> found;
        bool inside = false;
        for (const std::string& line : lines_) {
            if (line.starts_with(after))
                inside = true;
            else if (inside && line.starts_with(until))
                break;
            else if (inside && line.starts_with("|" + std::string(record) + "|"))
                found.push_back(line);
        }
        return found;
    }

    // The ICMS of every analytic line, as written, in cents.
    int64_t WrittenICMS() const {
        int64_t cents = 0;
        for (const std::string_view record : {"C190", "C320", "C390", "C490"})
            for (const std::string& line : Lines(record)) {
                std::string field = SplitFields(line).at(7);
                std::erase(field, ',');
                cents += std::stoll(field);
            }
        return cents;
    }

    static std::vector<std::string> SplitFields(const std::string& line) {
        std::vector<std::string> fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, '|');)
            fields.push_back(field);
        return fields;
    }

    // 1234 cents as "12,34".
    static std::string FormataValor(int64_t cents) {
        const std::string units = std::to_string(cents / 100), rest = std::to_string(100 + cents % 100).substr(1);
        return units + "," + rest;
    }

    const uint32_t cheese_ = shop_.Item(demo::kCheese);
    const uint32_t coffee_ = shop_.Item(demo::kCoffee);
    const uint32_t eggs_ = shop_.Item(demo::kEggs);
    std::vector<std::string> lines_;
};

TEST_F(SpedFiscal, ProfileADeclaresEachCouponAndTaxesOnlyLiveOnesByMovementDay) {
    Generate(PerfilCotepe0908::A);

    const auto coupons = Lines("C460");
    ASSERT_THAT(coupons, SizeIs(3));
    EXPECT_THAT(coupons[0], StartsWith("|C460|2D|00|401|15012026|"));
    EXPECT_EQ(coupons[1], "|C460|2D|02|402|||||||");
    EXPECT_THAT(coupons[2], StartsWith("|C460|2D|00|403|16012026|"));
    // The item's own PIS and COFINS, not its factors.
    EXPECT_THAT(Lines("C470"), Contains(AllOf(StartsWith("|C470|106|"), EndsWith("|0,05|0,23|"))));

    // 0.1683 and 0.17 at 17%; 0.1188 at 12%. Written cut to cents, and the assessment adds what was written.
    EXPECT_THAT(Lines("C490"), Contains(HasSubstr("|17,00|1,99|1,99|0,33|")));
    EXPECT_THAT(Lines("C490"), Contains(HasSubstr("|12,00|0,99|0,99|0,11|")));
    const std::string debit = FormataValor(WrittenICMS());
    EXPECT_THAT(Lines("E110"), ElementsAre(StartsWith("|E110|" + debit + "|")));
    EXPECT_THAT(Lines("E116"), ElementsAre(StartsWith("|E116|000|" + debit + "|")));
}

TEST_F(SpedFiscal, ProfileBListsEachItemOnceUnderItsTotaliser) {
    Generate(PerfilCotepe0908::B);

    EXPECT_THAT(Lines("C460"), IsEmpty());
    const auto items = Lines("C425");
    // Cheese twice at 17% (1.99), coffee at 12%, and the exempt eggs under the exemption totaliser, rate aside.
    EXPECT_THAT(items, UnorderedElementsAre(StartsWith("|C425|106|2,000|"), StartsWith("|C425|102|1,000|"),
                                            StartsWith("|C425|105|1,000|")));
    EXPECT_THAT(LinesUnder("|C420|I1|", "C425", "|C420|"), ElementsAre(StartsWith("|C425|105|")));
    EXPECT_THAT(Lines("E110"), ElementsAre(StartsWith("|E110|" + FormataValor(WrittenICMS()) + "|")));
    // Every item written is in block 0.
    for (const std::string code : {"106", "102", "105"})
        EXPECT_THAT(Lines("0200"), Contains(StartsWith("|0200|" + code + "|"))) << code;
}

TEST_F(SpedFiscal, BlockZeroWritesTheClassificationAsDigits) {
    sim::erp::Change(
        [](sim::erp::Json& company) { sim::erp::Product(company, demo::kCheese.key)["CodigoNCM"] = "0406.10.10"; });
    shop_.Import();
    Generate(PerfilCotepe0908::B);

    EXPECT_THAT(Lines("0200"), Contains(AllOf(StartsWith("|0200|106|"), HasSubstr("|04061010|"))));
}

TEST_F(SpedFiscal, ProfileBSumsConsumerNotesWithoutTheCancelledOnes) {
    for (const uint32_t number : {901, 902}) {
        CCFDadosCupom note = Coupon(number, {{coffee_, 9_cy, 17_cy, SituacaoTributaria::Tributado}});
        note.GetDados().cTipoOrigem = OrigemVenda::TelaRVM;
        // Two units, 0.50 off each, and 0.10 of the coupon's discount.
        _REG_CF_CUPOM_ITEMPS& item = note.GetPtrListaItem()->GetAt(0).GetDados();
        item.vQuantidade = 2_cy;
        item.vVlrDescontoUnitario = 0.5_cy;
        item.vVlrTotalDesconto = 1_cy;
        item.vVlrDescontoRateio = 0.1_cy;
        if (number == 902)
            note.GetDados().cSituacao = SituacaoCupom::NotaFiscalCupomCancelado;
        Store(note);
    }
    Generate(PerfilCotepe0908::B);

    EXPECT_THAT(Lines("C300"), Contains(StartsWith("|C300|02|U||901|902|15012026|9,00|")));
    EXPECT_THAT(Lines("C310"), Contains("|C310|902|"));
    EXPECT_THAT(LinesUnder("|C300|02|U||901|", "C321", "|C300|"),
                ElementsAre(StartsWith("|C321|102|2,000|UN|9,00|1,10|9,00|1,53|")));
}

// A note's item that is exempt or under substitution owes no ICMS, though its product states a rate: the day's sum of
// profile B taxes what profile A does, note by note.
TEST_F(SpedFiscal, ConsumerNotesTaxOnlyTheirTaxedItemsInBothProfiles) {
    CCFDadosCupom note = Coupon(901, {{cheese_, 10_cy, 17_cy, SituacaoTributaria::Tributado},
                                      {eggs_, 2_cy, 17_cy, SituacaoTributaria::Isento},
                                      {coffee_, 4_cy, 12_cy, SituacaoTributaria::Substituicao}});
    note.GetDados().cTipoOrigem = OrigemVenda::TelaRVM;
    note.GetPtrListaItem()->GetAt(1).SetCodigoSituacaoTributaria("040");
    note.GetPtrListaItem()->GetAt(2).SetCodigoSituacaoTributaria("060");
    Store(note);

    Generate(PerfilCotepe0908::A);
    const std::vector<std::string> assessed = Lines("E110");
    EXPECT_THAT(Lines("C390"), IsSupersetOf({HasSubstr("|040|5102|17,00|2,00|0,00|0,00|"),
                                             HasSubstr("|060|5102|12,00|4,00|0,00|0,00|")}));
    Generate(PerfilCotepe0908::B);
    EXPECT_THAT(Lines("C320"),
                IsSupersetOf({HasSubstr("|040|5102|17,00|2,00|0,00|0,00|"),
                              HasSubstr("|060|5102|12,00|4,00|0,00|0,00|"), HasSubstr("|17,00|10,00|10,00|1,70|")}));
    EXPECT_THAT(Lines("C321"), Contains(StartsWith("|C321|105|1,000|UN|2,00|0,00|0,00|0,00|")));
    EXPECT_EQ(Lines("E110"), assessed);
}

}  // namespace
