// What every driver reads and programs, and then what only one maker does.
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "platform/FileSystem.h"
#include "tests/printer/PrinterFixture.h"

using sim::ecf::Change;
using sim::ecf::Inject;
using sim::ecf::Inspect;
using sim::ecf::TakeCalls;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::StrEq;

namespace {

// Gives the simulated printer values that differ from one another, then reads each through the
// driver, so that a field taken from the wrong place would show.
TEST_P(EveryDriver, ReadsThePrintersIdentity) {
    Change([](State& state) {
        state.identity.till = 7;
        state.identity.store = 12;
        // The offset shows that the time comes from the printer's clock and not from the
        // computer's: 65 seconds after 09:00:00 is 09:01:05, which is expected below as 90105.
        state.clockOffsetSeconds = 65;
    });
    const sim::ecf::Identity identity = Inspect().identity;
    std::string serial, brand, model, kind, firmware, till, store, code;
    CCFDataEx now, recorded;
    uint8_t mode = 0, additional = 0;
    ASSERT_TRUE(printer_.NumeroSerie(serial) && printer_.MarcaModeloTipoImpressora(brand, model, kind) &&
                printer_.VersaoFirmware(firmware) && printer_.NumeroCaixa(till) && printer_.NumeroLoja(store) &&
                printer_.DataHoraAtualImpressora(now) && printer_.DataHoraSoftwareBasico(&recorded) &&
                printer_.VerificaModoOperacao(&mode) && printer_.IndicadorMFAdicional(additional));
    EXPECT_THAT(std::tie(serial, brand, model, kind, firmware),
                FieldsAre(identity.serial, identity.brand, identity.model, "ECF-IF", identity.firmware));
    // The till and the store are compared as numbers, so zeros in front of them make no
    // difference. A blank means that the printer has no additional memory.
    EXPECT_THAT(std::tuple(std::stoi(till), std::stoi(store), mode, additional), FieldsAre(7, 12, 'T', ' '));
    EXPECT_EQ(now, CCFDataEx(20260310, 90105));
    EXPECT_EQ(recorded, CCFDataEx(20150310, 93000));
    // A driver without this operation must leave the text empty; one that has it gives six
    // characters.
    const bool national = Ran("CodigoNacionalIdentificacaoECF", printer_.CodigoNacionalIdentificacaoECF(code));
    EXPECT_EQ(code.size(), national ? 6u : 0u);

    Change([](State& state) { state.identity.additionalMemory = "A"; });
    EXPECT_TRUE(printer_.IndicadorMFAdicional(additional));
    // A driver that can't tell the letter still succeeds and answers with the blank, as for a
    // printer without additional memory.
    EXPECT_EQ(additional, Reports("IndicadorMFAdicional") ? 'A' : ' ');
    // The letter is not part of the serial number, by which the register and the memory files know the printer.
    EXPECT_TRUE(printer_.NumeroSerie(serial));
    EXPECT_EQ(serial, identity.serial);
}

// Programs a payment form and summer time, makes a supply and then reads the forms back. The
// supply gives the first form an amount, so that an amount put beside the wrong name would show.
TEST_P(EveryDriver, ReadsBackWhatItProgrammed) {
    ASSERT_TRUE(printer_.ProgramaFormaPagamento("Vale Refeição", true));
    // Summer time is switched off again so that it doesn't shift what follows. A driver without
    // the operation skips both checks.
    if (Ran("ProgramaHorarioVerao", printer_.ProgramaHorarioVerao(true))) {
        EXPECT_TRUE(Inspect().summerTime);
        EXPECT_TRUE(printer_.ProgramaHorarioVerao(false));
    }
    ASSERT_TRUE(printer_.EfetuaSuprimento(12.34_cy, "Dinheiro", ""));
    REG_PXPRINT_LISTA_FORMA_PAGAMENTO forms;
    ASSERT_TRUE(printer_.VerificarFormasPagamentoMFD(&forms));
    // The new form is added behind the three that the printer already has, so it is looked for at
    // the back. The supply of 12,34 must appear on the first.
    ASSERT_EQ(forms.size(), 4u);
    EXPECT_THAT(forms.front(), FieldsAre(12.34_cy, 0, 0, StrEq("Dinheiro")));
    EXPECT_THAT(forms.back(), FieldsAre(0, 0, Reports("cVinculado"), StrEq("Vale Refeição")));

    // Both start with the opposite of what is expected, so a call that succeeds without writing
    // its answer fails the check.
    uint8_t before = 1, after = 0;
    EXPECT_TRUE(printer_.VerificaEstadoGaveta(&before) && printer_.AcionaGaveta() &&
                printer_.VerificaEstadoGaveta(&after));
    EXPECT_TRUE(!before && after);
}

// Calls the operations that the other tests for every driver leave out. Little is checked about
// what they do: the point is that each name is found in the maker's library.
TEST_P(EveryDriver, FindsTheFunctionsOfItsLesserOperations) {
    uint16_t kind = 0;
    std::string kindText;
    Ran("Autenticar", printer_.Autenticar(1, "texto"));
    Ran("AcionaGuilhotina", printer_.AcionaGuilhotina());
    Ran("ProgramaCaracterAutenticacao", printer_.ProgramaCaracterAutenticacao("Aÿ"));
    Ran("ImprimeConfiguracoesImpressora", printer_.ImprimeConfiguracoesImpressora());
    Ran("RelatorioTipo60Analitico", printer_.RelatorioTipo60Analitico());
    Ran("RelatorioTipo60Mestre", printer_.RelatorioTipo60Mestre());
    Ran("VerificaTipoImpressora", printer_.VerificaTipoImpressora(kind));
    Ran("VerificaTipoImpressoraSrt", printer_.VerificaTipoImpressoraSrt(kindText));
    Ran("SetNomeAplicativo", printer_.SetNomeAplicativo());
    Ran("RelatorioGerencial", printer_.AbrirRelatorioGerencial(0) && printer_.UsaRelatorioGerencial("sem número", 0) &&
                                  printer_.FecharRelatorioGerencial());
    // This is checked for every driver: the report's text must reach the paper with its accent
    // intact.
    EXPECT_THAT(sim::ecf::Tape(), testing::HasSubstr("sem número"));
}

TEST_F(PrinterFixture, MakersReturnCodesBecomeMessageNumbers) {
    // Each library is made to return the code on the left and the driver must tell the message on
    // the right. The makers share many codes but not their meanings: -1 is 60 for Bematech, 99 for
    // Elgin and 76 for Sweda. Zero is a failure here, 54, and a code that the driver doesn't know,
    // such as 2 or 7, becomes 99. Epson is not in the table because its reason comes from a second
    // question, tested further down.
    const std::tuple<Model, std::string, std::vector<std::pair<int32_t, NumeroMensagem>>> makers[] = {
        {Model::Bematech,
         "Bematech_FI_LeituraX",
         {{0, 54},
          {-1, 60},
          {-2, 57},
          {-3, 65},
          {-4, 61},
          {-5, 55},
          {-6, 56},
          {-7, 67},
          {-8, 62},
          {-24, 63},
          {-25, 66},
          {-27, 59},
          {-30, 99},
          {-33, 70},
          {-34, 71},
          {-35, 72},
          {-36, 64},
          {2, 99}}},
        {Model::Elgin,
         "Elgin_LeituraX",
         {{0, 54},
          {-1, 99},
          {-2, 57},
          {-3, 65},
          {-4, 61},
          {-5, 55},
          {-6, 56},
          {-7, 67},
          {-8, 62},
          {-10, 56},
          {-24, 63},
          {-25, 66},
          {-27, 99},
          {-36, 64},
          {-50, 68}}},
        {Model::Daruma,
         "iLeituraX_ECF_Daruma",
         {{0, 54},
          {-1, 60},
          {-2, 57},
          {-3, 65},
          {-5, 55},
          {-6, 56},
          {-8, 62},
          {-24, 63},
          {-25, 66},
          {-104, 772},
          {-105, 773},
          {7, 99}}},
        {Model::Sweda,
         "ECF_LeituraX",
         {{0, 54},
          {-1, 76},
          {-2, 57},
          {-3, 65},
          {-4, 75},
          {-5, 99},
          {-6, 78},
          {-7, 67},
          {-8, 62},
          {-9, 77},
          {-10, 73},
          {-11, 74},
          {-24, 63},
          {-25, 69},
          {-27, 59},
          {-30, 53},
          {-36, 64}}},
    };
    for (const auto& [model, function, codes] : makers) {
        Connect(model);
        for (const auto& [returned, exported] : codes) {
            // The code is injected afresh for each round, as LeituraX has to meet it exactly once.
            Inject({.function = function, .code = returned});
            EXPECT_EQ(CodeOf(printer_.LeituraX()), exported) << function << " " << returned;
        }
    }
}

// The clock is simulated, so the waits are added up and not spent.
TEST_F(PrinterFixture, BematechWaitsForABusyPrinterButNotForEver) {
    Connect(Model::Bematech);
    // Three refusals cost three pauses of half a second, 1500 ms in all, and the fourth question
    // finds the printer ready.
    Inject({.function = "Bematech_FI_VerificaEstadoImpressoraMFD", .times = 3, .code = 0});
    EXPECT_TRUE(printer_.FechamentoDoDia());
    EXPECT_EQ(clock_.Slept().count(), 3 * 500);

    // With fifty refusals the driver must give up on the fiftieth and tell the failure: one more
    // question would find the printer ready and the report would succeed.
    Inject({.function = "Bematech_FI_VerificaEstadoImpressoraMFD", .times = 50, .code = 0});
    EXPECT_EQ(CodeOf(printer_.ImprimirLMF(1, 1, TipoIntervalo::Reducao, true)), 54u);
    // No refusal is left over, so the driver did not give up early either.
    EXPECT_TRUE(Inspect().faults.calls.empty());
}

// The serial number decides how the reply is read.
TEST_F(PrinterFixture, BematechReadsFourDecimalsOfGrossSalesFromOneSeries) {
    Connect(Model::Bematech);
    Change([](State& state) { state.identity.serial = "be091010100000000001"; });
    // Read with four decimals, 1234500 is 123,45. With the usual two it would be 12345,00, a
    // hundred times as much.
    Inject({.function = "Bematech_FI_VendaBruta", .reply = "000000000001234500"});
    CURRENCY gross = 0;
    EXPECT_TRUE(printer_.VendaBruta(gross));
    EXPECT_EQ(gross, 123.45_cy);
}

// Checks the calls for a tax office file, and then the order of the refusals: a bad counter is
// told before a library that can't be found.
TEST_F(PrinterFixture, BematechNeedsItsSigningLibraryForTaxOfficeFiles) {
    Connect(Model::Bematech);
    const CCFControlePathECF paths = Paths();
    std::string file;
    WatchCalls();
    ASSERT_TRUE(printer_.GerarArquivoLMFCotepe(1, 25, TipoIntervalo::Reducao, false, &paths, &file));
    // The list is exact: the key call comes first, and the file is then asked for with the
    // counters filled up to six digits and C for an interval of reductions. The file's name is the
    // one that the driver chose and gave back.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("genkkey()", "Bematech_FI_ArquivoMFDPath(|" + file + "|000001|000025|C|1|#0|#1)"));

    platform::RemoveFile(GetPathInstalacao() + "sign_bema.so");
    EXPECT_EQ(CodeOf(printer_.GerarArquivoLMFCotepe(1, 25, TipoIntervalo::Reducao, false, &paths, &file)), 50u);
    // A counter that the file can't hold is refused as such, before the library is looked for.
    EXPECT_EQ(CodeOf(printer_.GerarArquivoLMFCotepe(1, 1000000, TipoIntervalo::Reducao, false, &paths, &file)), 57u);
    // Seven digits again, now for the other kind of file, with both ends of the interval too
    // large.
    EXPECT_EQ(CodeOf(printer_.GerarArquivoMFDCotepe(1000000, 1000001, TipoIntervalo::COO, &paths, &file)), 57u);
    // The first TakeCalls emptied the log, so this covers the three refusals above: none of them
    // reached the library.
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
}

TEST_F(PrinterFixture, Bematech0909ListsUntaxedTotalisersAndAddsThemToTheTaxTotals) {
    Connect(Model::Bematech0909);
    // The amounts are in hundredths and all different, so each total below can be traced to its
    // source: 1000 is 10,00 and 4 is 0,04.
    Change([](State& state) { state.day.taxes = {{"F1", 1000}, {"FS1", 200}, {"IS1", 30}, {"NS1", 4}}; });
    REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z z{};
    ASSERT_TRUE(printer_.FechamentoDoDia() && printer_.DadosUltimaReducaoZ(&z));
    EXPECT_THAT(std::tie(z.vSubstituicaoICMS, z.vSubstituicaoISSQN, z.vIsentoISSQN, z.vNaoTributadoISSQN),
                FieldsAre(10_cy, 2_cy, 0.3_cy, 0.04_cy));
    // FS1 is in the list under its own name as well as in the ISSQN total.
    EXPECT_THAT(z.TotalizadorNaoFiscal, Contains(FieldsAre(2_cy, StrEq("FS1"))));
    EXPECT_EQ(CodeOf(printer_.ProgramaFormaPagamento("Pix", false)), 57u);
}

// The reply is a list without names, so an empty piece must keep its place or all that follows
// would move up by one.
TEST_F(PrinterFixture, Bematech0909ReadsItsReductionByPositionEvenWithoutItsStamp) {
    Connect(Model::Bematech0909);
    // The third piece, the moment of the reduction, is empty. The next must still be read as the
    // CRO, 5, and the last one here as gross sales: 11725 hundredths are 117,25.
    std::string reply = "0031,10032026,,0005,000000010,000000045,01,00000000011725";
    for (int amount = 0; amount < 8; ++amount)
        reply += ",00000000000000";
    // After eight amounts of zero come groups of name, rate and amount. T01 is a rate, 18 % with
    // 17,89. F1 has none and goes to the ICMS substitution as 4,00, so only one rate is counted.
    reply += ",T01,1800,00000000001789,F1,0000,00000000000400,000025,000045,000011";
    Inject({.function = "Bematech_FI_DadosUltimaReducaoCV0909", .times = 2, .reply = reply});
    REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z z{};
    ASSERT_EQ(CodeOf(printer_.DadosUltimaReducaoZ(&z)), 0u);
    EXPECT_THAT(std::tie(z.usCRZ, z.usCRO, z.ulCOOInicial, z.ulCOOReducaoZ, z.ulDataMovimento, z.ulDataReducao),
                FieldsAre(31, 5, 10u, 45u, 20260310u, 0u));
    EXPECT_THAT(std::tie(z.vVendaBruta, z.vSubstituicaoICMS, z.usQuantidadeAliquotas), FieldsAre(117.25_cy, 4_cy, 1));
    EXPECT_THAT(z.TotalizadorAliquota[0], FieldsAre(18_cy, 17.89_cy, 0));
}

// Making the file is a long job that the driver follows by asking for its state, with pauses
// between the questions.
TEST_F(PrinterFixture, ElginPausesWhileItsLibraryReadsTheMemories) {
    Connect(Model::Elgin);
    const CCFControlePathECF paths = Paths();
    std::string file;
    EXPECT_TRUE(printer_.GerarArquivoMFDCotepe(1, 2, TipoIntervalo::COO, &paths, &file));
    EXPECT_GT(clock_.Slept().count(), 0);

    // The first question is answered and the power fails before the second, so the failure strikes
    // in the middle of the wait.
    Inject({.function = "Elgin_LeStatusGeraBinario", .skip = 1, .powerLostBefore = true});
    EXPECT_EQ(CodeOf(printer_.GerarArquivoMFDCotepe(1, 2, TipoIntervalo::COO, &paths, &file)), 54u);
}

// A full memory takes long to read, and is waited for while it is read on; a library that stands still is given up.
TEST_F(PrinterFixture, ElginWaitsForAMemoryThatIsReadOnButNotForOneThatStandsStill) {
    Connect(Model::Elgin);
    const CCFControlePathECF paths = Paths();
    std::string file;
    int sleeps = 0;
    // The steps are set in the first pause because the library is at work only from then on. Each
    // dot is a step still to be read, and 3100 of them need more than 3000 pauses.
    clock_.OnSleep([&] {
        if (sleeps++ == 0)
            Change([](State& state) { state.settings["image steps left"] = std::string(3100, '.'); });
    });
    EXPECT_EQ(CodeOf(printer_.GerarArquivoMFDCotepe(1, 2, TipoIntervalo::COO, &paths, &file)), 0u);
    EXPECT_GT(sleeps, 3000);

    // The pauses of the first file are in the sum too, so they are taken off at the end.
    const std::chrono::milliseconds before = clock_.Slept();
    // Each pause puts the steps back to two, so the library never seems to advance. After exactly
    // five minutes of that the driver must give up with 56.
    clock_.OnSleep([&] { Change([](State& state) { state.settings["image steps left"] = ".."; }); });
    EXPECT_EQ(CodeOf(printer_.GerarArquivoMFDCotepe(1, 2, TipoIntervalo::COO, &paths, &file)), 56u);
    EXPECT_EQ(clock_.Slept() - before, std::chrono::minutes(5));
}

// The record has room for 28 non-fiscal totals and the library names 30. The driver must stop at
// the limit both when it fills the record and when it asks for amounts.
TEST_F(PrinterFixture, ElginAsksForNoMoreNonFiscalTotalsThanTheRecordHolds) {
    Connect(Model::Elgin);
    ASSERT_TRUE(printer_.FechamentoDoDia());
    std::vector<std::string> names;
    for (int name = 1; name <= 30; ++name)
        names.push_back("N" + std::to_string(name));
    Inject({.function = "Elgin_VerificaTotalizadoresNaoFiscaisMFD", .reply = Junta(names, ",")});
    // The library knows none of these names: only the first 28 get an amount, and the last two must not be asked for.
    Inject({.function = "Elgin_ValorTotalizadorNaoFiscalMFD", .times = 28, .code = 1});
    WatchCalls();
    REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z z{};
    ASSERT_EQ(CodeOf(printer_.DadosUltimaReducaoZ(&z)), 0u);
    EXPECT_EQ(z.usQuantidadeTotalizadoresNaoFiscais, 28);
    // Index 27 is the last place in the record and must hold the twenty-eighth name.
    EXPECT_STREQ(z.TotalizadorNaoFiscal[27].szNome, "N28");
    EXPECT_EQ(std::ranges::count_if(
                  TakeCalls(),
                  [](const std::string& call) { return call.starts_with("Elgin_ValorTotalizadorNaoFiscalMFD"); }),
              28);
}

// The COO and the coupon counter cross the driver as texts, dates as ddmmyy, the rates as lists and the last reduction
// as one long reply. A reply that is damaged, or cut short, is not the printer's number, day or rate, nor a reduction
// of zeros.
TEST_F(PrinterFixture, BematechAndElginRefuseCountersDatesRatesAndReductionsThatAreNotDigits) {
    // What differs between the three drivers: the functions to damage, and crzPiece, the place of
    // the CRZ in the reply about the last reduction, counted from 0. Each function in rates
    // returns a list in which a bad piece must be refused.
    struct Case {
        Model model;
        std::string prefix, coo, reduction;
        size_t crzPiece;
        std::vector<std::string> rates;
    };
    const Case cases[] = {
        {Model::Bematech,
         "Bematech_FI_",
         "NumeroCupom",
         "DadosUltimaReducaoMFD",
         2,
         {"RetornoAliquotas", "VerificaIndiceAliquotasIss"}},
        {Model::Bematech0909,
         "Bematech_FI_",
         "NumeroCupomCV0909",
         "DadosUltimaReducaoCV0909",
         0,
         {"RetornoAliquotasCV0909"}},
        {Model::Elgin,
         "Elgin_",
         "NumeroCupom",
         "DadosUltimaReducaoMFD",
         2,
         {"RetornoAliquotas", "VerificaIndiceAliquotasICMS", "VerificaIndiceAliquotasIss"}},
    };
    // The printer is one, whichever maker's library reaches it.
    Connect(Model::Bematech);
    // One reduction is enough for the three cases, since the simulated printer keeps it when
    // another library is connected.
    ASSERT_TRUE(printer_.FechamentoDoDia());
    for (const Case& maker : cases) {
        Connect(maker.model);
        // A lenient conversion would make a number of these: 12 from the first, 0 from the empty
        // text and 1 from the last.
        for (const char* damaged : {"12A45", "", "-5", "1 2"}) {
            uint32_t number = 0;
            Inject({.function = maker.prefix + maker.coo, .reply = damaged});
            EXPECT_EQ(CodeOf(printer_.NumeroOrdemOperacao(number)), 58u) << maker.coo << " " << damaged;
            Inject({.function = maker.prefix + "ContadorCupomFiscalMFD", .reply = damaged});
            EXPECT_EQ(CodeOf(printer_.NumeroCupomFiscal(number)), 58u) << damaged;
        }
        // The first is too short to have a year. The next two have the right length, six, but not
        // only digits.
        for (const char* damaged : {"1003", "10 326", "1003a6", ""}) {
            // The date starts with a known value to show that a refused reply leaves it untouched.
            CCFDataEx date(20200101, 120000);
            Inject({.function = maker.prefix + "DataHoraImpressora", .reply = damaged});
            EXPECT_EQ(CodeOf(printer_.DataHoraAtualImpressora(date)), 58u) << damaged;
            Inject({.function = maker.prefix + "DataMovimento", .reply = damaged});
            EXPECT_EQ(CodeOf(printer_.DataUltimoMovimento(date)), 58u) << damaged;
            EXPECT_EQ(date, CCFDataEx(20200101, 120000));
        }

        // A piece's position is the rate's number: without the hole, 12 % would be sold under another's number.
        for (const std::string& rates : maker.rates) {
            for (const char* damaged : {"1800,12,0A00", "1800,,1200"}) {
                REG_PXPRINT_LISTA_ALIQUOTAS list;
                Inject({.function = maker.prefix + rates, .reply = damaged});
                EXPECT_EQ(CodeOf(printer_.VerificaAliquotas(&list)), 58u) << rates << " " << damaged;
                // The first rate, 1800, is sound, but a list with a bad piece must give no rates
                // at all.
                EXPECT_EQ(list.size(), 0u);
            }
            // A comma that ends the list is no hole.
            REG_PXPRINT_LISTA_ALIQUOTAS list;
            Inject({.function = maker.prefix + rates, .reply = "1800,1200, "});
            EXPECT_EQ(CodeOf(printer_.VerificaAliquotas(&list)), 0u) << rates;
        }

        // A sound reply is recorded first, and the damaged ones are made from it, so each differs
        // from a real reply in one way only.
        WatchCalls();
        REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z z{};
        ASSERT_TRUE(printer_.DadosUltimaReducaoZ(&z));
        std::string reply;
        for (const auto& [function, text] : sim::ecf::TakeReplies()) {
            if (function == maker.prefix + maker.reduction)
                reply = text;
        }
        std::vector<std::string> pieces = Separa(reply, ',');
        // More than four pieces are needed, or the cut reply below would be the whole one.
        ASSERT_GT(pieces.size(), 4u);
        std::vector<std::string> garbled = pieces;
        // The piece keeps its length, so only a look at its characters can tell that it is
        // damaged.
        garbled[maker.crzPiece] = "00A1";
        const std::vector<std::string> start(pieces.begin(), pieces.begin() + 4);
        for (const std::string& damaged : {std::string(), Junta(start, ","), Junta(garbled, ",")}) {
            Inject({.function = maker.prefix + maker.reduction, .times = 2, .reply = damaged});
            z = {};
            EXPECT_EQ(CodeOf(printer_.DadosUltimaReducaoZ(&z)), 58u) << maker.reduction << " " << damaged;
            // The reply is injected twice, and a driver that asks only once leaves one behind. It
            // is removed here so that it can't spoil the next round.
            Change([](State& state) { state.faults.calls.clear(); });
        }
    }
    // Elgin is still connected, as the last case of the loop. The reduction itself is sound now
    // and only one total is damaged, which must be enough to refuse the whole.
    Inject({.function = "Elgin_ValorTotalizadorNaoFiscalMFD", .reply = "0000000001x000"});
    REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z z{};
    EXPECT_EQ(CodeOf(printer_.DadosUltimaReducaoZ(&z)), 58u);
}

// Code -12 only says that the command ended with an error or a warning; the driver has to ask the
// printer which. The first call shows that an answer of no error counts as success.
TEST_F(PrinterFixture, DarumaAsksWhatWentWrongAndTrustsOnlyAnAnswer) {
    Connect(Model::Daruma);
    Inject({.function = "iLeituraX_ECF_Daruma", .code = -12});
    EXPECT_TRUE(printer_.LeituraX()) << "the printer has no error to tell";
    // Here the question itself fails, so nothing is known: the driver must tell the general
    // message 99 and not take the silence for success.
    for (const int32_t unanswered : {0, -6}) {
        Inject({.function = "iLeituraX_ECF_Daruma", .code = -12});
        Inject({.function = "rStatusUltimoCmdInt_ECF_Daruma", .code = unanswered});
        EXPECT_EQ(CodeOf(printer_.LeituraX()), 99u);
    }

    Change([](State& state) { state.faults.paperOut = true; });
    // No code is injected: the report fails by itself for want of paper, and the question brings
    // the real reason, 79.
    EXPECT_EQ(CodeOf(printer_.LeituraX()), 79u);
    // The first of the two status calls succeeds and the second ends with -12, so its reason must
    // be asked for as well. Paper is still out, hence 79 again.
    Inject({.function = "rStatusImpressora_ECF_Daruma", .code = 1});
    Inject({.function = "rCFVerificarStatus_ECF_Daruma", .code = -12});
    REG_PXPRINT_STATUS_IMPRESSORA status{};
    EXPECT_EQ(CodeOf(printer_.VerificaEstadoImpressora(&status)), 79u);

    // With the printer off, a mere reading must tell 56 and not pass for a printer without
    // additional memory.
    Change([](State& state) { state.faults.off = true; });
    uint8_t additional = 0;
    EXPECT_EQ(CodeOf(printer_.IndicadorMFAdicional(additional)), 56u);
}

// The last two pieces of the reduction hold a counter for each non-fiscal totaliser and each report: a printer without
// them leaves a piece empty, which is no counters; a piece that is not digits, or missing, is damage.
TEST_F(PrinterFixture, DarumaTakesAnEmptyRunOfCountersAsNone) {
    Connect(Model::Daruma);
    // The withdrawal and the closing give the counters something to count, so the two checks for
    // more than none can hold.
    ASSERT_TRUE(printer_.EfetuaSangria(1_cy, "") && printer_.FechamentoDoDia());
    WatchCalls();
    REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z sound{};
    ASSERT_EQ(CodeOf(printer_.DadosUltimaReducaoZ(&sound)), 0u);
    std::vector<std::string> pieces;
    for (const auto& [from, reply] : sim::ecf::TakeReplies()) {
        if (from == "rRetornarDadosReducaoZ_ECF_Daruma")
            pieces = Separa(reply, ',');
    }
    // The two runs of counters are therefore pieces 44 and 45, counted from 0.
    ASSERT_EQ(pieces.size(), 46u);
    ASSERT_GT(sound.usQuantidadeContadoresNaoFiscais, 0);
    ASSERT_GT(sound.usQuantidadeContadoresRelatorio, 0);

    std::vector<std::string> without = pieces;
    without[44].clear();
    without[45].clear();
    Inject({.function = "rRetornarDadosReducaoZ_ECF_Daruma", .reply = Junta(without, ",")});
    REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z read{};
    ASSERT_EQ(CodeOf(printer_.DadosUltimaReducaoZ(&read)), 0u);
    // The rest of the reduction must be read as before: only the two numbers of counters drop to
    // 0.
    EXPECT_EQ(std::tie(read.usCRZ, read.vGrandeTotal, read.usQuantidadeContadoresNaoFiscais,
                       read.usQuantidadeContadoresRelatorio),
              std::tuple(sound.usCRZ, sound.vGrandeTotal, uint16_t{0}, uint16_t{0}));

    std::vector<std::string> lettered = pieces;
    lettered[45][2] = 'x';
    // This leaves out the last piece altogether. It differs from the empty piece above, which is
    // still there between its commas.
    const std::vector<std::string> cut(pieces.begin(), pieces.begin() + 45);
    for (const std::vector<std::string>& damaged : {lettered, cut}) {
        Inject({.function = "rRetornarDadosReducaoZ_ECF_Daruma", .reply = Junta(damaged, ",")});
        EXPECT_EQ(CodeOf(printer_.DadosUltimaReducaoZ(&read)), 58u) << Junta(damaged, ",");
    }
}

// The serial number starts with letters of its own, so a driver can't simply take any letter for
// that of the additional memory: only the one behind ZQ0116 is.
TEST_F(PrinterFixture, DarumaTellsASerialNumberFromTheLetterAfterIt) {
    Connect(Model::Daruma);
    Change([](State& state) {
        state.identity.serial = "ZQ0116";
        state.identity.additionalMemory = "A";
    });
    std::string serial;
    uint8_t additional = 0;
    EXPECT_TRUE(printer_.NumeroSerie(serial) && printer_.IndicadorMFAdicional(additional));
    EXPECT_THAT(std::tie(serial, additional), FieldsAre("ZQ0116", 'A'));
}

// This driver has the library keep the port and the drawer's mode, and asks it for the folder in
// which the files are made.
TEST_F(PrinterFixture, DarumaKeepsItsSettingsInItsLibraryAndFindsFilesByThem) {
    Connect(Model::Daruma);
    REG_PXPRINT_CONFIG_IMPRESSORA settings{};
    ASSERT_TRUE(printer_.SetConfiguracao({"COM3", "1"}) && printer_.GetConfiguracao(&settings));
    EXPECT_THAT(std::tie(settings.szPorta, settings.szModoGaveta), FieldsAre(StrEq("COM3"), StrEq("1")));

    const std::string folder = GetPathInstalacao() + "fisco";
    platform::CreateFolder(folder);
    Change([&](State& state) { state.settings["START\\LocalArquivosRelatorios"] = folder; });
    std::string file;
    ASSERT_TRUE(printer_.GerarArquivoLMFCotepe(15, 20, TipoIntervalo::COO, false, nullptr, &file));
    // The blank at the end belongs to the expected name, and the path must lead to an existing
    // file as it is given back.
    EXPECT_EQ(file, folder + "/ATO_MF_COO.TXT ");
    EXPECT_TRUE(platform::FileExists(file));

    // Without its folder the file that was made cannot be found.
    for (int call = 0; call < 3; ++call) {
        // The question for the folder fails once in each round, with another of the three kinds of
        // file each time. The name is cleared first, so one left from an earlier call can't be
        // taken for an answer.
        Inject({.function = "regRetornaValorChave_DarumaFramework", .code = -1});
        file.clear();
        const bool made = call == 0 ? printer_.GerarArquivoMFDCotepe(15, 20, TipoIntervalo::COO, nullptr, &file)
                          : call == 1
                              ? printer_.GerarArquivoMFDEspelho(15, 20, TipoIntervalo::COO, nullptr, &file)
                              : printer_.GerarArquivoTDMCotepe(20260301, 20260310, TipoIntervalo::Data, nullptr, &file);
        EXPECT_EQ(CodeOf(made), 60u) << call;
        EXPECT_EQ(file, "") << call;
    }
}

// Both makers take amounts as digits without a comma, in fields of a fixed size. A number that is
// too long must be refused with 57 before anything is sold or printed.
TEST_F(PrinterFixture, AmountsSentAsDigitsAreNotCutIntoOthers) {
    for (const Model model : {Model::Sweda, Model::Epson}) {
        Connect(model);
        ASSERT_TRUE(printer_.AbrirCupom({}));
        // One value is too large in each item: the quantity, the price and then the discount.
        for (const auto& item :
             {Item(10000_cy, 1_cy, "F"), Item(1_cy, 1000000_cy, "F"), Item(1_cy, 1_cy, "F", 1000000000_cy)})
            EXPECT_EQ(CodeOf(printer_.VenderItem(item)), 57u);
        EXPECT_TRUE(Inspect().coupon.items.empty());
        // The largest quantity that fits, 9999999 thousandths, is still sold. The coupon is then
        // cancelled so that the next maker starts without one.
        EXPECT_TRUE(printer_.VenderItem(Item(9999.999_cy, 1_cy, "F")) && printer_.CancelarCupom({}));
    }
    // The document counter shows whether anything was printed. Epson is connected here, as the
    // last of the loop.
    const int documents = Inspect().counters.coo;
    EXPECT_EQ(CodeOf(printer_.EfetuaSangria(1000000000_cy, "")), 57u);
    EXPECT_EQ(CodeOf(printer_.AberturaDoDia(1000000000_cy, "")), 57u);
    EXPECT_EQ(Inspect().counters.coo, documents);

    // Nor is a report's number: cut to two digits, report 123 would be report 12, another one.
    EXPECT_EQ(CodeOf(printer_.AbrirRelatorioGerencial(123)), 57u);
    EXPECT_EQ(Inspect().open, sim::ecf::Document::None);
}

TEST_F(PrinterFixture, EpsonTurnsThePrintersOwnCodesIntoMessageNumbers) {
    Connect(Model::Epson);
    // The codes are hexadecimal in either case, as in 020a and 0E17. Zeros tell of no error
    // although the command failed, and 03G4 is no code at all: both become 99.
    const std::pair<const char*, NumeroMensagem> codes[] = {{"0002", 61}, {"0202", 53}, {"020a", 57}, {"0211", 60},
                                                            {"0216", 99}, {"0305", 79}, {"0605", 68}, {"0701", 59},
                                                            {"0805", 64}, {"0E17", 66}, {"0000", 99}, {"03G4", 99}};
    for (const auto& [code, exported] : codes) {
        // The report fails with 1, which only says that something went wrong, and the status reply
        // that the driver then asks for brings the code.
        Inject({.function = "EPSON_RelatorioFiscal_LeituraX", .code = 1});
        Inject({.function = "EPSON_Obter_Estado_ImpressoraEX", .reply = code});
        EXPECT_EQ(CodeOf(printer_.LeituraX()), exported) << code;
    }
}

// Closing a report that is not open counts as success, so the driver asks first whether one is. If
// that question fails, the report may still be open and the failure must be told.
TEST_F(PrinterFixture, EpsonDoesNotTakeAFailedQuestionForAClosedReport) {
    Connect(Model::Epson);
    ASSERT_TRUE(printer_.SetConfiguracao({}) && printer_.AbrirRelatorioGerencial(0) &&
                printer_.AbrirRelatorioGerencial(0));
    // The first status call is that of the facade's guard.
    Inject({.function = "EPSON_Obter_Estado_ImpressoraEX", .skip = 1, .powerLostBefore = true});
    EXPECT_EQ(CodeOf(printer_.FecharRelatorioGerencial()), 54u);
    Change([](State& state) { state.faults = {}; });
    // The first close ends the report and the second finds none, which is no error. The counter
    // stands at 1 although the report was opened twice: the second opening found it open and made
    // no other.
    EXPECT_TRUE(printer_.FecharRelatorioGerencial() && printer_.FecharRelatorioGerencial());
    EXPECT_THAT(std::tuple(Inspect().open, Inspect().counters.grg), FieldsAre(sim::ecf::Document::None, 1));
}

TEST_F(PrinterFixture, EpsonTakesNoDamagedStatusWordForAHealthyPrinter) {
    Connect(Model::Epson);
    // The status word is sixteen digits of 0 and 1. These are empty, too long, or of the right
    // length with a 2 at the end.
    for (const char* damaged : {"", "0000000000000000000", "00000000100000000", "0000000010000002"}) {
        Inject({.function = "EPSON_Obter_Estado_ImpressoraEX", .reply = damaged});
        REG_PXPRINT_STATUS_IMPRESSORA status{};
        EXPECT_EQ(CodeOf(printer_.VerificaEstadoImpressora(&status)), 58u) << damaged;
        EXPECT_EQ(status.cReducaoZEfetuada, 0) << damaged;
    }
    // The first question, the guard's, is answered well. The damaged word meets the question
    // whether a report is open, and must not be read as no.
    Inject({.function = "EPSON_Obter_Estado_ImpressoraEX", .skip = 1, .reply = "01"});
    EXPECT_EQ(CodeOf(printer_.FecharRelatorioGerencial()), 58u);
}

TEST_F(PrinterFixture, EpsonReadsZerosBeforeTheFirstReductionAndThenEachTotaliserFromItsSlot) {
    Connect(Model::Epson);
    // The CRZ starts at 9, so the zero checked below has to be written by the driver.
    REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z z{.usCRZ = 9};
    EXPECT_TRUE(printer_.DadosUltimaReducaoZ(&z));
    EXPECT_EQ(z.usCRZ, 0);

    Change([](State& state) {
        // The first slot has no name and must be left out, while the amount of the second must
        // still be found by its own number and not by its place in the shortened list.
        state.nonFiscalTotalisers = {"", "Sangria"};
        state.day.taxes = {{"F1", 100}, {"FS1", 200}};
    });
    ASSERT_TRUE(printer_.EfetuaSangria(3_cy, "") && printer_.FechamentoDoDia() && printer_.DadosUltimaReducaoZ(&z));
    EXPECT_THAT(std::span(z.TotalizadorNaoFiscal, z.usQuantidadeTotalizadoresNaoFiscais),
                ElementsAre(FieldsAre(3_cy, StrEq("Sangria"))));
    EXPECT_THAT(std::tie(z.vSubstituicaoICMS, z.vSubstituicaoISSQN), FieldsAre(1_cy, 2_cy));
}

TEST_F(PrinterFixture, SwedaReadsWhatItsLibraryTellsInItsOwnWay) {
    Connect(Model::Sweda);
    std::string reply;
    // Each piece holds its own position, so the values read below tell where they were taken from:
    // 0,32 is piece 32 and 0,33 is piece 33.
    for (int piece = 0; piece < 37; ++piece)
        reply += std::to_string(piece) + ",";
    Inject({.function = "ECF_DadosUltimaReducaoMFD", .reply = reply});
    REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z z{};
    ASSERT_TRUE(printer_.DadosUltimaReducaoZ(&z));
    EXPECT_THAT(std::tie(z.vCancelamentoNaoFiscal, z.vDescontoNaoFiscal, z.usComprovantesCreditoCancelados),
                FieldsAre(0.32_cy, 0.33_cy, 0));

    // For a command this code is an error, message 59, but a reading of the status must accept it.
    Inject({.function = "ECF_VerificaEstadoImpressoraMFD", .code = -27});
    REG_PXPRINT_STATUS_IMPRESSORA status{};
    EXPECT_TRUE(printer_.VerificaEstadoImpressora(&status));

    std::string file;
    // The counters have five digits here, one too many for this driver, though Bematech takes six.
    EXPECT_EQ(CodeOf(printer_.GerarArquivoLMFEspelho(12345, 12346, TipoIntervalo::Reducao, false, nullptr, &file)),
              57u);
    // The file's name is given back even though the call was refused.
    EXPECT_EQ(file, GetPathInstalacao() + "RETORNO.TXT");

    // The folder comes from the library, so a failure to tell it ends the call with that failure's
    // own message: -1 is 76 for this maker.
    Inject({.function = "ECF_RetornaPath", .code = -1});
    EXPECT_EQ(CodeOf(printer_.GerarArquivoLMFEspelho(1, 2, TipoIntervalo::Reducao, false, nullptr, &file)), 76u);
}

}  // namespace
