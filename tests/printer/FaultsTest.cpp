/*
 * Drives the fiscal facade through failures: lost libraries, printer faults, refused operations,
 * values too large for their field and damaged replies. The EveryDriver tests run once per driver,
 * and GetParam supplies what differs between drivers, such as the library name, the function
 * prefix and the code for a refusal. A test usually sets up the simulated printer with Change or
 * Inject, calls the facade, then checks both the error number and what the printer recorded.
 * Reports and Checks select the expected result where drivers differ in what they report or
 * validate.
 */
#include <algorithm>
#include <map>

#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "platform/FileSystem.h"
#include "tests/printer/PrinterFixture.h"
#include "tests/support/BuildPaths.h"

using sim::ecf::Change;
using sim::ecf::Faults;
using sim::ecf::Inject;
using sim::ecf::Inspect;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

TEST_P(EveryDriver, TellsAMissingLibraryFromAMissingFunction) {
    const std::string library = GetPathInstalacao() + GetParam().library;
    // The driver is released before its file goes, so the next request has to load the library
    // from disk. Without it the request itself gives 50, while a later operation gives 51 because
    // its function cannot be found.
    printer_.LiberarImpressora();
    platform::RemoveFile(library);
    EXPECT_EQ(CodeOf(printer_.InstanciarImpressora(Maker::Configurado)), 50u);
    EXPECT_EQ(CodeOf(printer_.LeituraX()), 51u);

    // This library loads under the driver's name but lacks the functions called below, so the
    // operations still give 51. IfExists::Fail makes sure the earlier removal really happened.
    platform::CopyFile(BuildPath("lib/sim/mp2032.so"), library, platform::IfExists::Fail);
    printer_.InstanciarImpressora(Maker::Configurado);
    EXPECT_EQ(CodeOf(printer_.LeituraX()), 51u);
    EXPECT_EQ(CodeOf(printer_.UsaRelatorioGerencial("texto", 2)), 51u);
}

TEST_P(EveryDriver, GuardsGiveTheCodeOfTheFault) {
    // The low-paper row has to stay last. It is a warning and not a fault, so that AbrirCupom
    // succeeds, and the checks after the loop need both the open coupon and the warning still set.
    // Drivers that do not report a working memory error on its own give 81 in place of 83.
    const std::pair<bool Faults::*, NumeroMensagem> cases[] = {
        {&Faults::off, 56},
        {&Faults::paperOut, 79},
        {&Faults::clockError, 80},
        {&Faults::mechanismError, 81},
        {&Faults::fiscalMemoryFull, 82},
        {&Faults::workingMemoryError, Reports("cErroMemoriaTrabalho") ? 83 : 81},
        {&Faults::paperLow, 0},
    };
    for (const auto& [fault, code] : cases) {
        Change([&, fault = fault](State& state) {
            // Clearing first leaves exactly one fault active, so the code cannot come from the
            // previous row.
            state.faults = {};
            state.faults.*fault = true;
        });
        EXPECT_EQ(CodeOf(printer_.AbrirCupom({})), code);
    }
    REG_PXPRINT_STATUS_IMPRESSORA status{};
    EXPECT_TRUE(printer_.VerificaEstadoImpressora(&status) && status.cPoucoPapel && status.cCupomFiscalAberto);
    EXPECT_EQ(CodeOf(printer_.AbrirCupom({})), 84u);

    const REG_PXPRINT_CUPOM_FISCAL_ITEM item = Item(1_cy, 1_cy, "F");
    // Full fiscal memory blocks opening a coupon, as the table shows, but must not hide one that
    // is already open.
    Change([](State& state) { state.faults = {.fiscalMemoryFull = true}; });
    EXPECT_TRUE(printer_.ExisteCupomFiscalAberto());
    Change([](State& state) { state.faults = {.paperOut = true}; });
    EXPECT_EQ(CodeOf(printer_.VenderItem(item)), 79u);
    EXPECT_EQ(CodeOf(printer_.AbrirRelatorioGerencial(2)), 79u);
    EXPECT_EQ(CodeOf(printer_.UsaComprovanteNaoFiscalVinculadoTEF("texto")), 79u);

    Change([](State& state) { state.faults = {}; });
    // Cancelling removes the open coupon, so the same sale that gave 79 for lack of paper now
    // gives 85 for lack of a coupon.
    EXPECT_TRUE(printer_.CancelarCupom({}));
    EXPECT_EQ(CodeOf(printer_.VenderItem(item)), 85u);
}

