/*
 * Runs one simulated day of trading through the facade on each driver and compares the results
 * with sums done by hand. The test seeds the simulator, opens the day, sells, cancels, prints a
 * report and reads the counters, then moves the clock past midnight and closes. After that it
 * checks the reduction's record, the exported files and the tape. The helpers share printer_ and
 * its running totals and COOs, so a sale added, dropped or moved shifts the numbers expected
 * further down.
 */
#include "base/text/Texto.h"
#include "platform/FileSystem.h"
#include "tests/printer/PrinterFixture.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StrEq;

// On failure ASSERT_EQ returns from the function it stands in, so a helper that uses this must
// return void, and its caller goes on unless it wraps the call in ASSERT_NO_FATAL_FAILURE.
#define STEP(operation) ASSERT_EQ(CodeOf(printer_.operation), 0u)

namespace {

// The date on which clock_ starts. It stays the movement date even when the reduction comes on 11
// March.
constexpr uint32_t kToday = 20260310;

class FiscalDay : public EveryDriver {
protected:
    // 20,00 - 1,50 at 18 %, 6,26 at 12 %, 30,00 of services and 5,00 exempt, after a cancelled 6,00. The 2,00 off the
    // subtotal falls on them as 0,61, 0,20, 1,03 and 0,16.
    void SellWithDiscountsAndCard() {
        const REG_PXPRINT_CUPOM_FISCAL coupon{
            .vDesconto = 2_cy, .szCpfCnpjCliente = "529.982.247-25", .szNomeCliente = "João"};
        STEP(AbrirCupom(coupon));
        STEP(VenderItem(Item(2_cy, 10_cy, "T18", 1.5_cy)));
        STEP(VenderItem(Item(1.255_cy, 4.99_cy, "T12")));
        STEP(VenderItem(Item(3_cy, 2_cy, "F")));
        STEP(VenderItem(Item(1_cy, 30_cy, "S5")));
        STEP(VenderItem(Item(1_cy, 5_cy, "I")));
        // The cancelled item keeps its number, so the last one is still 5, while the subtotal
        // loses its 6,00: 18,50 + 6,26 + 30,00 + 5,00 = 59,76.
        STEP(CancelarItem(3));
        uint16_t last = 0;
        CURRENCY subtotal = 0;
        STEP(NumeroUltimoItemVendido(last));
        STEP(SubTotal(subtotal));
        EXPECT_EQ(last, 5);
        EXPECT_EQ(subtotal, 59.76_cy);
        // Cut to cents, the shares of the 2,00 are 0,61, 0,20, 1,00 and 0,16; the 0,03 left over
        // goes to the services, the largest amount. Of the 60,00 paid, 57,76 is due and 2,24 is
        // change.
        STEP(FecharCupom(coupon, {Payment("Cartao", 40_cy), Payment("Dinheiro", 20_cy)}, "Volte <b>sempre</b>"));

        uint32_t coo = 0;
        // Read before the receipt opens, while the last COO is still that of the coupon it is tied
        // to. Receipt() sets payment sequence 1, so the card has to come first among the payments
        // above.
        STEP(NumeroOrdemOperacao(coo));
        const REG_PXPRINT_COMPROVANTE_NAO_FISCAL receipt = Receipt("Cartao", 40_cy, coo);
        STEP(AbrirComprovanteNaoFiscalVinculado(receipt, ""));
        STEP(UsaComprovanteNaoFiscalVinculadoTEF("VENDA A CRÉDITO\nAUTORIZAÇÃO 123456\n"));
        STEP(FecharComprovanteNaoFiscalVinculado(receipt, ""));
    }

    // The total is paid exactly, so it must be the item's value cut to cents plus the surcharge,
    // as in 29,99 + 1,00 = 30,99.
    void SellForCash(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item, CURRENCY surcharge, CURRENCY total) {
        STEP(AbrirCupom({}));
        STEP(VenderItem(item));
        STEP(FecharCupom({.vAcrescimo = surcharge}, {Payment("Dinheiro", total)}, ""));
    }

