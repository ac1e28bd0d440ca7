// The management reports of the ERP's report tools: the factory, the filter of a report by period, branch and printer,
// and the start of the report program on the run's file.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <chrono>
#include <filesystem>
#include <thread>

#include "base/Progresso.h"
#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "base/text/Mensagens.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "programs/zqecf/Inicio.h"
#include "programs/zqecf/JanelaPrincipal.h"
#include "sim/erp/Received.h"
#include "sim/report/RunTable.h"
#include "tests/data/services/relatorios/Shop.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ui/LongWork.h"
#include "tests/support/ui/Screen.h"
#include "tests/support/ui/TabOrder.h"
#include "ui/framework/controles/consulta/CFEditProdutoServico.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/relatorios/CFRelatoriosStrategy.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Kind = CCFRelatoriosStrategy::RelatoriosECF;

constexpr std::string_view kNoRows = "Não existem dados para este relatório.";
constexpr std::string_view kKeepLogFilter = "MFA Log de COO - Contador de Ordem de Operação";

class ReportFactory : public testing::Test {
protected:
    void SetUp() override {
        shop.StoreDay();
        ASSERT_TRUE(GravaValorRegistro(kChaveFabricante, "LocalTalvo", platform::PathInRoot("TalvoLocal")));
        // In place of the report program, one that writes down how it was started.
        const std::string program = GetPathInstalacao(TipoSistema::Talvo) + "/PXRELAT";
        std::filesystem::remove(program);
        platform::ReplaceFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + started + ".part\"\nmv \"" + started +
                                           ".part\" \"" + started + "\"\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    void Ask(int kind, bool print = false) {
        CCFRelatoriosStrategy factory;
        factory.SetConexoes(&shop.Server());
        ASSERT_EQ(factory.Inicializa(shop.Identity()), S_OK);
        factory.CriaRelatorio(kind, print);
    }

    // Without waiting: a program started by mistake would also show in the next Started, under its own run's name.
    bool NothingStarted() { return !platform::FileExists(started); }

    // The arguments of the report program, once it has written them.
    std::vector<std::string> Started() {
        for (int i = 0; i < 6000 && !platform::FileExists(started); ++i)  // a minute at most, on a loaded machine
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!platform::FileExists(started))
            return {};
        std::vector<std::string> arguments;
        std::istringstream lines(platform::ReadFile(started));
        for (std::string line; std::getline(lines, line);)
            arguments.push_back(line);
        std::filesystem::remove(started);
        return arguments;
    }

    void Period(uint32_t from, uint32_t to) {
        screen.Find<CCFEditData>("dataInicial").SetData(from);
        screen.Find<CCFEditData>("dataFinal").SetData(to);
    }
    void Ok() { screen.Click(screen.Find("ok")); }
    // On its box, which is at the left of its row.
    void ToggleKeepFilter() {
        QWidget& box = screen.Find("manterFiltro");
        screen.Click(box, QPoint(box.height() / 2, box.height() / 2));
    }

    FakeClock clock;
    ReportShop shop{Host::Real};
    const std::string started = platform::PathInRoot("pxrelat-started.txt");
    Screen screen;
    MessageRecorder messages;
};

TEST_F(ReportFactory, RefusesAnUnknownKindAndAMachineWithoutTheERPsLocalFolder) {
    Ask(0);
    Ask(11);
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(730), LeTextoMensagem(730)));
    messages.Clear();
    ASSERT_TRUE(GravaValorRegistro(kChaveFabricante, "LocalTalvo", ""));
    Ask(Kind::LogCOO);
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(483)));
}