TEST_P(EveryDriver, AFailedStatusCallIsNotAHealthyPrinter) {
    // A zeroed status looks like a printer without faults, so a failure swallowed in any of these
    // calls would pass for good health. Each call is tried twice: with the power lost before it,
    // and with an error returned by the library.
    for (const std::string& call : GetParam().statusCalls) {
        Inject({.function = GetParam().prefix + call, .powerLostBefore = true});
        REG_PXPRINT_STATUS_IMPRESSORA status{};
        EXPECT_NE(CodeOf(printer_.VerificaEstadoImpressora(&status)), 0u) << call;
        // Restores the power, so that the second failure can come only from the returned code.
        Change([](State& state) { state.faults = {}; });

        Inject({.function = GetParam().prefix + call, .code = -12345});
        EXPECT_NE(CodeOf(printer_.VerificaEstadoImpressora(&status)), 0u) << call;
    }
}

TEST_P(EveryDriver, ThePrinterRefusesWhatIsNotAllowed) {
    REG_PXPRINT_CUPOM_FISCAL_ITEM unprogrammed = Item(1_cy, 10_cy, "T18");
    // The item is built as a valid T18 and then pointed at rate code 09 and 9%, which the printer
    // has not programmed. Only the rate can be the reason for 65.
    GravaCampo(unprogrammed.szCodigoAliquota, "09");
    unprogrammed.vAliquota = 9_cy;
    EXPECT_EQ(CodeOf(printer_.CancelarCupom({})), GetParam().refused);
    ASSERT_TRUE(printer_.AbrirCupom({}));
    EXPECT_EQ(CodeOf(printer_.VenderItem(unprogrammed)), 65u);
    ASSERT_TRUE(printer_.VenderItem(Item(1_cy, 10_cy, "T18")));
    EXPECT_EQ(CodeOf(printer_.FechamentoDoDia()), GetParam().refused);
    // The unknown form comes first and the 10.00 in cash would cover the whole coupon. A facade
    // that carried on after the refusal would close it, so the paid amount must stay 0.
    EXPECT_EQ(CodeOf(printer_.FecharCupom({}, {Payment("Fiado", 4_cy), Payment("Dinheiro", 10_cy)}, "")), 63u);
    EXPECT_EQ(Inspect().coupon.Paid(), 0) << "nothing is sent after a refused payment";
    // A payment below the total returns false but stays on the coupon: 4.00 now and 6.00 in the
    // next call make up the 10.00 due.
    EXPECT_FALSE(printer_.FecharCupom({}, {Payment("Dinheiro", 4_cy)}, ""));
    ASSERT_TRUE(printer_.FecharCupom({}, {Payment("Dinheiro", 6_cy)}, ""));

    // At 02:00 on the 11th the sales of the 10th are still unreduced, so no coupon opens until the
    // first closing. The cash withdrawal then starts movement for the 11th, and the second closing
    // ends that day, after which coupons are refused again, for the other reason.
    clock_.Set({2026, 3, 11, 2, 0, 0});
    EXPECT_FALSE(printer_.AbrirCupom({})) << "yesterday's Z is pending";
    ASSERT_TRUE(printer_.FechamentoDoDia());
    ASSERT_TRUE(printer_.EfetuaSangria(1_cy, ""));
    ASSERT_TRUE(printer_.FechamentoDoDia());
    EXPECT_FALSE(printer_.AbrirCupom({})) << "today is closed";
    REG_PXPRINT_STATUS_IMPRESSORA status{};
    EXPECT_TRUE(printer_.FlagsFiscais(status) && status.cReducaoZEfetuada);
}