    // Both coupons count in the gross sales and in the coupon counter, and come off again as
    // cancellations: 8,00 under ICMS and 7,00 under ISSQN.
    void CancelOneOpenAndOneClosed() {
        STEP(AbrirCupom({}));
        STEP(VenderItem(Item(1_cy, 8_cy, "T18")));
        STEP(CancelarCupom({}));
        SellForCash(Item(1_cy, 7_cy, "S5"), 0, 7_cy);
        STEP(CancelarCupom({}));
    }

    // Longer than any driver's block, and with lines that straddle the blocks.
    void PrintLongReport() {
        std::string text;
        for (int line = 100; line < 200; ++line)
            text += "linha " + std::to_string(line) + " do relatório\n";
        STEP(AbrirRelatorioGerencial(2));
        STEP(UsaRelatorioGerencial(text, 2));
        STEP(FecharRelatorioGerencial());
        EXPECT_THAT(sim::ecf::Tape(), HasSubstr(text));
    }

    void CheckReadings() {
        CURRENCY grandTotal = 0, gross = 0, discounts = 0, cancellations = 0;
        EXPECT_TRUE(printer_.GrandeTotal(grandTotal) && printer_.VendaBruta(gross) &&
                    printer_.GetDescontos(discounts) && printer_.GetCancelamentos(cancellations));
        // Gross sales are 67,26 + 30,99 + 4,00 + 8,00 + 7,00, with cancelled items and coupons
        // counted in and discounts not taken off. The grand total adds the 1.000,00 seeded.
        EXPECT_EQ(grandTotal, 1117.25_cy);
        EXPECT_EQ(gross, 117.25_cy);
        // Discounts are 1,50 + 2,00 and cancellations 6,00 + 8,00 + 7,00. A driver that doesn't
        // report them must still answer with success, and leave zero.
        EXPECT_EQ(discounts, Reports("GetDescontos") ? 3.5_cy : 0);
        EXPECT_EQ(cancellations, Reports("GetDescontos") ? 21_cy : 0);

        uint32_t n[7] = {};
        EXPECT_TRUE(printer_.NumeroCupomFiscal(n[0]) && printer_.NumeroCuponsCancelados(n[1]) &&
                    printer_.NumeroOperacoesNaoFiscais(n[2]) && printer_.NumeroRelatoriosGerenciais(n[3]) &&
                    printer_.NumeroReducoesZ(n[4]) && printer_.NumeroIntervencoesTecnicas(n[5]) &&
                    printer_.NumeroComprovanteCredito(n[6]));
        // Five coupons take 40 to 45. Two supplies, the card receipt, the report and the
        // withdrawal take 20 to 25. The CRZ is still 30, because the day is open.
        EXPECT_THAT(n, ElementsAre(45, 2, 25, 11, 30, 3, Reports("NumeroComprovanteCredito") ? 1 : 0));

        CCFDataEx movement;
        STEP(DataUltimoMovimento(movement));
        EXPECT_EQ(movement.GetData(), kToday);
    }