TEST_F(ReportFactory, TheLogOfADayIsWrittenAndShownOrPrintedByTheReportProgram) {
    screen.OnNextModal([&](QWidget& dialog) {
        EXPECT_EQ(DeQt(dialog.windowTitle()), "Relatórios - Trocas de Operador");
        EXPECT_EQ(screen.Find<CCFEditData>("dataInicial").GetDataComoNumero(), 20260310u);
        Period(20260301, 20260302);
        Ok();
        EXPECT_THAT(messages.Texts(), ElementsAre(kNoRows));
        EXPECT_EQ(messages.Boxes().back().estilo, kCaixaInformacao);
        EXPECT_TRUE(NothingStarted());
        // Another period may find something: the filter stays for it.
        EXPECT_TRUE(dialog.isVisible());
        screen.Press(Qt::Key_Escape);
    });
    Ask(Kind::TrocaOperador);

    messages.Clear();
    screen.OnNextModal([&](QWidget& /*dialog*/) {
        Period(shop.till.day, shop.till.day);
        screen.Shoot("log-coo");
        Ok();
    });
    Ask(Kind::LogCOO);
    EXPECT_THAT(messages.Texts(), IsEmpty());
    const std::vector<std::string> arguments = Started();
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[1], "-TV");
    ASSERT_THAT(arguments[0], testing::StartsWith("-E" + GetPathTemporario() + "COO"));
    const sim::report::Run run = sim::report::ReadRun(platform::ReadFile(arguments[0].substr(2)));
    EXPECT_EQ(run.rows.size(), 2u);

    // Asked for print, the same run goes to the report program's printing.
    screen.OnNextModal([&](QWidget& /*dialog*/) {
        Period(shop.till.day, shop.till.day);
        Ok();
    });
    Ask(Kind::LogCOO, true);
    EXPECT_THAT(messages.Texts(), IsEmpty());
    const std::vector<std::string> printed = Started();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[1], "-TI");
    ASSERT_THAT(printed[0], testing::StartsWith("-E" + GetPathTemporario() + "COO"));
    EXPECT_NE(printed[0], arguments[0]) << "each run has a file of its own";
    EXPECT_EQ(sim::report::ReadRun(platform::ReadFile(printed[0].substr(2))).rows.size(), 2u);
}

// Stopped while the host sends its rows, by Escape and by Cancelar, the report writes no file and starts no report
// program, and its dialog stays open with the reason under its controls; not stopped, the same report is shown.
TEST_F(ReportFactory, AReportStoppedHalfWayWritesNoFile) {
    const auto runs = [] { return platform::ListFiles(GetPathTemporario(), "COO*"); };
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "by Escape" : "by Cancelar");
        screen.OnNextModal([&](QWidget& dialog) {
            Period(shop.till.day, shop.till.day);
            const auto shown = StopOnceAStepShows(screen, byEscape);
            Ok();
            EXPECT_FALSE(shown().first.empty());
            EXPECT_THAT(messages.Texts(), IsEmpty());
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(DeQt(screen.Find<QLabel>("etapa").text()), LeTextoMensagem(Msg::TrabalhoCancelado));
            screen.Shoot("relatorio-cancelado");
            screen.Press(Qt::Key_Escape);
        });
        Ask(Kind::LogCOO);
        EXPECT_TRUE(NothingStarted());
        EXPECT_THAT(runs(), IsEmpty());
    }
    screen.OnNextModal([&](QWidget& /*dialog*/) {
        Period(shop.till.day, shop.till.day);
        Ok();
    });
    Ask(Kind::LogCOO);
    EXPECT_EQ(Started().size(), 2u);
    EXPECT_EQ(runs().size(), 1u);
}

TEST_F(ReportFactory, AKeptFilterRunsWithoutClosingAndReopensAfterCancel) {
    screen.OnNextModal([&](QWidget& dialog) {
        ToggleKeepFilter();
        EXPECT_EQ(LePerfil("Relatorios", kKeepLogFilter), "1");
        Period(shop.till.day, shop.till.day);
        Ok();
        EXPECT_EQ(Started().size(), 2u);
        EXPECT_TRUE(dialog.isVisible());
        screen.Press(Qt::Key_Escape);
    });
    // Shown again, from its start, with the box as stored; unticked, Cancel ends it.
    screen.OnNextModal([&](QWidget& /*dialog*/) {
        EXPECT_EQ(screen.Find<CCFEditData>("dataInicial").GetDataComoNumero(), 20260310u);
        EXPECT_TRUE(screen.Find<QCheckBox>("manterFiltro").isChecked());
        ToggleKeepFilter();
        screen.Press(Qt::Key_Escape);
    });
    Ask(Kind::LogCOO);
    EXPECT_EQ(LePerfil("Relatorios", kKeepLogFilter), "0");
}