TEST_P(EveryDriver, ACouponOutlivesAPowerCutAndOtherFacades) {
    // The sums run through the whole test: 10.00 less 1.00 leaves 9.00, paid as 4.00 before the
    // power cut and 5.00 after it.
    const REG_PXPRINT_CUPOM_FISCAL coupon{.vDesconto = 1_cy};
    ASSERT_TRUE(printer_.AbrirCupom(coupon) && printer_.VenderItem(Item(1_cy, 10_cy, "T18")));
    EXPECT_FALSE(printer_.FecharCupom(coupon, {Payment("Dinheiro", 4_cy)}, ""));
    Change([](State& state) { state.faults.off = true; });
    EXPECT_EQ(CodeOf(printer_.FecharCupom(coupon, {Payment("Cheque", 5_cy)}, "")), 56u);
    printer_.LiberarImpressora();
    Change([](State& state) { state.faults.off = false; });

    ASSERT_TRUE(printer_.InstanciarImpressora(Maker::Configurado));
    // This second facade is a temporary, destroyed at the end of the statement. Its end must not
    // close the connection that printer_ goes on using.
    EXPECT_TRUE(CCFConexaoImpressora().InstanciarImpressora(Maker::Configurado));
    CURRENCY paid = 0;
    EXPECT_TRUE(printer_.ExisteCupomFiscalAberto() && printer_.GetValorPagoCupomAberto(paid));
    // A driver that cannot report the paid amount succeeds with 0, so 0 here does not mean that
    // the 4.00 was lost; the 5.00 cheque below still completes the coupon.
    EXPECT_EQ(paid, Reports("GetValorPagoCupomAberto") ? 4_cy : 0);
    EXPECT_TRUE(printer_.FecharCupom(coupon, {Payment("Cheque", 5_cy)}, ""));
    // FecharCupom was called three times with the same discount. The day must show 100 cents, not
    // 200 or 300.
    EXPECT_EQ(Inspect().day.discounts.goods, 100) << "totalling again gives no second discount";
}

