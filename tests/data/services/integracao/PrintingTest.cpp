/*
 * Prints the daily summary and the DAV through the server and checks both ends of the job: the
 * JSON record that the simulated ERP keeps of each print, and the text of the PDF that came out. A
 * test stores its documents first, asks for the print, then takes the latest record of that kind
 * and opens the file. The fixtures share one shop, till and server, and register two more printers
 * before a test body runs, so a summary may list up to three. A last fixture repeats the main path
 * against a real host process.
 */
#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "data/access/MsgAcessoDocumentos.h"
#include "data/files/MsgArquivos.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/maparesumo/ImpressaoMapaResumo.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "erp/link/MsgLigacaoERP.h"
#include "platform/FileSystem.h"
#include "rules/pvdav/CFTrataDadosDAV.h"
#include "sim/report/Pdf.h"
#include "tests/data/services/integracao/Shop.h"

namespace {

using Control = _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS;
using namespace testing;

// The file that a print gave: a whole PDF, with the text of the form in it.
std::vector<std::string> Opened(const std::string& file) {
    // The function returns a value, so the fatal ASSERT macros can't be used here. A missing file
    // is recorded as a failure and gives an empty list, on which any later search for text simply
    // fails too instead of reading a file that isn't there.
    EXPECT_TRUE(platform::FileExists(file)) << file;
    if (!platform::FileExists(file))
        return {};
    const std::string pdf = platform::ReadFile(file);
    EXPECT_EQ(sim::report::PdfProblem(pdf), "") << file;
    return sim::report::PdfLines(pdf);
}

bool Mentions(const std::vector<std::string>& lines, std::string_view text) {
    // The text must stand within one line of the PDF; a phrase that the form breaks over two lines
    // is not found.
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Reduces the rate lines of a printer or of the totals to short arrays that compare with a JSON
// literal: 17 % with 500 sold becomes [17,500], and a service line of 5 % with 80 becomes
// [5,80,"ISSQN"]. The order of the lines is kept, so a comparison checks the order too. Whole
// numbers in the literal equal the doubles of the record, because the JSON library compares
// numbers by value.
Json Rates(const Json& entry) {
    Json rates = Json::array();
    for (const Json& line : entry.at("rates")) {
        rates.push_back({line.at("rate"), line.at("value")});
        if (line.at("issqn").get<bool>())
            rates.back().push_back("ISSQN");
    }
    return rates;
}

class Printing : public Integration {
protected:
    using Totaliser = CCFDadosMapaResumoTotalizador;

    // The summary of the demo printer, and of a second one, at 7 %, 12 % with nothing and 18 %.
    void StoreTwoSummaries() {
        shop.Store(DailySummary(till, 1));
        // The till is copied, so the fixture's own till keeps the demo printer for whatever the
        // test does next.
        Till second = till;
        second.printer = otherPrinter;
        CCFDadosMapaResumo summary = DailySummary(second, 1);
        // Only the ICMS totalisers are replaced. The ISSQN ones stay as DailySummary made them,
        // which is why both printers show 80 at 5 % and the branch shows 160.
        summary.RemoveTodosTotalizadorICMS();
        summary.AdicionaTotalizadorICMS(Make<Totaliser>({300_cy, 7_cy, 1, TipoTotalizador::AliquotaICMS}));
        summary.AdicionaTotalizadorICMS(Make<Totaliser>({0, 12_cy, 2, TipoTotalizador::AliquotaICMS}));
        summary.AdicionaTotalizadorICMS(Make<Totaliser>({1000_cy, 18_cy, 3, TipoTotalizador::AliquotaICMS}));
        shop.Store(summary);
    }

    // Asks for map number 7 of the till's day and branch. Zero rates means no limit on the lines,
    // while 1 or 3 gives that many lines for each entry. A 1 in the last field leaves out the
    // printers that have no summary that day; with 0 they are listed with zeros.
    Control ControlOf(uint16_t rates = 0, uint8_t onlyWithSummary = 0) const {
        return {.ulData = till.day,
                .ulNrMapa = 7,
                .ulPonteiroFilial = till.branch,
                .usQtdAliquotas = rates,
                .cListarECFsNaoAutorizados = onlyWithSummary};
    }

    Json LastPrint(const char* kind) {
        // Gives a null value when nothing of this kind was printed; reading a member of it with
        // at() then throws, which fails the test at that point.
        const std::vector<Json> prints = sim::erp::Received(kind);
        return prints.empty() ? Json() : prints.back();
    }

    // Both printers are registered while the fixture is built, after the demo printer, and the
    // form lists them in that order. A test that stores one summary therefore has two idle
    // printers, and must ask for printers with a summary if it expects a single entry.
    const uint32_t otherPrinter = shop.Tables().AddPrinter(till.branch, "BE0000000000000000002");
    const uint32_t idlePrinter = shop.Tables().AddPrinter(till.branch, "BE0000000000000000003");
    std::string file;
};

TEST_F(Printing, ASummaryListsEveryPrinterOfTheBranchWithItsRatesAndTheTotalsAndComesHomeAsAPdf) {
    StoreTwoSummaries();
    ASSERT_EQ(server.ImprimeMapaResumo(ControlOf(), &file), S_OK);

    const Json print = LastPrint("summaryPrint");
    // The three entries are the demo printer, the second one and the idle one, in the order of
    // registration. Each shows the rates of the whole branch, so the demo printer has a line for
    // 18 % with 0 though only the second sold at it.
    ASSERT_EQ(print.at("printers").size(), 3u) << "the printer without a summary is listed too";
    const Json& first = print.at("printers")[0];
    const Json& second = print.at("printers")[1];
    const Json& idle = print.at("printers")[2];
    // 17 % of 500 and 12 % of 120; 7 % of 300 and 18 % of 1,000.
    EXPECT_EQ(first.at("icmsDue"), 99.4);
    EXPECT_EQ(second.at("icmsDue"), 201.0);
    // The ISSQN's rates follow the ICMS's and owe no ICMS.
    EXPECT_EQ(Rates(first), Json::parse(R"([[7,0],[12,120],[17,500],[18,0],[5,80,"ISSQN"]])"));
    EXPECT_EQ(Rates(second), Json::parse(R"([[7,300],[12,0],[17,0],[18,1000],[5,80,"ISSQN"]])"));
    EXPECT_EQ(Rates(idle), Json::parse(R"([[7,0],[12,0],[17,0],[18,0],[5,0,"ISSQN"]])"));
    // The form adds up to the net sales.
    double added =
        first.at("exempt").get<double>() + first.at("notLevied").get<double>() + first.at("substituted").get<double>();
    // The service lines are added as well, since net sales include services. Only the demo
    // printer's entry is added up: the second had its ICMS amounts replaced without a new net
    // amount.
    for (const Json& line : first.at("rates"))
        added += line.at("value").get<double>();
    EXPECT_EQ(added, first.at("net").get<double>());
    EXPECT_EQ(idle.at("net"), 0);
    EXPECT_EQ(first.at("crz"), 1);
    EXPECT_EQ(first.at("grandTotal"), 1000);

    const Json& totals = print.at("totals");
    EXPECT_EQ(totals.at("net"), 1900);
    // The sum of the two printers: 99.4 + 201.0 = 300.4. The idle printer adds nothing.
    EXPECT_EQ(totals.at("icmsDue"), 300.4);
    EXPECT_EQ(totals.at("grandTotal"), 0) << "the totals have no grand total";
    EXPECT_EQ(Rates(totals), Json::parse(R"([[7,300],[12,120],[17,500],[18,1000],[5,160,"ISSQN"]])"));
    EXPECT_EQ(print.at("number"), 7);
    EXPECT_EQ(print.at("day"), "10/03/2026");
    EXPECT_EQ(print.at("printedOn"), "Data de impressão: 10/03/2026");

    EXPECT_TRUE(file.ends_with(".pdf")) << file;
    // The server hands back the path of a copy of its own, and the record holds the path that the
    // ERP wrote to. The two must differ, and only the returned one may still exist after the call.
    EXPECT_NE(file, print.at("file").get<std::string>());
    EXPECT_FALSE(platform::FileExists(print.at("file").get<std::string>())) << "the host's copy is removed";
    const std::vector<std::string> lines = Opened(file);
    EXPECT_TRUE(Mentions(lines, "MAPA RESUMO Nº 7 - movimento de 10/03/2026"));
    EXPECT_TRUE(Mentions(lines, "TOTAL DA FILIAL"));
    EXPECT_TRUE(Mentions(lines, "ISS   5,00%          160,00"));
}

TEST_F(Printing, ATaxDueCountsEveryRateThoughOnlySomeHaveALine) {
    StoreTwoSummaries();
    // One line for each printer, and only printers with a summary. The tax must come from the
    // totalisers and not from the visible lines: the demo printer shows 17 % of 500, which is 85,
    // yet owes 99.4 because the hidden 12 % of 120 adds 14.4. The line that stays is not the
    // largest sale either, as the second printer shows 300 at 7 % and not 1,000 at 18 %.
    ASSERT_EQ(server.ImprimeMapaResumo(ControlOf(1, 1), &file), S_OK);
    const Json print = LastPrint("summaryPrint");
    ASSERT_EQ(print.at("printers").size(), 2u) << "only printers with a summary";
    EXPECT_EQ(print.at("printers")[0].at("icmsDue"), 99.4);
    EXPECT_EQ(Rates(print.at("printers")[0]), Json::parse("[[17,500]]"));
    EXPECT_EQ(Rates(print.at("printers")[1]), Json::parse("[[7,300]]"));
    EXPECT_EQ(print.at("totals").at("icmsDue"), 300.4);
}

// More rates than the form's usual places, and services that are exempt, not levied or substituted: every rate gets
// its line and the form still adds up to the net sales, for the printer and for the branch.
TEST_F(Printing, TheFormAddsUpToTheNetSalesWhateverRatesAndServicesTheDayHad) {
    CCFDadosMapaResumo summary = DailySummary(till, 1);
    summary.RemoveTodosTotalizadorICMS();
    summary.RemoveTodosTotalizadorISSQN();
    uint8_t sequence = 1;
    for (const CURRENCY rate : {7_cy, 12_cy, 17_cy, 18_cy, 25_cy})
        summary.AdicionaTotalizadorICMS(Make<Totaliser>({100_cy, rate, sequence++, TipoTotalizador::AliquotaICMS}));
    summary.AdicionaTotalizadorISSQN(Make<Totaliser>({100_cy, 2_cy, 1, TipoTotalizador::AliquotaISSQN}));
    summary.AdicionaTotalizadorISSQN(Make<Totaliser>({100_cy, 5_cy, 2, TipoTotalizador::AliquotaISSQN}));
    // The amounts are chosen to reach the net sales exactly: five ICMS rates give 500, two service
    // rates 200, the two exemptions 200, and not levied and substituted services 50 each, together
    // 1,000. Changing one of them means changing the net sales below as well.
    summary.SetTotalizadorIsencaoICMS(100_cy);
    summary.SetTotalizadorSubstituicaoICMS(0);
    summary.SetTotalizadorIsencaoISSQN(100_cy);
    summary.SetTotalizadorNaoIncidenciaISSQN(50_cy);
    summary.SetTotalizadorSubstituicaoISSQN(50_cy);
    summary.SetVendaLiquida(1000_cy);
    shop.Store(summary);
    ASSERT_EQ(server.ImprimeMapaResumo(ControlOf(0, 1), &file), S_OK);
    const Json print = LastPrint("summaryPrint");
    ASSERT_EQ(print.at("printers").size(), 1u);
    // With a single printer in the list, its entry and the branch totals must agree, so both go
    // through the same checks. The tax is 7 + 12 + 17 + 18 + 25 = 79 on 100 sold at each rate.
    for (const Json& entry : {print.at("printers")[0], print.at("totals")}) {
        EXPECT_EQ(Rates(entry),
                  Json::parse(R"([[7,100],[12,100],[17,100],[18,100],[25,100],[2,100,"ISSQN"],[5,100,"ISSQN"]])"));
        double added = entry.at("exempt").get<double>() + entry.at("notLevied").get<double>() +
                       entry.at("substituted").get<double>();
        for (const Json& line : entry.at("rates"))
            added += line.at("value").get<double>();
        EXPECT_EQ(added, 1000);
        EXPECT_EQ(entry.at("net"), 1000);
        EXPECT_EQ(entry.at("icmsDue"), 79) << "the ISSQN owes no ICMS";
    }
}

// A printer may hold one rate on two totalisers, and a day may have services alone: each rate still has one line,
// the printer's as the branch's, and the form adds up to the net sales.
TEST_F(Printing, EachRateHasOneLineThoughAPrinterSoldAtItOnTwoTotalisersOrSoldServicesAlone) {
    // One case of the table: the rates to sell 100 at for goods and for services, the lines
    // expected as JSON, and the ICMS due. Both cases have six totalisers, so the net sales are 600
    // in each; a new case needs six as well. In the first, the two at 18 % merge into one line of
    // 200 and the tax is 7 + 12 + 17 + 18 + 18 + 25 = 97.
    struct Day {
        const char* name;
        std::vector<CURRENCY> icms, issqn;
        const char* lines;
        double icmsDue;
    };
    for (const Day& day : {
             Day{"18 % twice",
                 {7_cy, 12_cy, 17_cy, 18_cy, 18_cy, 25_cy},
                 {},
                 "[[7,100],[12,100],[17,100],[18,200],[25,100]]",
                 97},
             Day{"services alone",
                 {},
                 {2_cy, 3_cy, 4_cy, 5_cy, 6_cy, 7_cy},
                 R"([[2,100,"ISSQN"],[3,100,"ISSQN"],[4,100,"ISSQN"],[5,100,"ISSQN"],[6,100,"ISSQN"],[7,100,"ISSQN"]])",
                 0},
         }) {
        SCOPED_TRACE(day.name);
        ++till.day;  // a day of its own for each, closed by a reduction of its own
        // The day is a number such as 20260311, so the remainder by 100 is the day of the month,
        // here 11, and the next case gets 12. Neither case meets the summary of the other, as the
        // print asks for the till's current day.
        CCFDadosMapaResumo summary = DailySummary(till, till.day % 100);
        summary.RemoveTodosTotalizadorICMS();
        summary.RemoveTodosTotalizadorISSQN();
        uint8_t sequence = 1;
        for (const CURRENCY rate : day.icms)
            summary.AdicionaTotalizadorICMS(Make<Totaliser>({100_cy, rate, sequence++, TipoTotalizador::AliquotaICMS}));
        for (const CURRENCY rate : day.issqn)
            summary.AdicionaTotalizadorISSQN(
                Make<Totaliser>({100_cy, rate, sequence++, TipoTotalizador::AliquotaISSQN}));
        // Clears exempt, not levied and substituted amounts for goods and services alike. What is
        // left is the rates alone, so the sum below can start at zero and must still reach the net
        // sales. The list compiles because the six setters share one signature.
        for (auto set :
             {&CCFDadosMapaResumo::SetTotalizadorIsencaoICMS, &CCFDadosMapaResumo::SetTotalizadorIsencaoISSQN,
              &CCFDadosMapaResumo::SetTotalizadorNaoIncidenciaICMS,
              &CCFDadosMapaResumo::SetTotalizadorNaoIncidenciaISSQN,
              &CCFDadosMapaResumo::SetTotalizadorSubstituicaoICMS,
              &CCFDadosMapaResumo::SetTotalizadorSubstituicaoISSQN})
            (summary.*set)(0);
        summary.SetVendaLiquida(600_cy);
        shop.Store(summary);
        ASSERT_EQ(server.ImprimeMapaResumo(ControlOf(0, 1), &file), S_OK);
        const Json print = LastPrint("summaryPrint");
        ASSERT_EQ(print.at("printers").size(), 1u);
        for (const Json& entry : {print.at("printers")[0], print.at("totals")}) {
            EXPECT_EQ(Rates(entry), Json::parse(day.lines));
            double added = 0;
            for (const Json& line : entry.at("rates"))
                added += line.at("value").get<double>();
            EXPECT_EQ(added, 600);
            EXPECT_EQ(entry.at("icmsDue"), day.icmsDue);
        }
    }
}

TEST_F(Printing, TheFormShowsMoneyInCentsAndNoPlaceThatNoRateFilled) {
    // Looks at the text of the form instead of the record, because rounding to cents and leaving
    // out empty places happen in the layout. The amount is picked so that its tax has more than
    // two decimals.
    CCFDadosMapaResumo summary = DailySummary(till, 1);
    summary.RemoveTodosTotalizadorICMS();
    summary.AdicionaTotalizadorICMS(
        Make<CCFDadosMapaResumoTotalizador>({500.33_cy, 17_cy, 1, TipoTotalizador::AliquotaICMS}));
    shop.Store(summary);
    ASSERT_EQ(server.ImprimeMapaResumo(ControlOf(0, 1), &file), S_OK);
    const std::vector<std::string> lines = Opened(file);
    // 17 % of 500,33 is 85,0561; the four other places of the form have no rate.
    EXPECT_THAT(lines, Contains(HasSubstr("ICMS devido            85,06")));
    EXPECT_THAT(lines, Contains(EndsWith("17,00%          500,33")));
    EXPECT_THAT(lines, Each(Not(AnyOf(HasSubstr("85,0561"), Eq("    -")))));
    EXPECT_THAT(lines, Contains(HasSubstr("Impressora: nenhuma informada, só este arquivo")));
}

TEST_F(Printing, ADayWithoutSummariesPrintsTheTotalsAlone) {
    // Three lines are asked for and no printer has a summary, so the totals still carry three
    // lines, each with rate 0 and value 0. The print succeeds and gives a readable PDF.
    ASSERT_EQ(server.ImprimeMapaResumo(ControlOf(3, 1), &file), S_OK);
    const Json print = LastPrint("summaryPrint");
    EXPECT_TRUE(print.at("printers").empty());
    EXPECT_EQ(Rates(print.at("totals")), Json::parse("[[0,0],[0,0],[0,0]]"));
    Opened(file);
}

TEST_F(Printing, TheNumberOfAPrintedDayIsKeptPerBranchAndOnlyTheServerHasIt) {
    // The control record is both question and answer: day and branch select the record, and the
    // number is filled in. It starts at zero here so that a number found can be told from one left
    // untouched.
    Control asked = ControlOf();
    asked.ulNrMapa = 0;
    ASSERT_EQ(server.BuscaNumeroRelatorioMap(&asked), S_OK);
    EXPECT_EQ(asked.ulNrMapa, 0u) << "nothing is recorded yet";

    const Control printed = ControlOf();
    ASSERT_EQ(server.GravaImpressaoMapaResumo(&printed), S_OK);
    // A second print of the same day with number 9 is accepted, but the search still gives 7. A
    // caller can't renumber a day by recording it again.
    Control later = printed;
    later.ulNrMapa = 9;
    ASSERT_EQ(server.GravaImpressaoMapaResumo(&later), S_OK);
    ASSERT_EQ(server.BuscaNumeroRelatorioMap(&asked), S_OK);
    EXPECT_EQ(asked.ulNrMapa, 7u) << "the first record of the branch counts";
    EXPECT_EQ(asked.usQtdAliquotas, printed.usQtdAliquotas);

    Control elsewhere = ControlOf();
    elsewhere.ulNrMapa = 0;
    elsewhere.ulPonteiroFilial = shop.Branch(demo::kSecondBranch);
    ASSERT_EQ(server.BuscaNumeroRelatorioMap(&elsewhere), S_OK);
    EXPECT_EQ(elsewhere.ulNrMapa, 0u);
    // This copy already holds number 7 from the search above. The search finds nothing for the
    // other day and returns S_OK with the 7 still in place, so S_OK alone doesn't tell that a
    // number was found.
    Control anotherDay = asked;
    anotherDay.ulData = 20260101;
    ASSERT_EQ(server.BuscaNumeroRelatorioMap(&anotherDay), S_OK) << "a day without files has no number";
    EXPECT_EQ(anotherDay.ulNrMapa, 7u) << "and leaves the one asked with";
    EXPECT_THAT(platform::ListFiles(shop.Folder(), "CFMR???20260101.DAT"), IsEmpty())
        << "and is read without making any";
    // A record needs both a day and a branch: either one at zero is refused with E_INVALIDARG.
    // Reading is more lenient, as the search with day zero below succeeds and changes nothing.
    for (const auto& [day, branch] : {std::pair{0u, printed.ulPonteiroFilial}, {printed.ulData, 0u}}) {
        Control incomplete = printed;
        incomplete.ulData = day;
        incomplete.ulPonteiroFilial = branch;
        EXPECT_EQ(server.GravaImpressaoMapaResumo(&incomplete), E_INVALIDARG);
    }
    anotherDay.ulData = 0;
    ASSERT_EQ(server.BuscaNumeroRelatorioMap(&anotherDay), S_OK);
    EXPECT_EQ(anotherDay.ulNrMapa, 7u);

    CCFBufferDados& replica = shop.Replica();
    const std::pair<std::function<HRESULT()>, NumeroMensagem> refused[] = {
        {[&] { return replica.BuscaNumeroRelatorioMap(&asked); }, Msg::BuscaNumeroMapaResumoSoNoServidor},
        {[&] { return replica.GravaImpressaoMapaResumo(&printed); }, Msg::GravaImpressaoMapaResumoSoNoServidor},
        {[&] { return replica.ImprimeMapaResumo(printed, &file); }, Msg::ImprimeMapaResumoSoNoServidor},
        {[&] { return replica.ImprimeDAV(1, &file); }, Msg::ImprimeDAVSoNoServidor}};
    // On the replica a refused call still returns S_OK. The refusal shows only in FoiRecusada and
    // in the code of the last error, so code that checks the HRESULT alone would take the call for
    // done. The four calls run one after another on the same object, and each must leave its own
    // message.
    for (const auto& [call, message] : refused) {
        EXPECT_EQ(call(), S_OK);
        EXPECT_TRUE(replica.FoiRecusada());
        EXPECT_EQ(replica.GetUltimoErro()->GetCodigoErro(), message);
    }
}

TEST_F(Printing, APrintThatTheErpRefusesOrCannotMakeFails) {
    Control noBranch = ControlOf();
    noBranch.ulPonteiroFilial = 0;
    EXPECT_EQ(server.ImprimeMapaResumo(noBranch, &file), E_FAIL);

    // The simulated ERP is told to fail this call. Failure codes of HRESULT are negative, so the
    // test asks for less than zero and doesn't fix the code. The empty list afterwards covers the
    // attempt without a branch too: neither left a print behind.
    sim::erp::Inject({.call = "ImprimeMapaResumo"});
    EXPECT_LT(server.ImprimeMapaResumo(ControlOf(), &file), 0);
    EXPECT_EQ(server.GetUltimoErro()->GetCodigoServidor(), CodigoServidor::MapaResumo);
    EXPECT_TRUE(sim::erp::Received("summaryPrint").empty());
}

class DavPrinting : public Printing {
protected:
    // Key 0 stores a new document and the server answers with its key. To store over an existing
    // document, its key is passed instead, as the test of the circular chain does.
    uint64_t Save(const CCFDadosPVDAV& document) {
        uint64_t key = 0;
        uint32_t answer = 0;
        EXPECT_EQ(server.GravaPVDAV(0, &document, &key, &answer), S_OK);
        return key;
    }
    CCFDadosPVDAV Read(uint64_t key) {
        CCFArray<CCFDadosPVDAV> read;
        EXPECT_EQ(server.LePonteirosPVDAV({&key, 1}, &read, LeituraPVDAV::Completa), S_OK);
        return read[0];
    }
    // The search isn't narrowed to one kind, so the loop picks the first entry of the kind wanted:
    // 1 for a brand, 2 for a model. If there is none, the failure is recorded and 0 goes back, but
    // the test runs on.
    uint32_t BrandOrModel(uint8_t kind) {
        CCFArray<CCFDadosMarcaModelo> found;
        EXPECT_EQ(server.BuscaMarcaModelo({.ucTipoMarcaModelo = 0xFF}, &found), S_OK);
        for (const CCFDadosMarcaModelo& entry : found) {
            if (entry.GetTipo() == kind)
                return entry.GetPonteiroMarcaModelo();
        }
        ADD_FAILURE() << "no brand or model of kind " << int(kind);
        return 0;
    }
    // An order for a vehicle, naming by key the order it replaces, or 0 for none. The Renavam and
    // the plate are longer than what the print carries: eleven digits come out as the first nine,
    // and the plate loses its last letter.
    CCFDadosPVDAV ServiceOrder(uint64_t replaces) {
        CCFDadosPVDAV order = PlainPreSale(till, TipoPVDAV::DAVOS);
        CCFDadosPVDAVInfoOS& info = order.GetPtrListaInfoOS()->GetAt(0);
        info.SetChaveCompostaSubstituido(replaces);
        info.SetRenavam("12345678901");
        info.SetPlaca("ABC1D234X");
        info.SetPonteiroMarca(999);  // no longer in the register
        info.SetPonteiroModelo(BrandOrModel(2));
        return order;
    }
};

TEST_F(DavPrinting, ADavShowsTheRegisteredCustomerAndItsItemsAndIsMarkedPrinted) {
    CCFDadosPVDAV dav = FullPreSale(till, TipoPVDAV::DAV);
    dav.SetPonteiroCliente(shop.Customer());
    dav.SetVlrDescontoEspecial(1_cy);
    const uint64_t key = Save(dav);

    // The second round prints a document that is already marked as printed; this must work and
    // leave the same mark.
    for (int time = 0; time < 2; ++time) {
        ASSERT_EQ(server.ImprimeDAV(key, &file), S_OK) << time;
        EXPECT_EQ(Read(key).GetSituacao(), SituacaoPVDAV::ImpressoPDF);
    }
    const Json print = LastPrint("davPrint");
    EXPECT_EQ(print.at("type"), 1);
    EXPECT_EQ(print.at("title"), "Orçamento");
    EXPECT_EQ(print.at("customer"), std::string(demo::kCustomer.name)) << "the register wins over typed data";
    EXPECT_EQ(print.at("customerTaxNumber"), std::string(demo::kCustomer.taxId));
    EXPECT_EQ(print.at("discount"), 1);
    ASSERT_EQ(print.at("items").size(), dav.GetQuantidadeItem());
    EXPECT_NE(print.at("items")[0].at("product"), "");
    EXPECT_EQ(print.at("items")[0].at("quantity"), 2);
    // Unlike the summary, ImprimeDAV hands back the very path that the ERP wrote, and the file
    // stays there. Fetching it and removing the host's copy is left to CCFTrataDadosDAV.
    EXPECT_EQ(print.at("file").get<std::string>(), file) << "a DAV's file stays in the host";
    EXPECT_TRUE(Mentions(Opened(file), "Orçamento Nº"));

    // Once the document has been acquired it can't be printed any more. The count stays at the two
    // prints of the loop, which shows that the refusal comes before the ERP is asked.
    CCFDadosPVDAV taken;
    ASSERT_EQ(server.AdquirePVDAV(key, &taken), S_OK);
    EXPECT_EQ(server.ImprimeDAV(key, &file), Falha(Msg::DadosInvalidos));
    EXPECT_EQ(sim::erp::Received("davPrint").size(), 2u);
    EXPECT_EQ(server.ImprimeDAV(0, &file), E_FAIL);
}

TEST_F(DavPrinting, ThePdfOfADavComesToThisMachineAndTheHostsCopyGoes) {
    const uint64_t key = Save(FullPreSale(till, TipoPVDAV::DAV));
    CCFTrataDadosDAV rules;
    rules.SetConexoes(&server);
    std::string local;
    ASSERT_TRUE(rules.ImprimePDF(key, &local));
    EXPECT_TRUE(ExtraiNomeArquivo(local).starts_with("DAV")) << local;
    EXPECT_TRUE(local.ends_with(".pdf")) << local;
    EXPECT_TRUE(Mentions(Opened(local), "Orçamento Nº"));
    const std::string inHost = LastPrint("davPrint").at("file");
    EXPECT_NE(inHost, local);
    EXPECT_FALSE(platform::FileExists(inHost)) << "the host's copy is removed";
    // The local copy belongs to the caller, so the test deletes it itself.
    platform::RemoveFile(local);

    std::string none;
    // Without a key the rules fail, leave the path empty and send nothing to the ERP, so the count
    // stays at one.
    EXPECT_FALSE(rules.ImprimePDF(0, &none));
    EXPECT_EQ(none, "");
    EXPECT_EQ(sim::erp::Received("davPrint").size(), 1u);
}

TEST_F(DavPrinting, ADavWithoutItemsOrRegisteredCustomerShowsTheTypedOne) {
    CCFDadosPVDAV dav = FullPreSale(till, TipoPVDAV::DAV);
    // The totals and instalments go with the items, so that the document doesn't claim amounts for
    // items it no longer has. No customer key is set, and so the name and tax number typed into
    // the document are printed.
    dav.RemoveTodosItem();
    dav.SetVlrTotalItens(0);
    dav.SetQtdTotalItens(0);
    dav.SetVlrTotalAPagar(0);
    dav.RemoveTodosParcela();
    const uint64_t key = Save(dav);
    ASSERT_EQ(server.ImprimeDAV(key, &file), S_OK);
    const Json print = LastPrint("davPrint");
    EXPECT_TRUE(print.at("items").empty());
    EXPECT_EQ(print.at("customer"), "João da Conceição");
    EXPECT_EQ(print.at("customerTaxNumber"), "52998224725");
    Opened(file);
}

// The library is loaded once in a process, so it is the one that lacks the entry from the start.
TEST_F(DavPrinting, AnErpThatCannotPrintLeavesTheDocumentAsItWas) {
    sim::erp::InstallLibrary("without_INTEGRACAO_ImprimeDAV_V09");
    const uint64_t key = Save(PlainPreSale(till, TipoPVDAV::DAV));
    EXPECT_EQ(server.ImprimeDAV(key, &file), Falha(Msg::ERPSemFuncao));
    EXPECT_EQ(server.GetUltimoErro()->GetCodigoServidor(), CodigoServidor::PVDAV);
    // The document is still open, so the printed mark depends on the ERP having made the print.
    EXPECT_EQ(Read(key).GetSituacao(), SituacaoPVDAV::Aberto);
}

TEST_F(DavPrinting, AServiceOrderOfAVehicleListsTheOrdersItReplacesAndSkipsABrandThatIsGone) {
    // Orders are saved from the oldest on, because each needs the key of the one it replaces. The
    // print lists them the other way round, nearest first, and doesn't list the order being
    // printed.
    const CCFDadosPVDAV oldest = Read(Save(ServiceOrder(0)));
    const CCFDadosPVDAV older = Read(Save(ServiceOrder(oldest.GetChaveCompostaPVDAV())));
    const uint64_t key = Save(ServiceOrder(older.GetChaveCompostaPVDAV()));

    ASSERT_EQ(server.ImprimeDAV(key, &file), S_OK);
    const Json print = LastPrint("davPrint");
    EXPECT_EQ(print.at("type"), 3);
    EXPECT_EQ(print.at("year"), 2019);
    EXPECT_EQ(print.at("renavam"), "123456789");
    EXPECT_EQ(print.at("plate"), "ABC1D234");
    // The brand's key leads to no entry, which gives an empty text and doesn't stop the print.
    EXPECT_EQ(print.at("brand"), "");
    EXPECT_EQ(print.at("model"), "Congelador horizontal de 300 litros");
    EXPECT_EQ(print.at("replaces"), Json::array({older.GetNumeroSequencial(), oldest.GetNumeroSequencial()}));
    EXPECT_TRUE(Mentions(Opened(file), "Substitui o DAV-OS"));
}

// The older order, stored again, names the newer one as replaced: the chain comes back to where it began.
TEST_F(DavPrinting, AChainOfReplacedOrdersThatComesBackEndsThere) {
    const uint64_t older = Save(ServiceOrder(0));
    const uint64_t newer = Save(ServiceOrder(older));
    // The loop can only be closed afterwards: the newer order's key doesn't exist until it is
    // saved, so the older one is read back, changed and stored under its own key.
    CCFDadosPVDAV again = Read(older);
    again.GetPtrListaInfoOS()->GetAt(0).SetChaveCompostaSubstituido(newer);
    uint64_t key = 0;
    uint32_t answer = 0;
    ASSERT_EQ(server.GravaPVDAV(older, &again, &key, &answer), S_OK);
    ASSERT_EQ(key, older);

    ASSERT_EQ(server.ImprimeDAV(newer, &file), S_OK);
    // From the newer order the chain runs older, newer, older and so on. The list ends before the
    // older one would appear twice, so the printed order itself is in it once. Without such a stop
    // the walk would not end.
    EXPECT_EQ(LastPrint("davPrint").at("replaces"),
              Json::array({Read(older).GetNumeroSequencial(), Read(newer).GetNumeroSequencial()}));
}

TEST_F(DavPrinting, AServiceOrderOfAnEquipmentShowsItsDescriptionBrandAndSerial) {
    CCFDadosPVDAV order = PlainPreSale(till, TipoPVDAV::DAVOS);
    // The assignment replaces the whole record, so members not named here become zero or empty.
    // That is why the Renavam, the model and the replaced orders are blank in the print.
    order.GetPtrListaInfoOS()->GetAt(0).GetDados() = {.ulPonteiroEquipamento = shop.Equipment(),
                                                      .ulPonteiroMarca = BrandOrModel(1),
                                                      .szNumeroSerie = "SN-0042",
                                                      .ucTipoItemConserto = TipoItemConserto::Equipamento};
    ASSERT_EQ(server.ImprimeDAV(Save(order), &file), S_OK);
    const Json print = LastPrint("davPrint");
    EXPECT_EQ(print.at("type"), 2);
    EXPECT_EQ(print.at("object"), "Congelador cedido em comodato");
    EXPECT_EQ(print.at("brand"), "Polar Refrigeração");
    EXPECT_EQ(print.at("model"), "");
    EXPECT_EQ(print.at("serial"), "SN-0042");
    EXPECT_EQ(print.at("renavam"), "");
    EXPECT_TRUE(print.at("replaces").empty());
}

}  // namespace

namespace {

// Doesn't derive from the other fixture because the kind of host is fixed when the shop is built.
// The clock is declared first, so it exists before the shop and outlives it.
class PrintingInRealHost : public testing::Test {
protected:
    FakeClock clock;
    SellingShop shop{Host::Real};
};

TEST_F(PrintingInRealHost, BothPrintsAndTheNumberOfADayCrossTheHost) {
    Till& till = shop.till;
    shop.Store(DailySummary(till, 1));
    const Control control{.ulData = till.day, .ulNrMapa = 3, .ulPonteiroFilial = till.branch};
    std::string file;
    ASSERT_EQ(shop.Server().ImprimeMapaResumo(control, &file), S_OK);
    EXPECT_TRUE(Mentions(Opened(file), "MAPA RESUMO Nº 3"));

    ASSERT_EQ(shop.Server().GravaImpressaoMapaResumo(&control), S_OK);
    // Only the number is cleared, so the 3 that comes back must have been read from what was
    // recorded, across the process boundary.
    Control asked = control;
    asked.ulNrMapa = 0;
    ASSERT_EQ(shop.Server().BuscaNumeroRelatorioMap(&asked), S_OK);
    EXPECT_EQ(asked.ulNrMapa, 3u);
    EXPECT_EQ(asked.ulPonteiroFilial, till.branch);

    uint64_t key = 0;
    uint32_t answer = 0;
    const CCFDadosPVDAV dav = PlainPreSale(till, TipoPVDAV::DAV);
    ASSERT_EQ(shop.Server().GravaPVDAV(0, &dav, &key, &answer), S_OK);
    ASSERT_EQ(shop.Server().ImprimeDAV(key, &file), S_OK);
    Opened(file);
}

}  // namespace
