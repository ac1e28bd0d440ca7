#include "base/text/Texto.h"
#include "fiscal/books/sef/CFGeradorArquivoSEFIIPE.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "tests/fiscal/books/SmallShop.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/fiscal/Layouts.h"

namespace {

using namespace testing;

class SefII : public SmallShop {
protected:
    REG_CF_FILTRO_SEF Day(uint32_t first = kDay, uint32_t last = kDay) const {
        return {.ulPonteiroFilial = till_.branch, .ulDataInicial = first, .ulDataFinal = last};
    }

    std::string Generate(const REG_CF_FILTRO_SEF& filter) {
        auto generator = Start<CCFGeradorArquivoSEFIIPE>();
        EXPECT_TRUE(generator.GerarArquivo(filter)) << LastMessage();
        EXPECT_THAT(generator.GetNomeArquivo(), EndsWith("/SEFIIPE.txt"));
        return Read(generator.GetNomeArquivo());
    }

    // The file of the next day, when the coupon is its only sale. The reader finds nothing wrong in it.
    std::string NextDayWith(CCFDadosCupom coupon) {
        coupon.GetDados().ulDataMovimentacao = coupon.GetDados().ulDataEmissao = kDay + 1;
        Store(coupon);
        std::string bytes = Generate(Day(kDay + 1, kDay + 1));
        const fiscal::TaxFile file(bytes, fiscal::SefII());
        EXPECT_THAT(file.Problems(), IsEmpty());
        EXPECT_THAT(fiscal::CheckSefII(file), IsEmpty());
        return bytes;
    }
};

// The note and the three coupons of the day, worked out by hand. Nobody is named, so the branch's anonymous customer
// stands for the consumer, whose CPF and CNPJ are "0". The delivery has its ISS in C605 and C615, and no ICMS; a
// cancelled item counts only as cancelled; the cancelled coupon keeps its computed ICMS, without a base.
TEST_F(SefII, DeclaresTheDayOfTheSmallShop) {
    const std::string bytes = Generate(Day());
    const fiscal::TaxFile file(bytes, fiscal::SefII());
    EXPECT_THAT(file.Problems(), IsEmpty());
    EXPECT_THAT(fiscal::CheckSefII(file), IsEmpty());
    const std::string kPrinter = "|02|00|ECF01|ZQ011600000000012345|1|7|";
    EXPECT_THAT(
        SeparaLinhas(bytes),
        ElementsAre(
            "|0000|LFPD|15012026|15012026|MERCADO EXEMPLO LTDA|11222333000181|SC|251040852|4205407|4512307|||2000|0|91|"
            "Brasil|Mercado Exemplo Centro|100|0||",
            "|C550|0|0|02|00|U||701|15012026|SP10|18,50|0,00|0,00|18,50|18,50|2,22||",
            "|C560|1|102|UN|18,500000|1,000000|0,00|0,00|18,50|000|5102|18,50|12,00|2,22|",
            "|C600|0|0" + kPrinter + "601|15012026|SP10|26,00|0,00|0,00|0,00|8,00|15,00|1,80|3,00|0,00|0,00|",
            "|C605|0,00|0,00|0,00|8,00|0,40|0,00|0,00|",
            "|C610|1|106|KG|10,000000|1,000000|0,00|0,00|10,00|000|5102|10,00|12,00|1,20|0,00|0,00|0,00|",
            "|C615|0,00|0,00|0,00|0,00|0|",
            "|C610|2|102|UN|2,500000|2,000000|0,00|0,00|5,00|000|5102|5,00|12,00|0,60|0,00|0,00|0,00|",
            "|C615|0,00|0,00|0,00|0,00|0|",
            "|C610|3|105|UN|3,000000|1,000000|0,00|0,00|3,00|040|5102|0,00|0,00|0,00|3,00|0,00|0,00|",
            "|C615|0,00|0,00|0,00|0,00|0|",
            "|C610|4|201|SV|8,000000|1,000000|0,00|0,00|8,00|090|5102|0,00|0,00|0,00|0,00|0,00|0,00|",
            "|C615|8,00|5,00|0,40|0,00|0|",
            "|C600|0|0|02|90|ECF01|ZQ011600000000012345|1|7|602|15012026|SP10|2,79|2,79|0,00|0,00|0,00|0,00|0,50|0,00|"
            "0,00|0,00|",
            "|C610|1|103|UN|2,790000|1,000000|0,00|0,00|2,79|000|5102|0,00|0,00|0,50|0,00|0,00|0,00|",
            "|C600|0|0" + kPrinter + "603|15012026|SP10|24,90|2,79|0,00|0,00|0,00|24,90|1,74|0,00|0,00|0,00|",
            "|C610|1|101|UN|24,900000|1,000000|0,00|0,00|24,90|000|5102|24,90|7,00|1,74|0,00|0,00|0,00|",
            "|C610|2|103|UN|2,790000|1,000000|0,00|0,00|2,79|000|5102|0,00|18,00|0,00|0,00|0,00|0,00|"));
}

// A coupon cancelled to give way to an invoice is cancelled here too, and a CST of 10, 30 or 70 is declared as 00, 40
// and 20. A named customer with a CPF gives it, and a day without a daily summary gives both counters 0.
TEST_F(SefII, ReadsTheStateAsBitsAndWritesTheCustomerAndTheCST) {
    CCFDadosCupom coupon = Coupon(801,
                                  {{detergent_, 1_cy, 10_cy, 18_cy, SituacaoTributaria::Tributado, "010"},
                                   {eggs_, 1_cy, 5_cy, 0, SituacaoTributaria::Substituicao, "130"},
                                   {rice_, 1_cy, 5_cy, 0, SituacaoTributaria::NaoTributado, "270"}},
                                  shop_.PaymentForm(demo::kCash));
    coupon.GetDados().cSituacao = SituacaoCupom::NotaFiscalCupomCancelado;
    coupon.GetDados().ulPonteiroCliente = shop_.Customer(demo::kCustomer);

    const fiscal::TaxFile file(NextDayWith(coupon), fiscal::SefII());
    EXPECT_THAT(Texts(file, "C600"),
                ElementsAre("|C600|52998224725|0|02|90|ECF01|ZQ011600000000012345|0|0|801|16012026|"
                            "SP10|20,00|20,00|0,00|0,00|0,00|0,00|1,80|0,00|5,00|5,00|"));
    EXPECT_THAT(Texts(file, "C610"), ElementsAre(HasSubstr("|10,00|000|5102|0,00|0,00|1,80|"),
                                                 HasSubstr("|5,00|140|5102|0,00|0,00|0,00|0,00|0,00|5,00|"),
                                                 HasSubstr("|5,00|220|5102|0,00|0,00|0,00|0,00|5,00|0,00|")));
}

// A rated service that was cancelled on its own is no operation of the document, but its cancellation is declared in
// the service part, with a C615 after every item.
TEST_F(SefII, ACancelledServiceKeepsTheServicePart) {
    CCFDadosCupom coupon = Coupon(801,
                                  {{cheese_, 1_cy, 10_cy, 12_cy, SituacaoTributaria::Tributado},
                                   {delivery_, 1_cy, 8_cy, 5_cy, SituacaoTributaria::Servico, "090", true}},
                                  shop_.PaymentForm(demo::kCash));

    EXPECT_THAT(
        SeparaLinhas(NextDayWith(coupon)),
        ElementsAre(StartsWith("|0000|"),
                    "|C600|0|0|02|00|ECF01|ZQ011600000000012345|0|0|801|16012026|SP10|10,00|0,00|0,00|0,00|"
                    "0,00|10,00|1,20|0,00|0,00|0,00|",
                    "|C605|8,00|0,00|0,00|0,00|0,00|0,00|0,00|", StartsWith("|C610|1|106|"),
                    "|C615|0,00|0,00|0,00|0,00|0|", StartsWith("|C610|2|201|"), "|C615|0,00|5,00|0,00|0,00|0|"));
}

// The exempt, non-taxed and substitution fields of an item line are the ICMS ones, which the document sums from its
// goods alone, so a service's exemption is declared in the service part and leaves them at zero. There only an
// exempt service counts as exempt, in the document and in its item lines alike: one that is non-taxed or under
// substitution is none, though its rate is zero too.
TEST_F(SefII, DeclaresAServicesExemptionOnlyInTheServicePart) {
    CCFDadosCupom coupon = Coupon(801,
                                  {{cheese_, 1_cy, 10_cy, 12_cy, SituacaoTributaria::Tributado},
                                   {delivery_, 1_cy, 10_cy, 5_cy, SituacaoTributaria::Servico, "090"},
                                   {delivery_, 1_cy, 8_cy, 0, SituacaoTributaria::Servico, "090"},
                                   {delivery_, 1_cy, 6_cy, 0, SituacaoTributaria::Servico, "090"},
                                   {delivery_, 1_cy, 4_cy, 0, SituacaoTributaria::Servico, "090"}},
                                  shop_.PaymentForm(demo::kCash));
    for (const auto& [item, situation] :
         {std::pair(2, SituacaoTributaria::Isento), std::pair(3, SituacaoTributaria::NaoTributado),
          std::pair(4, SituacaoTributaria::Substituicao)})
        coupon.GetPtrListaItem()->GetAt(item).GetDados().cSituacaoTributaria = situation;

    const fiscal::TaxFile file(NextDayWith(coupon), fiscal::SefII());
    EXPECT_THAT(Texts(file, "C600"),
                ElementsAre(EndsWith("|SP10|38,00|0,00|0,00|0,00|10,00|10,00|1,20|0,00|0,00|0,00|")));
    EXPECT_THAT(Texts(file, "C605"), ElementsAre("|C605|0,00|0,00|0,00|10,00|0,50|8,00|0,00|"));
    EXPECT_THAT(Texts(file, "C610"), ElementsAre(EndsWith("|10,00|000|5102|10,00|12,00|1,20|0,00|0,00|0,00|"),
                                                 EndsWith("|10,00|090|5102|0,00|0,00|0,00|0,00|0,00|0,00|"),
                                                 EndsWith("|8,00|090|5102|0,00|0,00|0,00|0,00|0,00|0,00|"),
                                                 EndsWith("|6,00|090|5102|0,00|0,00|0,00|0,00|0,00|0,00|"),
                                                 EndsWith("|4,00|090|5102|0,00|0,00|0,00|0,00|0,00|0,00|")));
    EXPECT_THAT(Texts(file, "C615"), ElementsAre("|C615|0,00|0,00|0,00|0,00|0|", "|C615|10,00|5,00|0,50|0,00|0|",
                                                 "|C615|0,00|0,00|0,00|8,00|0|", "|C615|0,00|0,00|0,00|0,00|0|",
                                                 "|C615|0,00|0,00|0,00|0,00|0|"));
}

// A consumer note's goods value and ICMS leave out an item cancelled on its own, as its item line does, where the
// item would still count as sold. Cancelled as a whole, the note keeps its computed ICMS, without base or rate.
TEST_F(SefII, AConsumerNoteLeavesOutItsCancelledItems) {
    CCFDadosCupom note = Coupon(702,
                                {{coffee_, 1_cy, 18.5_cy, 12_cy, SituacaoTributaria::Tributado},
                                 {cheese_, 1_cy, 10_cy, 12_cy, SituacaoTributaria::Tributado, "000", true},
                                 {rice_, 1_cy, 10.01_cy, 17.5_cy, SituacaoTributaria::Tributado}},
                                shop_.PaymentForm(demo::kCash));
    note.GetDados().cTipoOrigem = OrigemVenda::TelaRVM;
    CCFDadosCupom cancelled = note;
    cancelled.GetDados().ulNumeroCOO = 703;
    cancelled.GetDados().cSituacao = SituacaoCupom::Cancelado;
    cancelled.GetDados().ulDataMovimentacao = cancelled.GetDados().ulDataEmissao = kDay + 1;
    Store(cancelled);

    const fiscal::TaxFile file(NextDayWith(note), fiscal::SefII());
    EXPECT_THAT(Texts(file, "C550"),
                ElementsAre("|C550|0|0|02|90|U||703|16012026|SP10|28,51|0,00|0,00|28,51|0,00|3,97||",
                            "|C550|0|0|02|00|U||702|16012026|SP10|28,51|0,00|0,00|28,51|28,51|3,97||"));
    EXPECT_THAT(
        Texts(file, "C560"),
        ElementsAre(EndsWith("|18,50|000|5102|0,00|0,00|2,22|"), EndsWith("|10,00|000|5102|0,00|0,00|0,00|"),
                    EndsWith("|10,01|000|5102|0,00|0,00|1,75|"), EndsWith("|18,50|000|5102|18,50|12,00|2,22|"),
                    EndsWith("|10,00|000|5102|0,00|12,00|0,00|"), EndsWith("|10,01|000|5102|10,01|17,50|1,75|")));
}

// A document declares the ICMS that its item lines add up to, each line's cut to the cent: two goods of 0,99 at 17 %
// have 0,1683 each, so a note or a printer's coupon has 0,32 and not the 0,33 of its four-decimal sum.
TEST_F(SefII, ADocumentDeclaresTheICMSOfItsItemLines) {
    CCFDadosCupom coupon = Coupon(704,
                                  {{rice_, 1_cy, 0.99_cy, 17_cy, SituacaoTributaria::Tributado},
                                   {coffee_, 1_cy, 0.99_cy, 17_cy, SituacaoTributaria::Tributado}},
                                  shop_.PaymentForm(demo::kCash));
    CCFDadosCupom note = coupon;
    note.GetDados().ulNumeroCOO = 705;
    note.GetDados().cTipoOrigem = OrigemVenda::TelaRVM;
    note.GetDados().ulDataMovimentacao = note.GetDados().ulDataEmissao = kDay + 1;
    Store(note);
    const fiscal::TaxFile file(NextDayWith(coupon), fiscal::SefII());
    EXPECT_THAT(Texts(file, "C550"), ElementsAre(EndsWith("|1,98|1,98|0,32||")));
    EXPECT_THAT(Texts(file, "C560"), Each(EndsWith("|0,99|17,00|0,16|")));
    EXPECT_THAT(Texts(file, "C600"), ElementsAre(EndsWith("|1,98|0,32|0,00|0,00|0,00|")));
    EXPECT_THAT(Texts(file, "C610"), Each(EndsWith("|0,99|17,00|0,16|0,00|0,00|0,00|")));
}

// The service part declares the ISS that its item lines add up to, each cut to the cent as its line shows it.
TEST_F(SefII, TheServicePartDeclaresTheISSOfItsItemLines) {
    const CCFDadosCupom coupon = Coupon(802,
                                        {{cheese_, 1_cy, 10_cy, 12_cy, SituacaoTributaria::Tributado},
                                         {delivery_, 1_cy, 0.99_cy, 5_cy, SituacaoTributaria::Servico, "090"},
                                         {delivery_, 1_cy, 0.99_cy, 5_cy, SituacaoTributaria::Servico, "090"}},
                                        shop_.PaymentForm(demo::kCash));
    const fiscal::TaxFile file(NextDayWith(coupon), fiscal::SefII());
    EXPECT_THAT(Texts(file, "C605"), ElementsAre("|C605|0,00|0,00|0,00|1,98|0,08|0,00|0,00|"));
    EXPECT_THAT(Texts(file, "C615"), ElementsAre("|C615|0,00|0,00|0,00|0,00|0|", "|C615|0,99|5,00|0,04|0,00|0|",
                                                 "|C615|0,99|5,00|0,04|0,00|0|"));
}

// A document's ICMS is that of its taxed goods; its item lines declare the same, so that they add up to it, and a
// service that is marked as taxed has neither an ICMS base nor a value in its line.
TEST_F(SefII, ADocumentAndItsItemLinesDeclareTheICMSOfTheTaxedGoodsAlone) {
    CCFDadosCupom sale = Coupon(704,
                                {{cheese_, 1_cy, 10.01_cy, 17.5_cy, SituacaoTributaria::Tributado},
                                 {delivery_, 1_cy, 8_cy, 5_cy, SituacaoTributaria::Servico, "000"},
                                 {rice_, 1_cy, 6_cy, 12_cy, SituacaoTributaria::Substituicao, "060"}},
                                shop_.PaymentForm(demo::kCash));
    sale.GetPtrListaItem()->GetAt(1).GetDados().cSituacaoTributaria = SituacaoTributaria::Tributado;
    CCFDadosCupom note = sale;
    note.GetDados().cTipoOrigem = OrigemVenda::TelaCupom;

    const fiscal::TaxFile notes(NextDayWith(note), fiscal::SefII());
    EXPECT_THAT(Texts(notes, "C550"), ElementsAre(EndsWith("|SP10|24,01|0,00|0,00|16,01|10,01|1,75||")));
    EXPECT_THAT(Texts(notes, "C560"),
                ElementsAre(EndsWith("|10,01|000|5102|10,01|17,50|1,75|"), EndsWith("|8,00|000|5102|0,00|0,00|0,00|"),
                            EndsWith("|6,00|060|5102|0,00|12,00|0,00|")));

    sale.GetDados().ulNumeroCOO = 705;
    const fiscal::TaxFile coupons(NextDayWith(sale), fiscal::SefII());
    EXPECT_THAT(Texts(coupons, "C610"), Contains(HasSubstr("|8,00|000|5102|0,00|0,00|0,00|")));
}

// A stand-alone invoice has no COO and never went through a printer: neither block declares it.
TEST_F(SefII, LeavesOutTheStandAloneInvoices) {
    CCFDadosCupom invoice =
        Coupon(0, {{cheese_, 1_cy, 10_cy, 12_cy, SituacaoTributaria::Tributado}}, shop_.PaymentForm(demo::kCash));
    invoice.SetTipoOrigem(OrigemVenda::NotaAvulsa);
    Store(invoice);  // issued now, on the day the clock shows
    EXPECT_THAT(SeparaLinhas(Generate(Day(20260203, 20260203))), ElementsAre(StartsWith("|0000|")));
}

TEST_F(SefII, AnEmptyPeriodHasOnlyItsOpening) {
    EXPECT_THAT(SeparaLinhas(Generate(Day(20251201, 20251231))), ElementsAre(StartsWith("|0000|LFPD|01122025|")));
}

// A branch that can't be read, no branch at all (position 0 would be every branch's documents under an empty opening),
// and a disk that is full: false, and the earlier file as it was.
TEST_F(SefII, AFailedReadOrWriteLeavesTheEarlierFile) {
    const std::string earlier = Generate(Day());
    for (const uint32_t branch : {999u, 0u}) {
        auto generator = Start<CCFGeradorArquivoSEFIIPE>();
        REG_CF_FILTRO_SEF nowhere = Day();
        nowhere.ulPonteiroFilial = branch;
        EXPECT_FALSE(generator.GerarArquivo(nowhere)) << branch;
        EXPECT_EQ(Read(generator.GetNomeArquivo()), earlier) << branch;
    }
    EXPECT_EQ(LastMessage(), Msg::FilialNaoInformada);
    CCFDadosCupom late =
        Coupon(604, {{cheese_, 1_cy, 1_cy, 12_cy, SituacaoTributaria::Tributado}}, shop_.PaymentForm(demo::kCash));
    Store(late);
    FailingWrites writes("Arquivos-Eletronicos");
    writes.FailWrite(1, {.lasting = true});
    auto generator = Start<CCFGeradorArquivoSEFIIPE>();
    EXPECT_FALSE(generator.GerarArquivo(Day()));
    writes.Heal();
    EXPECT_EQ(Read(generator.GetNomeArquivo()), earlier);
}

}  // namespace