TEST_P(EveryDriver, ANumberThatDoesNotFitIsNotCutIntoAnother) {
    ASSERT_TRUE(printer_.AbrirCupom({}));
    // With 123 items in place, item 1234 cut to three digits would be 123, a real item. The total
    // of 123.00 afterwards shows that nothing was cancelled or discounted.
    Change([](State& state) { state.coupon.items.assign(123, {.tax = "F1", .gross = 100}); });
    EXPECT_EQ(CodeOf(printer_.CancelarItem(1234)), 57u);
    if (!GetParam().unsupported.contains("AcrescimoDescontoItem")) {
        EXPECT_EQ(CodeOf(printer_.AcrescimoDescontoItem({1234, 0.5_cy, false})), 57u);
    }
    EXPECT_EQ(Inspect().coupon.Total(), 123'00);

    ASSERT_TRUE(printer_.FecharCupom({}, {Payment("Cartao", 123_cy)}, ""));
    // The same trap for the coupon number: 1234567 cut to six digits is 123456, exactly the number
    // set here, so the receipt would attach to the wrong request without any error.
    Change([](State& state) { state.coupon.coo = 123456; });
    if (Checks("ulCOO")) {
        EXPECT_EQ(CodeOf(printer_.AbrirComprovanteNaoFiscalVinculado(Receipt("Cartao", 123_cy, 1234567), "")), 57u);
    }
    EXPECT_EQ(CodeOf(printer_.ImprimirLMF(1, 12345, TipoIntervalo::Reducao, false)), 57u);
    // Here the numbers fit; it is the interval by COO that this report does not accept.
    EXPECT_EQ(CodeOf(printer_.ImprimirLMF(1, 2, TipoIntervalo::COO, false)), 57u);

    CCFControlePathECF paths = Paths();
    std::string file;
    EXPECT_EQ(CodeOf(printer_.GerarArquivoMFDEspelho(1, 1234567, TipoIntervalo::COO, &paths, &file)), 57u);
    EXPECT_EQ(CodeOf(printer_.GerarArquivoMFDEspelho(1, 2, TipoIntervalo::Reducao, &paths, &file)),
              Checks("TipoIntervalo") ? 57u : 0u);
    paths.m_numeroSerie = "../fora";
    EXPECT_EQ(CodeOf(printer_.GerarArquivoMFDEspelho(1, 2, TipoIntervalo::COO, &paths, &file)),
              Checks("m_numeroSerie") ? 57u : 0u);
}

// Epson's and Sweda's libraries take amounts as bare digits, which have no room for a sign.
TEST_F(PrinterFixture, ANegativeAmountIsNotSentAsItsPositive) {
    for (const Model model : {Model::Epson, Model::Sweda}) {
        Connect(model);
        WatchCalls();
        ASSERT_TRUE(printer_.AbrirCupom({}));
        // Price, quantity and the fourth argument are made negative in turn. With the sign
        // dropped, the first would be sold at +10.00, so the refusal must come before anything
        // reaches the coupon.
        EXPECT_EQ(CodeOf(printer_.VenderItem(Item(1_cy, -10_cy, "T18"))), 57u);
        EXPECT_EQ(CodeOf(printer_.VenderItem(Item(-1_cy, 10_cy, "T18"))), 57u);
        EXPECT_EQ(CodeOf(printer_.VenderItem(Item(1_cy, 10_cy, "T18", -2_cy))), 57u);
        EXPECT_EQ(Inspect().coupon.items.size(), 0u);
        ASSERT_TRUE(printer_.CancelarCupom({}));
        if (model == Model::Epson) {
            EXPECT_EQ(CodeOf(printer_.EfetuaSangria(-5_cy, "")), 57u);
            EXPECT_EQ(CodeOf(printer_.EfetuaSuprimento(-5_cy, "Dinheiro", "")), 57u);
            EXPECT_EQ(Inspect().day.nonFiscal.size(), 0u);
        }
    }
}

TEST_P(EveryDriver, AnUnusedRateSlotShiftsNeitherAmountsNorKinds) {
    // Slot 2 is unused. Amounts kept by slot are 0, 0, 3 and 4, while the rates in use are 18, 12
    // and 5. Pairing them by position after dropping the empty slot from one list only would
    // credit 0 to 12% and 3 to 5%, and the kind of the 5% rate would be read from the wrong slot
    // too.
    Change([](State& state) { state.rates = {{1800, false}, {}, {1200, false}, {500, true}}; });
    ASSERT_TRUE(printer_.AbrirCupom({}) && printer_.VenderItem(Item(1_cy, 3_cy, "T12")) &&
                printer_.VenderItem(Item(1_cy, 4_cy, "S5")) &&
                printer_.FecharCupom({}, {Payment("Dinheiro", 7_cy)}, "") && printer_.FechamentoDoDia());
    REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z z{};
    ASSERT_TRUE(printer_.DadosUltimaReducaoZ(&z));
    EXPECT_THAT(std::span(z.TotalizadorAliquota, z.usQuantidadeAliquotas),
                ElementsAre(FieldsAre(18_cy, 0, 0), FieldsAre(12_cy, 3_cy, 0), FieldsAre(5_cy, 4_cy, 1)));
}

// Amounts come as digits; a reply with anything else is not the printer's value, whatever a driver does with it.
TEST_P(EveryDriver, RefusesAnAmountThatIsNotDigits) {
    const std::vector<std::function<bool(CURRENCY&)>> readings{
        [&](CURRENCY& amount) { return printer_.GrandeTotal(amount); },
        [&](CURRENCY& amount) { return printer_.VendaBruta(amount); },
    };
    for (const auto& reading : readings) {
        // A sound reading comes first, to record which library functions this driver uses and what
        // they answer. Each of those replies is then damaged in turn, so the test needs no list of
        // functions per driver.
        WatchCalls();
        CURRENCY amount = 0;
        ASSERT_TRUE(reading(amount));
        const auto replies = sim::ecf::TakeReplies();
        ASSERT_FALSE(replies.empty());
        for (const auto& [function, reply] : replies) {
            // Which serial number the printer has decides how its amount reads.
            if (function.find("NumeroSerie") != std::string::npos)
                continue;
            // The last two keep the length of the real reply, so a length check alone does not
            // catch them. The final one trades two digits for a minus at either end, and needs a
            // reply of at least two characters.
            for (const std::string& damaged :
                 std::vector<std::string>{"12A45", "1 2", "x" + reply.substr(1), "-" + reply.substr(2) + "-"}) {
                // Assigning the list replaces the previous damage. It repeats nine times because
                // one reading may call the same function more than once.
                Change(
                    [&](State& state) { state.faults.calls = {{.function = function, .times = 9, .reply = damaged}}; });
                amount = 1;
                EXPECT_FALSE(reading(amount)) << function << " " << damaged;
                // No call is made here: passing false makes CodeOf fetch the number left by the
                // reading just above.
                EXPECT_EQ(CodeOf(false), 58u) << function << " " << damaged;
                EXPECT_EQ(amount, 0) << function << " " << damaged;
            }
        }
        // The next reading starts with a sound pass, which leftover damage would spoil.
        Change([](State& state) { state.faults.calls.clear(); });
    }
}

TEST_P(EveryDriver, SurvivesShortAndGarbledReplies) {
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        while (times-- > 0)
            text += piece;
        return text;
    };
    // Covers empty, too short, only separators, odd bytes, one huge field, far too many fields,
    // and fields of 200 or 1000 characters placed after 10 or 35 normal ones, where a fixed buffer
    // or array would overflow.
    const std::string replies[] = {"",
                                   "7",
                                   ",,,",
                                   "ÿ-,-?, ,\x01",
                                   repeated("9", 4000),
                                   repeated("1,", 2000),
                                   repeated("F,0,1,", 600),
                                   repeated("1,", 10) + repeated(repeated("1", 200) + ",", 4),
                                   repeated("1,", 35) + repeated("1", 1000)};
    // Gives the printer a last reduction to report.
    ASSERT_TRUE(printer_.FechamentoDoDia());
    std::vector<std::string> calls = GetParam().otherReplyCalls;
    calls.push_back(GetParam().lastReductionCall);
    for (const std::string& reply : replies) {
        for (const std::string& call : calls) {
            Change([&](State& state) {
                state.faults.calls = {{.function = GetParam().prefix + call, .times = 1000, .reply = reply}};
            });
            REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z z{};
            printer_.DadosUltimaReducaoZ(&z);
            // Whether the reading succeeds is left open, since a garbled reply may or may not be
            // accepted. What must hold is that the counts stay within these limits, because
            // callers use them to walk the arrays. The readings below only have to return.
            EXPECT_TRUE(z.usQuantidadeAliquotas <= 16 && z.usQuantidadeTotalizadoresNaoFiscais <= 28 &&
                        z.usQuantidadeContadoresNaoFiscais <= 30 && z.usQuantidadeContadoresRelatorio <= 30)
                << call;
            REG_PXPRINT_LISTA_FORMA_PAGAMENTO forms;
            REG_PXPRINT_LISTA_RELATORIO_GERENCIAL reports;
            REG_PXPRINT_LISTA_ALIQUOTAS rates;
            REG_PXPRINT_STATUS_IMPRESSORA status{};
            CCFDataEx date;
            uint8_t letter = 0;
            CURRENCY amount = 0;
            printer_.VerificarFormasPagamentoMFD(&forms);
            printer_.VerificaRelatoriosGerenciais(&reports);
            printer_.VerificaAliquotas(&rates);
            printer_.VerificaEstadoImpressora(&status);
            printer_.DataHoraSoftwareBasico(&date);
            printer_.IndicadorMFAdicional(letter);
            printer_.GrandeTotal(amount);
            printer_.VendaBruta(amount);
        }
    }
}