TEST_F(ReportFactory, EachReportByPrinterRefusesAReversedPeriodAndTheTotalizersAnEmptyDate) {
    struct Case {
        int kind;
        uint32_t from, to;
        NumeroMensagem warning;
        std::string_view focus;
        int64_t fromKey = 0, toKey = 0;
    };
    const Case cases[] = {
        {Kind::LogCOO, 20260310, 20260309, 148, "dataInicial"},
        {Kind::TrocaOperador, 20260310, 20260309, 148, "dataInicial"},
        {Kind::TotalizadoresAliquotas, 20260310, 20260309, 148, "dataInicial"},
        {Kind::Totalizadores, 20260310, 20260309, 148, "dataInicial"},
        {Kind::Totalizadores, 0, 20260309, 353, "dataInicial"},
        {Kind::Totalizadores, 20260310, 0, 354, "dataFinal"},
        {Kind::TransacoesTEF, 20260310, 20260309, 148, "dataInicial"},
        {Kind::MapaResumo, 20260310, 20260309, 148, "dataInicial"},
        {Kind::MapaResumo, 20260310, 20260310, 149, "dataInicial", 10, 5},
        {Kind::CuponsEmitidos, 20260310, 20260309, 148, "dataInicial"},
        {Kind::CuponsEmitidos, 20260310, 20260310, 290, "dataInicial", 10, 5},
        {Kind::TotalVendas, 20260310, 20260309, 148, "dataInicial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        messages.Clear();
        screen.OnNextModal([&](QWidget& dialog) {
            Period(c.from, c.to);
            if (c.fromKey != 0) {
                const bool summaries = c.kind == Kind::MapaResumo;
                screen.Find<CCFEditValor>(summaries ? "chaveInicial" : "cooInicial")
                    .SetValor(c.fromKey * kEscalaCurrency);
                screen.Find<CCFEditValor>(summaries ? "chaveFinal" : "cooFinal").SetValor(c.toKey * kEscalaCurrency);
            }
            screen.Shoot("report-" + std::to_string(c.kind));
            Ok();
            EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(c.warning))) << c.kind;
            EXPECT_EQ(screen.Focus(), c.focus) << c.kind;
            EXPECT_TRUE(dialog.isVisible());
            screen.Press(Qt::Key_Escape);
        });
        Ask(c.kind);
        EXPECT_TRUE(NothingStarted());
    }
}