    void CheckLastReduction() {
        REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z z{};
        STEP(DadosUltimaReducaoZ(&z));
        // Net of discounts and cancellations: 18,50 - 0,61, 6,26 - 0,20 and, flagged as ISSQN,
        // 30,00 - 1,03.
        EXPECT_THAT(std::span(z.TotalizadorAliquota, z.usQuantidadeAliquotas),
                    ElementsAre(FieldsAre(18_cy, 17.89_cy, 0), FieldsAre(12_cy, 6.06_cy, 0), FieldsAre(7_cy, 0, 0),
                                FieldsAre(25_cy, 0, 0), FieldsAre(5_cy, 28.97_cy, 1)));
        EXPECT_EQ(z.vGrandeTotal, 1117.25_cy);
        EXPECT_EQ(z.vVendaBruta, Reports("vVendaBruta") ? 117.25_cy : 0);
        EXPECT_THAT(std::tie(z.vSubstituicaoICMS, z.vIsentoICMS, z.vNaoTributadoICMS),
                    FieldsAre(4_cy, 4.84_cy, 30.99_cy));
        // ICMS takes 1,50 + 0,61 + 0,20 + 0,16 of the discounts, and the cancelled item and open
        // coupon, 6,00 + 8,00. The other 1,03 and 7,00 are ISSQN.
        EXPECT_THAT(std::tie(z.vDescontoICMS, z.vAcrescimoICMS, z.vCancelamentoICMS), FieldsAre(2.47_cy, 1_cy, 14_cy));
        EXPECT_THAT(std::tie(z.vDescontoISSQN, z.vAcrescimoISSQN, z.vCancelamentoISSQN), FieldsAre(1.03_cy, 0, 7_cy));
        EXPECT_THAT(std::tie(z.usCRZ, z.usCRO, z.ulContadorCupomFiscal, z.ulContadorNaoFiscal,
                             z.ulContadorRelatorioGerencial, z.usCuponsCancelados, z.usComprovantesCredito),
                    FieldsAre(31, 3, 45, 25, 11, 2, 1));
        EXPECT_EQ(z.ulDataMovimento, kToday);
        // Holds while the reduction is the last document, so this check comes before
        // CheckMemoryFiles prints more.
        EXPECT_EQ(z.ulCOOReducaoZ, static_cast<uint32_t>(sim::ecf::Inspect().counters.coo));
        EXPECT_EQ(z.ulCOOInicial, Reports("ulCOOInicial") ? 501u : 0u);
        if (Reports("ulDataReducao")) {
            EXPECT_THAT(std::tie(z.ulDataReducao, z.ulHoraReducao), FieldsAre(20260311, 3005));
        }
        if (Reports("TotalizadorNaoFiscal")) {
            EXPECT_THAT(std::span(z.TotalizadorNaoFiscal, z.usQuantidadeTotalizadoresNaoFiscais),
                        ElementsAre(FieldsAre(80_cy, StrEq("Sangria")), FieldsAre(150_cy, StrEq("Suprimento"))));
        }
        EXPECT_THAT(std::span(z.usContadorTotalizadorNaoFiscal, 2), ElementsAre(1, 2));

        CCFDataEx movement;
        STEP(DataMovimentoUltimaRDZ(movement));
        EXPECT_EQ(movement.GetData(), kToday);
    }