// The drivers whose last reduction comes as pieces between commas, with a piece that they do not use and the place of
// the CRZ; the others' replies have no commas, or are read by places of their own (tested with their drivers).
struct Places {
    // Both are zero-based positions after splitting at the commas: 2 is the third piece.
    size_t unused, crz;
};
const std::map<std::string, Places> kPlacesOfTheLastReduction{
    {"Bematech", {30, 2}}, {"Elgin", {30, 2}}, {"Sweda", {30, 2}}, {"Daruma", {2, 28}}};

// An empty subclass gives these tests a suite name of their own, so they can be instantiated with
// fewer drivers than EveryDriver.
class DriverOfCommaReplies : public EveryDriver {};

// Keeps the drivers whose name is a key of the map, which lets the test use at() without a missing
// key. A name spelled differently in the map drops that driver from the suite without a failure.
std::vector<Driver> DriversOfCommaReplies() {
    std::vector<Driver> drivers;
    std::ranges::copy_if(Drivers(), std::back_inserter(drivers),
                         [](const Driver& driver) { return kPlacesOfTheLastReduction.contains(driver.name); });
    return drivers;
}

INSTANTIATE_TEST_SUITE_P(Printer, DriverOfCommaReplies, testing::ValuesIn(DriversOfCommaReplies()),
                         testing::PrintToStringParamName());