// A day that no calendar has is refused by the name of its field before anything runs, also when OK is pressed by its
// mnemonic from inside the box.
TEST_F(ReportFactory, ADayThatNoCalendarHasIsRefusedBeforeTheReportRuns) {
    const struct {
        int kind;
        std::string_view box, field;
    } cases[] = {
        {Kind::CuponsEmitidos, "dataFinal", "Data final (Período de Emissão)"},
        {Kind::ImpressaoMapaResumo, "dia", "Data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        messages.Clear();
        screen.OnNextModal([&](QWidget& dialog) {
            screen.TypeOver(c.box, "31042026");
            screen.PressMnemonic(Qt::Key_O);
            EXPECT_THAT(messages.Texts(),
                        ElementsAre("A data 31/04/2026 informada em " + std::string(c.field) +
                                    " não existe. Informe dia, mês e ano de uma data do calendário."));
            EXPECT_EQ(screen.Focus(), c.box);
            EXPECT_TRUE(dialog.isVisible());
            screen.Press(Qt::Key_Escape);
        });
        Ask(c.kind, c.kind == Kind::ImpressaoMapaResumo);
        EXPECT_TRUE(NothingStarted());
    }
}

TEST_F(ReportFactory, AnotherBranchEmptiesThePrinterAndTheSameBranchKeepsIt) {
    screen.OnNextModal([&](QWidget& /*dialog*/) {
        auto& branch = screen.Find<CCFEditFilial>("filial");
        auto& printer = screen.Find<CCFEditECF>("ecf");
        printer.SetText("ECF01");
        screen.Click(branch);
        screen.Type("01");
        screen.Press(Qt::Key_Tab);
        EXPECT_EQ(branch.GetPosicao(), shop.till.branch);
        EXPECT_EQ(printer.GetText(), "");
        printer.SetText("ECF01");
        screen.Click(branch);
        screen.Press(Qt::Key_Tab);
        EXPECT_EQ(printer.GetText(), "ECF01");
        screen.Press(Qt::Key_Escape);
    });
    Ask(Kind::LogCOO);
}

TEST_F(ReportFactory, LeavingOutOtherItemsIsOfferedOnlyWhileAProductIsChosen) {
    screen.OnNextModal([&](QWidget& /*dialog*/) {
        auto& leaveOut = screen.Find("desconsiderar");
        EXPECT_FALSE(leaveOut.isEnabled());
        auto& product = screen.Find<CCFEditProdutoServico>("produto");
        screen.Click(product);
        screen.Type(std::string(demo::kRice.barCode));
        screen.Press(Qt::Key_Tab);
        EXPECT_NE(product.GetPosicaoAnalitico(), 0u);
        EXPECT_TRUE(leaveOut.isEnabled());
        screen.Click(product);
        product.SetText("");
        screen.Press(Qt::Key_Tab);
        EXPECT_FALSE(leaveOut.isEnabled());
        screen.Press(Qt::Key_Escape);
    });
    Ask(Kind::TotalVendas);
}

// The coupons of the day are numbered 1 and 2; a range of COO narrows the report down, and both at 0 leave it open.
TEST_F(ReportFactory, TheCouponsReportTakesItsRangeOfCOO) {
    const auto run = [&](int64_t from, int64_t to) {
        messages.Clear();
        screen.OnNextModal([&](QWidget& dialog) {
            Period(shop.till.day, shop.till.day);
            screen.Find<CCFEditValor>("cooInicial").SetValor(from * kEscalaCurrency);
            screen.Find<CCFEditValor>("cooFinal").SetValor(to * kEscalaCurrency);
            Ok();
            // A run that found nothing leaves the filter open.
            if (dialog.isVisible())
                screen.Press(Qt::Key_Escape);
        });
        Ask(Kind::CuponsEmitidos);
        if (!messages.Texts().empty())
            return std::string(messages.Texts().front());
        const std::vector<std::string> arguments = Started();
        if (arguments.empty())
            return std::string("nothing started");
        size_t coupons = 0;
        for (const sim::report::Row& row : sim::report::ReadRun(platform::ReadFile(arguments[0].substr(2))).rows)
            coupons += row.subordinate ? 0 : 1;
        return std::to_string(coupons) + " coupons";
    };
    EXPECT_EQ(run(0, 0), "2 coupons");
    EXPECT_EQ(run(2, 2), "1 coupons");
    EXPECT_EQ(run(5, 9), kNoRows);
}

// Tab runs from the period down to the buttons, as the eye reads the dialog; a disabled box is passed over.
TEST_F(ReportFactory, TabGoesThroughEachFilterAsTheEyeReadsIt) {
    using Names = std::vector<std::string>;
    const Names coupons = {"cooInicial", "cooFinal", "vendedor",      "cliente",
                           "produto",    "servico",  "tabelaProduto", "tabelaServico"};
    const std::pair<int, Names> reports[] = {
        {Kind::CuponsEmitidos, coupons},
        {Kind::PagamentosPorCupom, coupons},
        {Kind::MapaResumo, {"chaveInicial", "chaveFinal"}},
        {Kind::LogCOO, {}},
        {Kind::Totalizadores, {}},
        {Kind::TrocaOperador, {}},
        {Kind::TotalizadoresAliquotas, {}},
        {Kind::TotalVendas, {"vendedor", "produto", "servico"}},
        {Kind::TransacoesTEF, {"vendedor", "cliente"}},
    };
    for (const auto& [kind, own] : reports) {
        SCOPED_TRACE(kind);
        screen.OnNextModal([&](QWidget& /*dialog*/) {
            const std::vector<TabStop> stops = WalkTabs(screen);
            Names names;
            for (const TabStop& stop : stops)
                names.push_back(stop.name);
            Names expected = {"dataInicial", "dataFinal", "filial", "ecf"};
            expected.insert(expected.end(), own.begin(), own.end());
            expected.insert(expected.end(), {"manterFiltro", "ok", "cancelar"});
            EXPECT_EQ(names, expected);
            EXPECT_TRUE(InReadingOrder(stops));
            screen.Press(Qt::Key_Escape);
        });
        Ask(kind);
    }
}

// The management program's report menu runs each report on the host's data, for the shop's manager, who holds the
// right of each.
TEST_F(ReportFactory, EachEntryOfTheReportMenuRunsItsReport) {
    const std::pair<std::string_view, std::string_view> entries[] = {
        {"Cupons Emitidos", "CFE"},
        {"Pagamentos Efetuados por Cupom", "PGT"},
        {"Mapas Resumo", "MAP"},
        {"Log COO", "COO"},
        {"Totalizadores Formas de Pagamento", "TOT"},
        {"Trocas de Operador", "TRO"},
        {"Totalizadores de Alíquotas", "TAQ"},
        {"Total de Vendas", "TVE"},
        {"Transações TEF", "TEF"},
    };
    CSessaoZQECF session;
    session.SetConexoes(&shop.Server());
    ASSERT_EQ(session.Inicializa(DemoShop::Identity(demo::kSupervisor.key)), S_OK);
    ASSERT_EQ(shop.Server().LePermissaoUsuario(demo::kSupervisor.key, &session.direitos), S_OK);
    CCFJanelaPrincipal window(session);
    screen.Show(window);
    for (const auto& [entry, component] : entries) {
        auto* action = window.findChild<QAction*>(ParaQt(entry));
        ASSERT_TRUE(action) << entry;
        screen.OnNextModal([&](QWidget& dialog) {
            EXPECT_THAT(DeQt(dialog.windowTitle()), testing::HasSubstr(std::string(entry))) << entry;
            Period(shop.till.day, shop.till.day);
            screen.Shoot(component);
            Ok();
        });
        action->trigger();
        const std::vector<std::string> arguments = Started();
        ASSERT_EQ(arguments.size(), 2u) << entry;
        EXPECT_THAT(arguments[0], testing::StartsWith("-E" + GetPathTemporario() + std::string(component))) << entry;
        // The demo's ERP names every field that its user chose, so that the report reads under its headings.
        for (const sim::report::Field& field : sim::report::ReadRun(platform::ReadFile(arguments[0].substr(2))).fields)
            EXPECT_NE(field.heading, "") << entry << " " << field.code;
    }
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

// The daily summary of a branch on its numbered form: the stored day holds the only summary.
class SummaryForm : public ReportFactory {
protected:
    SummaryForm() {
        WriteTestFile(TestPath("bin/xdg-open"),
                      "#!/bin/sh\nprintf '%s' \"$1\" >\"$0.new\" && mv \"$0.new\" \"$0.got\"\n");
        std::filesystem::permissions(TestPath("bin/xdg-open"), std::filesystem::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(TestPath("bin:")) + path_);
    }
    ~SummaryForm() override { qputenv("PATH", path_); }

    // The file that the desktop was asked to open since the last time, once it has been.
    std::string Opened() {
        const std::string got = TestPath("bin/xdg-open.got");
        for (int i = 0; i < 6000 && !platform::FileExists(got); ++i)  // a minute at most, on a loaded machine
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!platform::FileExists(got))
            return {};
        std::string file = platform::ReadFile(got);
        std::filesystem::remove(got);
        return file;
    }
    bool NothingOpened() { return !platform::FileExists(TestPath("bin/xdg-open.got")); }

    void SetLastPrinted(uint32_t day, uint32_t number) {
        CCFDadosMestreFilial master;
        ASSERT_EQ(shop.Server().LeMestreFilial(shop.till.branch, &master, 0xFFFF), S_OK);
        master.SetDataUltimoMapImpresso(day);
        master.SetNumeroUltimoMapImpresso(number);
        ASSERT_EQ(shop.Server().GravaMestreFilial(shop.till.branch, &master), S_OK);
    }
    std::pair<uint32_t, uint32_t> LastPrinted() {
        CCFDadosMestreFilial master;
        EXPECT_EQ(shop.Server().LeMestreFilial(shop.till.branch, &master, 0xFFFF), S_OK);
        return {master.GetDataUltimoMapImpresso(), master.GetNumeroUltimoMapImpresso()};
    }

    // Asks for the form of that branch and day, and tells whether the dialog closed.
    bool Print(uint32_t branch, uint32_t day) {
        bool closed = false;
        screen.OnNextModal([&](QWidget& dialog) {
            EXPECT_EQ(DeQt(dialog.windowTitle()), "Mapa Resumo");
            screen.Find<CCFEditFilial>("filial").SetPosicao(branch);
            screen.Find<CCFEditData>("dia").SetData(day);
            screen.Shoot("summary-form");
            Ok();
            closed = !dialog.isVisible();
            if (!closed)
                screen.Press(Qt::Key_Escape);
        });
        Ask(Kind::ImpressaoMapaResumo, true);
        return closed;
    }

    const QByteArray path_ = qgetenv("PATH");
};

TEST_F(SummaryForm, PrintsTheDaysInOrderAndKeepsTheirNumbers) {
    // The form needs neither the ERP's local folder nor its report tools.
    ASSERT_TRUE(GravaValorRegistro(kChaveFabricante, "LocalTalvo", ""));
    const uint32_t day = shop.till.day;
    SetLastPrinted(day - 1, 7);

    EXPECT_FALSE(Print(0, day));
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(129)));
    messages.Clear();

    // Asked for a later day, the skipped day with a summary is offered first.
    messages.Answer(Resposta::Nao);
    EXPECT_FALSE(Print(shop.till.branch, day + 1));
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(364)));
    EXPECT_EQ(LastPrinted(), std::pair(day - 1, 7u));
    EXPECT_TRUE(NothingOpened());

    messages.Clear();
    messages.Answer(Resposta::Sim);
    EXPECT_TRUE(Print(shop.till.branch, day + 1));
    EXPECT_EQ(LastPrinted(), std::pair(day, 8u));
    const std::string pdf = Opened();
    EXPECT_THAT(pdf, testing::EndsWith(".pdf"));
    EXPECT_TRUE(platform::FileExists(pdf)) << pdf;
    // Whether or not the desktop could show it, the user is told where the file lies.
    EXPECT_THAT(messages.Texts(),
                ElementsAre(LeTextoMensagem(364), "O Mapa Resumo nº 8, do movimento de " + CCFDataEx(day).GetData("/") +
                                                      ", foi gravado no arquivo:\n" + pdf));
    EXPECT_EQ(messages.Boxes().back().estilo, kCaixaInformacao);

    // The same day again keeps its number; a day without a summary is refused.
    messages.Clear();
    EXPECT_TRUE(Print(shop.till.branch, day));
    EXPECT_EQ(LastPrinted(), std::pair(day, 8u));
    EXPECT_THAT(Opened(), testing::EndsWith(".pdf"));
    messages.Clear();
    EXPECT_FALSE(Print(shop.till.branch, day + 1));
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(365)));
    EXPECT_TRUE(NothingOpened());
}

