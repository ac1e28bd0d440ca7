/*
 * Runs the fiscal and non-fiscal printer facades against a simulated printer, and checks the
 * settings, paths, error numbers and formats beside them. In the fixture tests Connect picks a
 * model, Change edits the simulated printer's state, Inject sets the answer of one named library
 * call, and Inspect reads back what the printer holds. CodeOf turns a facade's result into the
 * number that callers see, so a test can tell one failure from another. The plain tests need no
 * connected printer and work on static functions and values.
 */
#include "base/settings/ArquivoIni.h"
#include "printer/CFConexaoImpNaoFiscal.h"
#include "printer/ErroImpressora.h"
#include "printer/FormatoImpressora.h"
#include "tests/printer/PrinterFixture.h"

using sim::ecf::Change;
using sim::ecf::Inject;
using sim::ecf::Inspect;
using testing::ElementsAre;

namespace {

using Fiscal = CCFConexaoImpressora;
using NonFiscal = CCFConexaoImpNaoFiscal;

TEST_F(PrinterFixture, WithoutAKnownMakerThereIsNoDriver) {
    EXPECT_EQ(Fiscal::GetRegistryFabricante(), Maker::Configurado);
    EXPECT_EQ(CodeOf(printer_.InstanciarImpressora(Maker::Configurado)), 21u);
    EXPECT_EQ(CodeOf(printer_.InstanciarImpressora(Maker::Bematech)), 21u) << "its firmware generation is not set";

    // Asking for maker 7 fails and leaves no driver behind, even with an Elgin connected: the
    // coupon, the opening of the day and the counter must all return false, as one true result
    // would end the || chain and fail the test.
    Connect(Model::Elgin);
    EXPECT_EQ(CodeOf(printer_.InstanciarImpressora(Maker{7})), 21u);
    uint32_t number = 0;
    EXPECT_FALSE(printer_.AbrirCupom({}) || printer_.AberturaDoDia(0, "") || printer_.NumeroCupomFiscal(number));

    Inject({.function = "Elgin_AbrePortaSerial", .code = -5});
    EXPECT_EQ(CodeOf(printer_.InstanciarImpressora(Maker::Elgin)), 55u);
}

TEST_F(PrinterFixture, OpeningTheDayNamesTheMissingReportsInTheFreeSlots) {
    Connect(Model::Bematech);
    // Slot 2 is empty and takes the first missing name; the other six go after slot 4, giving ten.
    // "promissória" is kept as it stands and gets no second entry.
    Change([](State& state) { state.reports = {"Geral", "", "promissória", "Outro"}; });
    ASSERT_TRUE(printer_.AberturaDoDia(0, "Dinheiro"));
    EXPECT_THAT(Inspect().reports, ElementsAre("Geral", "DAV EMITIDOS", "promissória", "Outro", "MEIOS DE PAGTO",
                                               "IDENT. PAF-ECF", "PARAM. CONFIG.", "DAV", "DAV-OS", "TEF"));
    EXPECT_THAT(Inspect().application, testing::ContainsRegex(". V.+ - ."));

    // With 28 slots taken only one more name is added, though several are missing, and the opening
    // of the day still succeeds.
    Change([](State& state) { state.reports.assign(28, "Outro"); });
    ASSERT_TRUE(printer_.AberturaDoDia(0, "Dinheiro"));
    EXPECT_EQ(Inspect().reports.size(), 29u);
}

TEST_F(PrinterFixture, TheLastReductionsOwnDateStandsInForAMissingMovementDate) {
    Connect(Model::Bematech);
    ASSERT_TRUE(printer_.FechamentoDoDia());
    // Six zeros are no date, so the result falls back on the moment of the reduction itself. The
    // time is a plain HHMMSS number: 90000 is 09:00:00.
    Inject({.function = "Bematech_FI_DataMovimentoUltimaReducaoMFD", .reply = "000000"});
    CCFDataEx date;
    EXPECT_TRUE(printer_.DataMovimentoUltimaRDZ(date));
    EXPECT_EQ(date, CCFDataEx(20260310, 90000));
}

TEST_F(PrinterFixture, ACounterReadAsTextIsTheNumberThePrinterSent) {
    Connect(Model::Bematech);
    uint32_t number = 7;
    Inject({.function = "Bematech_FI_NumeroCupom", .reply = "001234"});
    EXPECT_TRUE(printer_.NumeroOrdemOperacao(number));
    EXPECT_EQ(number, 1234u);

    // These all begin with a digit, so a parser that stops at the first bad character would return
    // 12, 1 or 0 as if it were the counter. Starting from 7 shows that a failed read also clears
    // the output to 0.
    for (const char* damaged : {"12A4", "1 234", "0x12"}) {
        Inject({.function = "Bematech_FI_ContadorCupomFiscalMFD", .reply = damaged});
        number = 7;
        EXPECT_EQ(CodeOf(printer_.NumeroCupomFiscal(number)), 58u) << damaged;
        EXPECT_EQ(number, 0u) << damaged;
    }
}

TEST_F(PrinterFixture, DaylightSavingTimeThatDidNotChangeIsAFailureWithAReason) {
    Connect(Model::Bematech);
    // The call answers 1 while the printer's summer time stays off; the caller must get 60, not
    // success.
    Inject({.function = "Bematech_FI_ProgramaHorarioVerao", .code = 1});
    EXPECT_EQ(CodeOf(printer_.ProgramaHorarioVerao(true)), 60u);
    EXPECT_FALSE(Inspect().summerTime);
}

TEST(PrinterSettings, FingerprintsAreSignedChecksums) {
    EXPECT_FALSE(Fiscal::ExisteRegistryPAF_NumeroSerie() || Fiscal::ComparaRegistryPAF_NumeroSerie("BE102"));
    ASSERT_TRUE(Fiscal::SetRegistyPAF_NumeroSerie("BE102") && Fiscal::SetRegistryPAF_GT(1234.56_cy));
    // The checksum is stored as signed 32-bit decimal text, so this one, 3166784498 unsigned, is
    // negative. The total is hashed as formatted text, so another format would no longer match
    // values already stored.
    EXPECT_EQ(GetValorIni(IndiceIni::NumeroSeriePAF), "-1128182798");
    EXPECT_EQ(GetValorIni(IndiceIni::GT), "1514402447");  // of "1.234,56"
    EXPECT_TRUE(Fiscal::ExisteRegistryPAF_NumeroSerie() && Fiscal::ComparaRegistryPAF_NumeroSerie("BE102"));
    EXPECT_TRUE(Fiscal::ComparaRegistryPAF_GT(1234.56_cy));
    EXPECT_FALSE(Fiscal::ComparaRegistryPAF_GT(1234.57_cy) || Fiscal::ComparaRegistryPAF_NumeroSerie("outra"));
}

TEST(PrinterPaths, NameTheFilesAfterThePrinterAndItsClock) {
    CCFControlePathECF paths("/dados");
    paths.m_numeroSerie = "BE1";
    paths.m_dataHora = CCFDataEx(20260310, 93005);
    std::vector<std::string> names;
    // The position in the list is the numeric value of the file kind, so reordering the enum
    // breaks this test. Kind 7 yields the folder alone, and 93005 is padded to 093005.
    for (int kind = 0; kind <= 7; ++kind)
        names.push_back(paths.GetPath(CCFControlePathECF::ETipoArquivo{kind}));
    EXPECT_THAT(names, ElementsAre("/dados/TDMBE1_20260310_093005.TXT", "/dados/BE1_20260310_093005.MF",
                                   "/dados/MFBE1_20260310_093005.TXT", "/dados/EMFBE1_20260310_093005.TXT",
                                   "/dados/BE1_20260310_093005.MFD", "/dados/MFDBE1_20260310_093005.TXT",
                                   "/dados/EMFDBE1_20260310_093005.TXT", "/dados"));
    // A separator or ".." in the serial number could lead the name out of the folder, so the path
    // comes back empty.
    for (const char* serial : {"a/b", "a\\b", ".."}) {
        paths.m_numeroSerie = serial;
        EXPECT_EQ(paths.GetPath(CCFControlePathECF::ETipoArquivo::MFBinario), "");
    }
}

TEST(PrinterErrors, EveryIndexHasTheCodeThatCrossesTheLibrary) {
    // By index: none, unknown, library, function, 4 to 21 in order, the guards, then the makers' own.
    std::vector<NumeroMensagem> codes = {0, 99, 50, 51};
    // Indexes 4 to 21 map to 52 to 69, for example 9 to 57; the seven guards follow at 22 to 28.
    for (NumeroMensagem code = 52; code <= 69; ++code)
        codes.push_back(code);
    for (NumeroMensagem code = 79; code <= 85; ++code)
        codes.push_back(code);
    // These start at index 29. The run is not continuous: 772 and 773 sit at 32 and 33, between 72
    // and 73. Indexes 40 and 41 give 99, the same as unknown.
    codes.insert(codes.end(), {70, 71, 72, 772, 773, 73, 74, 75, 76, 77, 78, 99, 99});
    for (size_t index = 0; index < codes.size(); ++index)
        EXPECT_EQ(CodigoExportado(static_cast<ErroImpressora>(index)), codes[index]) << index;
    EXPECT_EQ(CodigoExportado(static_cast<ErroImpressora>(-1)), 99u);
}

TEST(PrinterFormats, TaxCodesAndImpliedDecimals) {
    using namespace FormatoImpressora;
    // Two decimals are implied, so 7% becomes 0700 behind its letter. An exempt kind ignores the
    // rate, and an unknown letter gives a neutral text instead of an error.
    EXPECT_EQ(FormataAliquota("01", 'T', 7_cy, true), "T0700");
    EXPECT_EQ(FormataAliquota("01", 'F', 7_cy, true), "FF");
    EXPECT_EQ(FormataAliquota("01", '?', 7_cy, false), "0000");
    EXPECT_EQ(FormataAliquotaCV0909("01", 'I', 'S'), "IS1");
    EXPECT_EQ(FormataAliquotaCV0909("01", '?', 'P'), "");
    // The third decimal is dropped, not rounded: rounding would give -1234,57.
    EXPECT_EQ(FormataValor(-1234.569_cy), "-1234,56");
    EXPECT_EQ(ConverteTextoDecimaisParaCY("5"), 0.05_cy);
    EXPECT_EQ(ConverteTextoDecimaisParaCY("-5"), -0.05_cy);
    EXPECT_EQ(ConverteTextoDecimaisParaCY("-123"), -1.23_cy);
}

TEST_F(PrinterFixture, TheNonFiscalPrinterPrintsOnceItsPortIsOpen) {
    sim::ecf::InstallReceiptPrinter();
    NonFiscal printer;
    EXPECT_FALSE(printer.Le_Status() || printer.Inicializa(NonFiscal::eFabricante{4}) || printer.EstaInicializada());
    // The second call succeeds but changes nothing: the first family stays in place.
    ASSERT_TRUE(printer.Inicializa(NonFiscal::eFabricante::Familia2) &&
                printer.Inicializa(NonFiscal::eFabricante::Familia3));
    EXPECT_EQ(printer.GetFabricante(), NonFiscal::eFabricante::Familia2);
    EXPECT_FALSE(printer.BematechTX("cedo demais"));

    WatchCalls();
    EXPECT_FALSE(printer.IniciaPorta(""));
    // An answer of 0 from this function still counts as success, unlike the empty port name above,
    // which fails.
    Inject({.function = "ConfiguraTaxaSerial", .code = 0});
    EXPECT_TRUE(printer.IniciaPorta("USB") && printer.ConfiguraTaxaSerial(9600) && printer.IO_Control(2, true) &&
                printer.FormataTX("Pré-venda\r\n", 1, 2, 3, 4, 5) && printer.ImprimeCodigoBarrasEAN13("789"));
    EXPECT_THAT(
        sim::ecf::TakeCalls(),
        ElementsAre("IniciaPorta()", "FechaPorta()", "IniciaPorta(USB)", "ConfiguraTaxaSerial(#9600)",
                    "IoControl(#2|#1)", "FormataTX(Pré-venda\r\n|#1|#2|#3|#4|#5)", "ImprimeCodigoBarrasEAN13(789)"));
    EXPECT_EQ(sim::ecf::ReceiptTape(), "Pré-venda\n[EAN13 789]\n");
}

TEST(NonFiscalPrinter, KeepsItsSettingsAndFailsWithoutItsLibrary) {
    ASSERT_TRUE(NonFiscal::SetRegistryModeloPorta("MP-4200 TH", "USB", /*imprimeAoGravar=*/true, /*utiliza=*/false));
    std::string model, port;
    NonFiscal::GetRegistryModeloPorta(&model, &port);
    EXPECT_EQ(model + "@" + port, "MP-4200 TH@USB");
    EXPECT_TRUE(NonFiscal::GetRegistryImprimeAoGravar() && !NonFiscal::GetRegistryUsaImpNaoFiscal());
    // Only a stored yes switches the printer on; a 2 is read as no.
    SetValorIni(IndiceIni::ImpressoraNaoFiscalUtiliza, "2");
    EXPECT_FALSE(NonFiscal::GetRegistryUsaImpNaoFiscal());

    NonFiscal printer;
    // Choosing a family succeeds without the library, so it proves nothing about printing; the
    // failure shows when the port is opened.
    EXPECT_TRUE(printer.Inicializa(NonFiscal::eFabricante::Familia1) && printer.VerificaOnLine());
    EXPECT_FALSE(printer.IniciaPorta("USB") || printer.ConfiguraTaxaSerial(9600));
}

}  // namespace