// Day totals and counters come in replies that hold several of them, and a damaged one must not pass for a number.
// The last reduction's reply is read by the place of each piece. A piece that the driver does not use may come empty;
// skipping it would move every later figure into another's place.
TEST_P(DriverOfCommaReplies, AnEmptyPieceOfTheLastReductionMovesNoFigure) {
    const auto [unused, crz] = kPlacesOfTheLastReduction.at(GetParam().name);
    ASSERT_TRUE(printer_.AbrirCupom({}) && printer_.VenderItem(Item(1_cy, 10_cy, "T18")) &&
                printer_.FecharCupom({}, {Payment("Dinheiro", 20_cy)}, "") && printer_.FechamentoDoDia());

    WatchCalls();
    REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z sound{};
    ASSERT_EQ(CodeOf(printer_.DadosUltimaReducaoZ(&sound)), 0u);
    const std::string function = GetParam().prefix + GetParam().lastReductionCall;
    std::vector<std::string> pieces;
    // Other calls are recorded as well, so only the reply of the reduction function is kept; if it
    // was called more than once, the last reply wins.
    for (const auto& [from, reply] : sim::ecf::TakeReplies()) {
        if (from == function)
            pieces = Separa(reply, ',');
    }
    // Both positions are indexed below, so a shorter reply has to stop the test here.
    ASSERT_GT(pieces.size(), std::max(unused, crz));
    // Figures taken from different places of the reply, so a shift by one piece would show in at
    // least one of them.
    const auto figures = [](const REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z& z) {
        return std::tuple(z.usCRZ, z.usCRO, z.ulCOOReducaoZ, z.ulContadorCupomFiscal, z.vGrandeTotal,
                          z.ulDataMovimento, z.usQuantidadeAliquotas, z.TotalizadorAliquota[0].vValor);
    };

    std::vector<std::string> holed = pieces;
    holed[unused].clear();
    Inject({.function = function, .reply = Junta(holed, ",")});
    REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z read{};
    EXPECT_EQ(CodeOf(printer_.DadosUltimaReducaoZ(&read)), 0u);
    EXPECT_EQ(figures(read), figures(sound));

    // A used piece that came empty, or a reply cut short, is damaged.
    holed = pieces;
    holed[crz].clear();
    // Keeps the pieces up to and including the CRZ: 3 for a place of 2, 29 for a place of 28. The
    // CRZ itself is intact, so the refusal has to come from what is missing after it.
    const std::vector<std::string> cut(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(crz) + 1);
    for (const std::vector<std::string>& damaged : {holed, cut}) {
        Inject({.function = function, .reply = Junta(damaged, ",")});
        EXPECT_EQ(CodeOf(printer_.DadosUltimaReducaoZ(&read)), 58u) << Junta(damaged, ",");
    }
}