TEST_F(SummaryForm, AMapThatNoProgramOpensLeavesTheNumberingAsItWas) {
    const uint32_t day = shop.till.day;
    SetLastPrinted(day - 1, 7);
    WriteTestFile(TestPath("bin/xdg-open"), "#!/bin/sh\nexit 4\n");
    EXPECT_TRUE(Print(shop.till.branch, day));
    EXPECT_EQ(LastPrinted(), std::pair(day - 1, 7u));
    EXPECT_THAT(messages.Texts(), ElementsAre("Não foi possível executar este módulo.",
                                              StartsWith("O Mapa Resumo nº 8, do movimento de ")));

    // Once it can be seen, the day is printed under the number that it was going to have.
    WriteTestFile(TestPath("bin/xdg-open"), "#!/bin/sh\nprintf '%s' \"$1\" >\"$0.got\"\n");
    EXPECT_TRUE(Print(shop.till.branch, day));
    EXPECT_THAT(Opened(), testing::EndsWith(".pdf"));
    EXPECT_EQ(LastPrinted(), std::pair(day, 8u));
}

// A failure of the data tells its reason and leaves the dialog open instead of ending the program; the numbering that
// it could not store is stored by the next try.
TEST_F(SummaryForm, AFailureOfTheDataIsToldAndTheDialogStays) {
    const uint32_t day = shop.till.day;
    SetLastPrinted(day - 1, 7);
    // The branch's master file cannot be read while a folder stands in its place.
    const std::string master = PathDentroDe(GetPathEmpresa(TestCompany::kName), "CFMESFIL.DAT");
    std::filesystem::rename(master, master + ".aside");
    platform::CreateFolder(master);
    EXPECT_FALSE(Print(shop.till.branch, day));
    platform::RemoveFolder(master);
    std::filesystem::rename(master + ".aside", master);
    EXPECT_THAT(messages.Texts(), ElementsAre(Not(IsEmpty())));
    EXPECT_EQ(LastPrinted(), std::pair(day - 1, 7u));
    messages.Clear();
    EXPECT_TRUE(Print(shop.till.branch, day));
    EXPECT_EQ(LastPrinted(), std::pair(day, 8u));
}