    void CheckMemoryFiles() {
        using enum TipoIntervalo;
        const CCFControlePathECF paths = Paths();
        std::string file;
        // The operation runs as the argument is evaluated, so its file name is already in place
        // when the body reads it. An unsupported operation leaves nothing to read.
        const auto content = [&](const std::string& operation, bool succeeded, testing::Matcher<std::string> expected) {
            if (Ran(operation, succeeded)) {
                EXPECT_THAT(platform::ReadFile(file), expected) << operation;
                platform::RemoveFile(file);
            }
        };
        const auto serial = HasSubstr(paths.m_numeroSerie);
        const auto fiscal = HasSubstr("E12" + paths.m_numeroSerie);
        const auto detail = HasSubstr("E14" + paths.m_numeroSerie);
        CCFConexaoImpressora& p = printer_;
        content("GerarArquivoLMFBinario", p.GerarArquivoLMFBinario(kToday, kToday, Data, false, &paths, &file), serial);
        content("GerarArquivoLMFEspelho", p.GerarArquivoLMFEspelho(kToday, kToday, Data, false, &paths, &file),
                AllOf(HasSubstr("CRZ:0031"), HasSubstr("117,25")));
        content("GerarArquivoLMFEspelho", p.GerarArquivoLMFEspelho(31, 31, Reducao, true, &paths, &file),
                AllOf(Not(HasSubstr("CRZ:0031")), HasSubstr("117,25")));
        content("GerarArquivoLMFCotepe", p.GerarArquivoLMFCotepe(kToday, kToday, Data, false, &paths, &file),
                AllOf(fiscal, Not(detail)));
        content("GerarArquivoMFDBinario", p.GerarArquivoMFDBinario(kToday, kToday, Data, &paths, &file), serial);
        // The opening and the supply take COOs 501 to 503, so 504 is the discounted coupon and 505
        // its card receipt.
        content("GerarArquivoMFDEspelho", p.GerarArquivoMFDEspelho(504, 504, COO, &paths, &file),
                AllOf(HasSubstr("57,76"), Not(HasSubstr("COO:000505"))));
        // The reduction was printed on 11 March, so a range by date that ends on the 10th leaves
        // it out.
        content("GerarArquivoMFDEspelho", p.GerarArquivoMFDEspelho(kToday, kToday, Data, &paths, &file),
                AllOf(HasSubstr("57,76"), Not(HasSubstr("REDUÇÃO Z"))));
        content("GerarArquivoMFDCotepe", p.GerarArquivoMFDCotepe(504, 505, COO, &paths, &file),
                AllOf(detail, Not(fiscal)));
        content("GerarArquivoTDMCotepe", p.GerarArquivoTDMCotepe(kToday, kToday, Data, &paths, &file),
                AllOf(fiscal, detail));
        content("GerarArquivoLMFBinarioTotal", p.GerarArquivoLMFBinarioTotal(&paths, &file), serial);
        content("GerarArquivoMFDBinarioTotal", p.GerarArquivoMFDBinarioTotal(&paths, &file), serial);
        STEP(ImprimirLMF(31, 31, Reducao, false));
        STEP(ImprimirLMF(kToday, kToday, Data, true));
        // The line break keeps the first pattern from matching the simplified heading.
        EXPECT_THAT(sim::ecf::Tape(), AllOf(HasSubstr("MEMÓRIA FISCAL\n"), HasSubstr("MEMÓRIA FISCAL SIMPLIFICADA")));
    }
};

INSTANTIATE_TEST_SUITE_P(Printer, FiscalDay, testing::ValuesIn(Drivers()), testing::PrintToStringParamName());

TEST_P(FiscalDay, AddsUpToTheTotalsWorkedOutByHand) {
    sim::ecf::Change([](State& state) {
        state.counters = {.coo = 500, .ccf = 40, .gnf = 20, .grg = 10, .crz = 30, .cro = 3};
        state.day.firstCoo = 501;
        // In cents. The different starting values here make a mix-up of two counters show.
        state.grandTotal = 1000'00;
        state.truncates = false;  // opening the day must set it
    });
    STEP(AberturaDoDia(100_cy, "Dinheiro"));
    STEP(EfetuaSuprimento(50_cy, "Dinheiro", "troco"));
    ASSERT_NO_FATAL_FAILURE(SellWithDiscountsAndCard());
    ASSERT_NO_FATAL_FAILURE(SellForCash(Item(10.002_cy, 2.999_cy, "N"), 1_cy, 30.99_cy));  // 29,995998, truncated
    ASSERT_NO_FATAL_FAILURE(SellForCash(Item(1_cy, 4_cy, "F"), 0, 4_cy));
    ASSERT_NO_FATAL_FAILURE(CancelOneOpenAndOneClosed());
    PrintLongReport();
    STEP(EfetuaSangria(80_cy, "cofre"));
    STEP(LeituraX());
    CheckReadings();

    // 00:30:05 on the next day, which the record gives as 3005.
    clock_.Set({2026, 3, 11, 0, 30, 5});
    STEP(FechamentoDoDia());
    CheckLastReduction();
    CheckMemoryFiles();

    const std::string tape = sim::ecf::Tape();
    // 8 characters, 36 spaces and 4 more fill the 48 columns exactly.
    EXPECT_THAT(tape, AllOf(HasSubstr("NOME: João"), HasSubstr("TROCO R$" + std::string(36, ' ') + "2,24"),
                            HasSubstr("AUTORIZAÇÃO 123456"), HasSubstr("sempre")));
    EXPECT_THAT(SeparaLinhas(tape), testing::Each(testing::SizeIs(testing::Le(48u))));
}

}  // namespace