// A report is opened by its number, so a slot without a name, empty or blank, must not give the next one its number.
TEST_F(PrinterFixture, AReportWithoutANameKeepsTheNextReportsNumber) {
    for (const auto& [model, function] : {std::pair{Model::Sweda, "ECF_VerificaRelatorioGerencialMFD"},
                                          std::pair{Model::Daruma, "rLerRG_ECF_Daruma"}}) {
        Connect(model);
        // Pieces 2 and 4 have no name and are left out of the list, but the third stays report 3
        // and the fifth stays report 5. Numbering only the names that remain would make them 2 and
        // 3, and open the wrong report.
        Inject({.function = function, .reply = "01Caixa,,03Vendas,                 ,05Trocas"});
        REG_PXPRINT_LISTA_RELATORIO_GERENCIAL reports;
        ASSERT_EQ(CodeOf(printer_.VerificaRelatoriosGerenciais(&reports)), 0u) << function;
        ASSERT_EQ(reports.size(), 3u) << function;
        EXPECT_THAT(reports[1], FieldsAre(3, testing::StrEq("03Vendas"))) << function;
        EXPECT_THAT(reports[2], FieldsAre(5, testing::StrEq("05Trocas"))) << function;
    }
}

TEST_F(PrinterFixture, ADamagedTotalOrCounterInASharedReplyIsRefused) {
    using Reading = std::function<bool(CCFConexaoImpressora&)>;
    // True when the reading worked, or left something other than 0.
    const auto reading = []<class Value>(bool (CCFConexaoImpressora::*read)(Value&)) -> Reading {
        return [read](CCFConexaoImpressora& printer) {
            // Starting at 1 means that a reading which fails without clearing its output counts as
            // a wrong result too.
            Value value = 1;
            return (printer.*read)(value) || value != 0;
        };
    };
    const Reading discounts = reading(&CCFConexaoImpressora::GetDescontos);
    const Reading cancellations = reading(&CCFConexaoImpressora::GetCancelamentos);
    const Reading paid = reading(&CCFConexaoImpressora::GetValorPagoCupomAberto);
    const Reading reductions = reading(&CCFConexaoImpressora::NumeroReducoesZ);
    const Reading reports = reading(&CCFConexaoImpressora::NumeroRelatoriosGerenciais);
    // Eight counters of six characters, with the second and the seventh damaged. The reading of
    // reductions and that of reports must each run into a damaged one.
    const std::string counters = "000001" "0A0002" "000003" "000004" "000005" "000000" "00000x" "000008";
    // Three runs of 17 characters; the letter ends the middle one, while its neighbours are plain
    // zeros.
    const std::string epsonTotals = std::string(17, '0') + "0000000000000150A" + std::string(17, '0');
    const std::tuple<Model, std::string, std::string, Reading> cases[] = {
        {Model::Daruma, "rRetornarInformacaoSeparador_ECF_Daruma", "0000000001 50", discounts},
        {Model::Daruma, "rRetornarInformacaoSeparador_ECF_Daruma", "-00000000150-", cancellations},
        {Model::Epson, "EPSON_Obter_Total_Descontos", epsonTotals, discounts},
        {Model::Epson, "EPSON_Obter_Total_Cancelado", epsonTotals, cancellations},
        {Model::Epson, "EPSON_Obter_Estado_Cupom", "01000001" + std::string(13, '0') + "00000000001x0", paid},
        {Model::Epson, "EPSON_Obter_Contadores", counters, reductions},
        {Model::Epson, "EPSON_Obter_Contadores", counters, reports},
        {Model::Sweda, "ECF_DescontosICMSISS", "000000000001A0", discounts},
        {Model::Sweda, "ECF_CancelamentosICMSISS", "0000000 000150", cancellations},
    };
    // Connecting anew for each row keeps the model and the damaged function matched. The damage is
    // inside the field that is read, by a letter, a space or a minus at both ends, and 58 is
    // expected whichever it is.
    for (const auto& [model, function, reply, read] : cases) {
        Connect(model);
        Inject({.function = function, .reply = reply});
        EXPECT_FALSE(read(printer_)) << function << " " << reply;
        EXPECT_EQ(printer_.GetCodigoUltimoErro(), 58u) << function << " " << reply;
    }
}

}  // namespace