TEST_F(SummaryForm, AnEarlierDayIsPrintedAgainUnderItsOwnNumberAndRefusedWhenItHasNone) {
    const uint32_t day = shop.till.day;
    // Later maps were printed, but never this day's: it has no number to be printed again under.
    SetLastPrinted(day + 1, 9);
    EXPECT_FALSE(Print(shop.till.branch, day));
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(363)));
    EXPECT_TRUE(NothingOpened());
    EXPECT_EQ(LastPrinted(), std::pair(day + 1, 9u));

    messages.Clear();
    SetLastPrinted(day - 1, 7);
    ASSERT_TRUE(Print(shop.till.branch, day));
    ASSERT_EQ(LastPrinted(), std::pair(day, 8u));
    Opened();

    // Printed again after later ones, the day keeps its number 8 and the numbering stays where it is.
    messages.Clear();
    SetLastPrinted(day + 1, 9);
    EXPECT_TRUE(Print(shop.till.branch, day));
    EXPECT_THAT(Opened(), testing::EndsWith(".pdf"));
    const std::vector<sim::erp::Json> prints = sim::erp::Received("summaryPrint");
    ASSERT_FALSE(prints.empty());
    EXPECT_EQ(prints.back().at("number"), 8);
    EXPECT_EQ(LastPrinted(), std::pair(day + 1, 9u));
    EXPECT_THAT(messages.Texts(), ElementsAre(StartsWith("O Mapa Resumo nº 8, do movimento de ")));
}

}  // namespace
