/*
 * Drives the fiscal menu and the dialogs behind it by keys and clicks, and checks the message
 * boxes, the printer's tape, the files written and what the simulated tax office accepted. Windows
 * are modal, so what the user will do is queued with screen.OnNextModal() before the call that
 * opens the window, and answers to questions are queued with messages.Answer() in the same way.
 * FiscalMenu joins the till with these two and a menu; Run() opens that menu, chooses a line and
 * returns how it ended, IDOK when the line did its job and IDCANCEL when it failed and was left by
 * Escape. The tests of the tax files work on the server through a manager object of their own, as
 * the replica refuses several of them. Sending needs a summary that Synchronise() has brought to
 * the server first.
 */
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <functional>

#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "base/text/Campos.h"
#include "base/text/Descricoes.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/files/ChaveEAD.h"
#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/TransferenciaArquivos.h"
#include "data/services/integracao/MsgIntegracao.h"
#include "fiscal/paf/MsgPAF.h"
#include "platform/FileSystem.h"
#include "sim/demo/TaxOffice.h"
#include "sim/erp/Company.h"
#include "sim/fisco/TaxOffice.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ui/Screen.h"
#include "tests/ui/ecf/TillFixture.h"
#include "ui/devices/ecf/CFControleEnvioArquivosFISCO.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "ui/fiscal/livros/CFAtoCotepe3505Dlg.h"
#include "ui/fiscal/livros/CFRelatorioSEFIIPEDlg.h"
#include "ui/fiscal/livros/CFSintegraDlg.h"
#include "ui/fiscal/livros/CFSpedFiscalDlg.h"
#include "ui/fiscal/menu/CFEnvioFiscoReducaoZDlg.h"
#include "ui/fiscal/menu/CFGridLogCOO.h"
#include "ui/fiscal/menu/CFMenuFiscalDlg.h"
#include "ui/fiscal/menu/CFMenuFiscalLeituraMemoriaFiscalDlg.h"
#include "ui/fiscal/menu/CFMenuFiscalRegistrosPAFDlg.h"
#include "ui/fiscal/menu/CFMenuFiscalVendasIdentificadasDlg.h"
#include "ui/fiscal/menu/CFMenuFiscalVendasPeriodoDlg.h"
#include "ui/fiscal/menu/CFPosDesbloqueioECFDlg.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/controles/edicao/CFEditValor.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

// The fiscal menu of the till, lent the till's printer access, driven by keys.
class FiscalMenu : public Till {
protected:
    // The key is installed before a test runs, since the files that the menu writes end in a
    // signature made with it.
    FiscalMenu() { InstalaChaveEAD(); }

    // Opens and closes the day of that morning, and gives its daily summary as the till's replica holds it.
    CCFArray<CCFDadosMapaResumo> DayClosedOn(const platform::LocalTime& morning) {
        clock.Set(morning);
        OpenDay();
        CloseDay();
        // The date as one number: 2026, 12 and 31 give 20261231, the form in which the search
        // takes both ends of its period.
        const uint32_t day = static_cast<uint32_t>(morning.year * 10000 + morning.month * 100 + morning.day);
        CCFArray<CCFDadosMapaResumo> summaries;
        EXPECT_EQ(shop.Replica().BuscaMapaResumo({.ulDataInicial = day, .ulDataFinal = day}, &summaries), S_OK);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT can only stand in a function that
        // returns nothing. A caller that indexes the list checks its size itself.
        EXPECT_EQ(summaries.GetSize(), 1u);
        return summaries;
    }

    // The two reductions after `last` (CRZ 10 and 11), of two days, on the server, with `last` the last one sent, and
    // a tax office to send them to.
    void TwoReductionsAfterTheLastSent(uint32_t last = 9) {
        sim::demo::SetUpTaxOffice(shop.Identity());
        Reload();
        // An ASSERT inside a helper leaves only the helper. The wrapper makes its failure stop the
        // caller too, so that no reduction is made on a log that was not kept.
        ASSERT_NO_FATAL_FAILURE(KeepTheLogSoFar());
        // The printer counts on from here: with 9 the two closings become CRZ 10 and 11, and with
        // 9998 they become 9999 and 1.
        Change([&](State& s) { s.counters.crz = static_cast<int>(last); });
        for (const auto& [day, morning] : {std::pair{kToday, platform::LocalTime{2026, 12, 31, 8}},
                                           std::pair{20270101u, platform::LocalTime{2027, 1, 1, 8}}})
            ASSERT_NO_FATAL_FAILURE(ReduceAndSynchronise(day, morning));
        // Set last, on the server, which is the side that the sending reads. A test that also
        // looks at the till's warning sets it on the replica too.
        ASSERT_EQ(shop.Server().AtualizaCRZEnvioFisco(serial, last, true), S_OK);
    }

    // Opens and closes the day at that morning, and brings its summary to the server as the till's synchronisation does.
    void ReduceAndSynchronise(uint32_t day, const platform::LocalTime& morning) {
        clock.Set(morning);
        OpenDay();
        CloseDay();
        CCFArray<CCFDadosMapaResumo> summaries;
        // The same day at both ends, so that the second call does not bring the first day's
        // summary to the server again.
        ASSERT_EQ(shop.Replica().BuscaMapaResumo({.ulDataInicial = day, .ulDataFinal = day}, &summaries), S_OK);
        ASSERT_EQ(Synchronise(&summaries), S_OK);
    }

    // In the menu that is open, goes down the list to the line of that text and presses Enter on it.
    void Choose(QWidget& window, std::string_view line, std::function<void(QWidget&)> inner = nullptr) {
        auto& list = screen.Find<QListWidget>("funcoes");
        EXPECT_EQ(DeQt(window.windowTitle()), "Menu Fiscal");
        EXPECT_EQ(list.currentRow(), 0);
        // The loop stops after as many steps as the list has lines. A line that the menu does not
        // have then fails at the comparison below, instead of keeping the test here for ever.
        for (int row = 0; row < list.count() && DeQt(list.item(list.currentRow())->text()) != line; ++row)
            screen.Press(Qt::Key_Down);
        EXPECT_EQ(DeQt(list.currentItem()->text()), line);
        // Before the Enter, not after: the key returns only once the window that it opens has
        // closed, so a handler given later would be too late.
        if (inner)
            screen.OnNextModal(inner);
        screen.Press(Qt::Key_Return);
    }

    // Goes down the list to the line of that text and presses Enter on it. Then does
    // what `then` says in the menu that is still open, if it is. `inner` is what the user does in the window that the
    // line opens.
    int Run(std::string_view line, std::function<void()> then = nullptr,
            std::function<void(QWidget&)> inner = nullptr) {
        // A menu that the test has already prepared is left as it is. This is how a test runs the
        // menu on the server's data, or with a second call in the same test, without setting it up
        // again.
        if (!menu.EstaInicializado()) {
            menu.SetAcessoECF(&ecf);
            menu.InicializaDlgCom(ecf, false);
        }
        // The three arguments are captured by value and the handler is queued first; it runs
        // inside DoModal(), which does not return until the menu closes.
        screen.OnNextModal([this, line, then, inner](QWidget& window) {
            auto& list = screen.Find<QListWidget>("funcoes");
            screen.Shoot("menu-fiscal");
            Choose(window, line, inner);
            // A line that did its job closes the menu, so a menu still visible here means failure
            // or a line that left something to correct. Escape then ends it, which gives the
            // caller IDCANCEL.
            if (window.isVisible()) {
                if (then)
                    then();
                EXPECT_EQ(DeQt(list.currentItem()->text()), line) << "the failed line stays chosen";
                screen.Press(Qt::Key_Escape);
            }
        });
        return menu.DoModal();
    }

    // Today's summaries of the till, as its synchronisation brings them to the server, under `printer` and `branch`
    // when given.
    void SyncSummaries(uint32_t printer = 0, uint32_t branch = 0) {
        CCFArray<CCFDadosMapaResumo> summaries;
        ASSERT_EQ(shop.Replica().BuscaMapaResumo({.ulDataInicial = kToday, .ulDataFinal = kToday}, &summaries), S_OK);
        for (CCFDadosMapaResumo& summary : summaries) {
            // Zero leaves the summary under the printer and the branch that made it. With other
            // keys the same movement appears on the server as that of another printer or branch.
            if (printer != 0)
                summary.GetDados().ulPonteiroECF = printer;
            if (branch != 0)
                summary.GetDados().ulPonteiroFilial = branch;
        }
        ASSERT_EQ(Synchronise(&summaries, printer), S_OK);
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        const std::string folder = GetPathArquivosEletronicos(shop.kName);
        // The folder is made with the first file, so its absence means no files and is no failure.
        if (platform::FolderExists(folder))
            for (const auto& name : platform::ListFiles(folder))
                names.push_back(name);
        // Sorted, so that a comparison does not depend on the order in which the system lists a
        // folder.
        std::ranges::sort(names);
        return names;
    }

    // The menu is declared after the screen and the recorder, and so is destroyed before them.
    Screen screen;
    MessageRecorder messages;
    CCFMenuFiscalDlg menu;
};

const std::string kNotWritten =
    "Não foi possível gravar ou assinar o arquivo na pasta de arquivos eletrônicos. Verifique a pasta e o espaço em "
    "disco.";
// Said after the name of a file that the ERP wrote.
const std::string kWrittenByTheErp = "\n\nQuem gravou o arquivo foi o Talvo, com os dados que o ZQ ECF lhe entregou.";

// What a line leaves: the menu's end, the boxes in their order, the new part of the tape and the files written.
struct Case {
    std::string_view line;
    std::vector<Resposta> answers;
    int end;
    std::vector<std::string> boxes;
    std::string printed;  // a part of what was printed, or nothing printed
    std::vector<std::string> files;
};

TEST_F(FiscalMenu, EachFunctionDoesItsJob) {
    OpenDay();
    const std::string stem = serial + "_20261231_090000";
    // Both downloads share one signature name, because the clock does not move between the cases.
    // The files are therefore removed after each case, or the second download would find the
    // signature of the first.
    const std::string mf = stem + ".MF", mfd = stem + ".MFD", signature = stem + ".TXT";
    const std::string generated = "Arquivo gerado com sucesso:\n" + GetPathArquivosEletronicos(shop.kName) + "/";
    const std::string local =
        "Este terminal está usando os dados locais, que podem não ter tudo o que está no servidor. "
        "Deseja continuar assim mesmo?";
    const std::string slow = "A geração do arquivo pode levar vários minutos. Deseja continuar?";
    // A refused question ends in IDOK with nothing printed or written: the user changed their
    // mind, which is no failure to keep the menu open for. The question about local data comes
    // because this till works on its replica.
    const Case cases[] = {
        {"LX", {}, IDOK, {"Leitura X emitida com sucesso."}, "LEITURA X", {}},
        {"Tab. Índice Técnico Produção",
         {},
         IDOK,
         {"Este estabelecimento não possui Tabela de Índice Técnico de Produção."},
         "",
         {}},
        {"Parâmetros de Configuração",
         {},
         IDOK,
         {"A impressora fiscal vai imprimir os parâmetros de configuração do programa. Aguarde o fim da impressão.",
          "Parâmetros de configuração impressos com sucesso."},
         "PARAM",
         {}},
        {"Identificação do PAF-ECF", {Resposta::Nao}, IDOK, {local}, "", {}},
        {"Identificação do PAF-ECF", {Resposta::Sim}, IDOK, {local}, "IDENTIFICA", {}},
        {"Arq. MF", {Resposta::Nao}, IDOK, {slow}, "", {}},
        {"Arq. MF", {Resposta::Sim}, IDOK, {slow, generated + mf}, "", {mf, signature}},
        {"Arq. MFD", {Resposta::Sim}, IDOK, {slow, generated + mfd}, "", {mfd, signature}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Answers are queued in the order of the questions, before the menu opens.
        for (const Resposta answer : c.answers)
            messages.Answer(answer);
        // The tape only grows, so its length now marks where this case's print begins; an equal
        // length afterwards proves that nothing was printed.
        const size_t before = Tape().size();
        EXPECT_EQ(Run(c.line), c.end);
        EXPECT_EQ(messages.Texts(), c.boxes);
        if (c.printed.empty())
            EXPECT_EQ(Tape().size(), before);
        else
            EXPECT_THAT(Tape().substr(before), HasSubstr(c.printed));
        EXPECT_EQ(Files(), c.files);
        for (const std::string& file : Files())
            platform::RemoveFile(ConcatenaPath(GetPathArquivosEletronicos(shop.kName), file));
        messages.Clear();
    }
}

// The shop's state on the morning after a day was reduced: nothing printed yet today.
TEST_F(FiscalMenu, ItsReportsPrintBeforeTheDaysFirstDocument) {
    messages.Answer(Resposta::Sim);
    size_t before = Tape().size();
    EXPECT_EQ(Run("Identificação do PAF-ECF"), IDOK);
    EXPECT_THAT(Tape().substr(before), HasSubstr("IDENTIFICA"));
    before = Tape().size();
    EXPECT_EQ(Run("Parâmetros de Configuração"), IDOK);
    EXPECT_THAT(Tape().substr(before), HasSubstr("Parâmetros de configuração do PAF-ECF"));
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("dados locais"), HasSubstr("vai imprimir os parâmetros"),
                                              HasSubstr("impressos com sucesso")));
}

TEST_F(FiscalMenu, ADoubleClickOnALineRunsIt) {
    menu.SetAcessoECF(&ecf);
    menu.InicializaDlgCom(ecf, false);
    screen.OnNextModal([this](QWidget&) {
        auto& list = screen.Find<QListWidget>("funcoes");
        // Its letters are 24 pixels high, whatever the screen's resolution.
        EXPECT_EQ(QFontInfo(list.font()).pixelSize(), 24);
        // The menu's function numbers are also the rows of its list, so the constant finds the
        // line without its text.
        QListWidgetItem* line = list.item(CCFMenuFiscalDlg::TabIndiceTecnicoProducao);
        // The rectangle of an item is measured from the viewport, inside the list's frame, and the
        // viewport is the widget that gets the mouse.
        screen.DoubleClick(*list.viewport(), list.visualItemRect(line).center());
    });
    EXPECT_EQ(menu.DoModal(), IDOK);
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("Índice Técnico de Produção")));
    // The shop lacks a table that the fiscal menu offers: a warning.
    EXPECT_EQ(messages.Boxes().back().estilo, kCaixaAviso);
}

TEST_F(FiscalMenu, AFailureIsToldAndLeavesTheMenuOpenOnItsLine) {
    const std::string off =
        "Não foi possível conectar à impressora fiscal. Verifique se ela está ligada e conectada a "
        "este computador.";
    const std::string slow = "A geração do arquivo pode levar vários minutos. Deseja continuar?";
    // Gives the boxes since the last call and clears them, so that each step is compared with its
    // own messages alone.
    const auto texts = [this] {
        std::vector<std::string> texts = messages.Texts();
        messages.Clear();
        return texts;
    };

    // A coupon is open: the printer prints no report and writes no file.
    OpenDay();
    Must(OpenCoupon());
    const size_t printed = Tape().size();
    messages.Answer(Resposta::Sim);
    EXPECT_EQ(Run("Identificação do PAF-ECF"), IDCANCEL);
    EXPECT_THAT(texts(), ElementsAre(HasSubstr("dados locais"), HasSubstr("cupom fiscal aberto")));
    EXPECT_EQ(Run("Parâmetros de Configuração"), IDCANCEL);
    // The user is warned of what it is about to do, and of what stopped it.
    ASSERT_EQ(messages.Boxes().size(), 2u);
    EXPECT_EQ(messages.Boxes()[0].estilo, kCaixaAviso);
    EXPECT_EQ(messages.Boxes()[1].estilo, kCaixaAviso);
    EXPECT_THAT(texts(), ElementsAre(HasSubstr("vai imprimir os parâmetros"), HasSubstr("cupom fiscal aberto")));
    EXPECT_EQ(Tape().size(), printed);
    messages.Answer(Resposta::Sim);
    EXPECT_EQ(Run("Arq. MF"), IDCANCEL);
    // The question is asked first and the printer only after the answer, so an open coupon shows
    // up as the second box.
    EXPECT_THAT(texts(), ElementsAre(slow, HasSubstr("cupom")));
    EXPECT_THAT(Files(), IsEmpty());

    // The folder of the electronic files can't be made.
    Must(ecf.CancelarCupomFiscal(&coupon));
    const std::string folder = GetPathArquivosEletronicos(shop.kName);
    platform::CreateFolders(platform::ParentFolder(folder));
    // An empty file takes the folder's name, so that the folder cannot be created. The parent is
    // made first, as nothing has been written there yet.
    platform::CreateFileWithContent(folder, "");
    messages.Answer(Resposta::Sim);
    EXPECT_EQ(Run("Arq. MFD"), IDCANCEL);
    EXPECT_THAT(texts(), ElementsAre(slow, HasSubstr("gravar o arquivo")));
    platform::RemoveFile(folder);

    // The parameters' warning comes first, whatever the printer.
    Change([](State& s) { s.faults.off = true; });
    EXPECT_EQ(Run("LX"), IDCANCEL);
    EXPECT_THAT(texts(), ElementsAre(off));
    EXPECT_EQ(Run("Parâmetros de Configuração"), IDCANCEL);
    EXPECT_THAT(texts(), ElementsAre(HasSubstr("vai imprimir os parâmetros"), off));
}

TEST_F(FiscalMenu, AMenuWithoutAnAccessMakesOneAndKeepsIt) {
    OpenDay();
    CCFMenuFiscalDlg own;
    own.InicializaDlgCom(ecf, false);
    // Setting the menu up makes no access; the first function that needs the printer does.
    EXPECT_EQ(own.GetAcessoECF(), nullptr);
    const size_t before = Tape().size();
    ASSERT_TRUE(own.ChaveFuncaoMenuFiscal(CCFMenuFiscalDlg::LeituraX));
    CCFAcessoECF* const made = own.GetAcessoECF();
    ASSERT_NE(made, nullptr);
    // The menu was given the till's settings, not its access, so it must have opened its own
    // connection to the printer.
    EXPECT_NE(made, &ecf);
    ASSERT_TRUE(own.ChaveFuncaoMenuFiscal(CCFMenuFiscalDlg::LeituraX));
    // The second function uses the object of the first. A new one for each function would open the
    // printer again every time.
    EXPECT_EQ(own.GetAcessoECF(), made);
    const std::string printed = Tape().substr(before);
    // The first and the last place of the title differ, so it was printed twice, once by each
    // call.
    EXPECT_NE(printed.find("LEITURA X"), printed.rfind("LEITURA X"));

    // The count of functions is one past the last of them, and so is no function: the call returns
    // false. The name of an unknown number is a fixed text instead of an error.
    EXPECT_FALSE(own.ChaveFuncaoMenuFiscal(CCFMenuFiscalDlg::kQuantidadeFuncoes));
    EXPECT_EQ(CCFMenuFiscalDlg::GetNomeFuncaoMenuFiscal(-1), "** Função não Identificada **");
    EXPECT_EQ(CCFMenuFiscalDlg::GetNomeFuncaoMenuFiscal(CCFMenuFiscalDlg::VendasIdentificadas),
              "Vendas Identificadas pelo CPF/CNPJ");
}

// The till's access keeps its reasons on the replica, while a menu lent it may read the server.
TEST_F(FiscalMenu, ALentAccessTellsItsOwnReason) {
    OpenDay();
    Must(OpenCoupon());
    CCFMenuFiscalDlg lent;
    // The connections are set to the server before the access is lent, so that the two really hold
    // their errors in different places. The box must show the reason about the coupon, which the
    // lent access knows.
    lent.SetConexoes(&shop.Server());
    lent.SetAcessoECF(&ecf);
    lent.InicializaDlgSemDoModal(ecf.GetEmpresa(), ecf.GetUsuario(), ecf.GetNumeroSessao(), false);
    EXPECT_FALSE(lent.ChaveFuncaoMenuFiscal(CCFMenuFiscalDlg::LeituraX));
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("cupom")));
    EXPECT_EQ(lent.GetAcessoECF(), &ecf);
}

TEST_F(FiscalMenu, TheFiscalMemoryIsReadByPeriodOrByReductionsUntilTheReadingIsClosed) {
    OpenDay();
    SellRice();
    CloseDay();
    size_t before = Tape().size();
    // std::exchange moves the mark to the end of the tape and gives back the old one, so each call
    // returns just what was printed since the call before.
    const auto printed = [&before] {
        std::string tape = Tape();
        return tape.substr(std::exchange(before, tape.size()));
    };
    const std::string done = "Leitura da memória fiscal emitida com sucesso.";
    EXPECT_EQ(Run(
                  "LMF", [] {},
                  [&](QWidget& reading) {
                      EXPECT_EQ(DeQt(reading.windowTitle()), "Menu Fiscal - LMF");
                      // The dialog starts with the period chosen and today as its end, while the
                      // boxes for the reductions are off.
                      EXPECT_EQ(screen.Find<CCFEditData>("dataFinal").GetDataComoNumero(), kToday);
                      EXPECT_FALSE(screen.Find("numeroInicial").isEnabled());
                      screen.Shoot("menu-fiscal-lmf");
                      screen.Click(screen.Find("ok"));
                      EXPECT_THAT(printed(), AllOf(HasSubstr("MEMÓRIA FISCAL SIMPLIFICADA"),
                                                   HasSubstr("Reduções no período:                        0001")));
                      EXPECT_THAT(messages.Texts(), ElementsAre(done));

                      // The second reading changes both choices, complete instead of simplified
                      // and reductions instead of dates. The text must lose the word SIMPLIFICADA
                      // and name CRZ 1.
                      screen.Click(screen.Find("completa"));
                      screen.Click(screen.Find("porCRZ"));
                      screen.Press(Qt::Key_Return);
                      screen.Type("1\n1");
                      EXPECT_EQ(screen.Find<CCFEditValor>("numeroInicial").GetValorComoNumero(), 1);
                      EXPECT_EQ(screen.Find<CCFEditValor>("numeroFinal").GetValorComoNumero(), 1);
                      screen.Click(screen.Find("ok"));
                      EXPECT_THAT(printed(), AllOf(Not(HasSubstr("SIMPLIFICADA")), HasSubstr("CRZ:0001 CRO:001")));
                      EXPECT_FALSE(screen.Find("dataInicial").isEnabled());
                      // A finished reading leaves its window open for another one. Only Escape
                      // closes it, and the menu then ends as done.
                      EXPECT_TRUE(reading.isVisible());
                      screen.Press(Qt::Key_Escape);
                  }),
              IDOK);
    // One box for each reading and none for the closing.
    EXPECT_EQ(messages.Texts().size(), 2u);
}

TEST_F(FiscalMenu, TheMirrorAndTheTaxOfficeLayoutOfTheDetailMemoryAreWrittenUntilTheDialogIsClosed) {
    OpenDay();
    SellRice();
    const std::string folder = GetPathArquivosEletronicos(shop.kName) + "/";
    const std::string stem = serial + "_20261231_090000.TXT";
    // The three file names differ only in the prefix: EMFD for the mirror and MFD for the tax
    // office's layout, with the serial number and the time of the clock behind it.
    const auto file = [&](const std::string& prefix) { return platform::ReadFile(folder + prefix + stem); };

    EXPECT_EQ(Run("Espelho MFD", nullptr,
                  [&](QWidget& mirror) {
                      EXPECT_EQ(DeQt(mirror.windowTitle()), "Relatórios - Espelho MFD");
                      screen.Shoot("menu-fiscal-espelho-mfd");
                      screen.Click(screen.Find("ok"));
                      EXPECT_THAT(messages.Texts(),
                                  ElementsAre("Arquivo gerado com sucesso:\n" + folder + "EMFD" + stem));
                      EXPECT_THAT(file("EMFD"), HasSubstr("COO:"));
                      // Removed so that the check after the second attempt means something: both
                      // would have the same name, as the clock stands still.
                      platform::RemoveFile(folder + "EMFD" + stem);

                      // By COO numbers: none of them was issued, so there is no mirror to sign, and the box says
                      // why.
                      screen.Click(screen.Find("porCOO"));
                      screen.Press(Qt::Key_Return);
                      screen.Type("900\n901");
                      EXPECT_EQ(screen.Find<CCFEditValor>("numeroInicial").GetValorComoNumero(), 900);
                      EXPECT_EQ(screen.Find<CCFEditValor>("numeroFinal").GetValorComoNumero(), 901);
                      screen.Click(screen.Find("ok"));
                      // ASSERT before back() is read. The first message is still in the list,
                      // hence two.
                      ASSERT_EQ(messages.Texts().size(), 2u);
                      EXPECT_EQ(messages.Texts().back(), LeTextoMensagem(Msg::ArquivoECFSemDocumentos));
                      EXPECT_FALSE(platform::FileExists(folder + "EMFD" + stem));
                      screen.Press(Qt::Key_Escape);
                  }),
              IDOK);
    messages.Clear();

    EXPECT_EQ(Run("Arq. AC 17/04", nullptr,
                  [&](QWidget& layout) {
                      EXPECT_EQ(DeQt(layout.windowTitle()), "Relatórios - Ato Cotepe 17/04");
                      // The detail memory is chosen and the two other sources are off for this
                      // printer.
                      EXPECT_TRUE(screen.Find<QRadioButton>("mfd").isChecked());
                      EXPECT_FALSE(screen.Find("mf").isEnabled());
                      EXPECT_FALSE(screen.Find("tdm").isEnabled());
                      // Both ranges are chosen by their letters.
                      screen.PressMnemonic(Qt::Key_C);
                      EXPECT_TRUE(screen.Find<QRadioButton>("porCOO").isChecked());
                      EXPECT_EQ(screen.Find<CCFEditData>("dataInicial").GetDataComoNumero(), 0u);
                      EXPECT_FALSE(screen.Find("dataInicial").isEnabled());
                      EXPECT_TRUE(screen.Find("numeroFinal").isEnabled());
                      screen.PressMnemonic(Qt::Key_A);
                      EXPECT_TRUE(screen.Find<QRadioButton>("porData").isChecked());
                      EXPECT_EQ(screen.Find<CCFEditData>("dataFinal").GetDataComoNumero(), kToday);
                      screen.Shoot("menu-fiscal-ato-cotepe");
                      screen.Click(screen.Find("ok"));
                      EXPECT_THAT(messages.Texts(),
                                  ElementsAre("Arquivo gerado com sucesso:\n" + folder + "MFD" + stem));
                      const std::vector<std::string> lines = SeparaLinhas(file("MFD"));
                      // An empty file would have no first and last line to compare.
                      ASSERT_FALSE(lines.empty());
                      EXPECT_THAT(lines.front(), HasSubstr("E01"));
                      // The signature has to be the last line, since it covers the lines before
                      // it.
                      EXPECT_THAT(lines.back(), testing::StartsWith("EAD"));
                      screen.Press(Qt::Key_Escape);
                  }),
              IDOK);
    // The download that the mirror was made from is gone: beside the signed files, it would pass for the whole
    // memory's download.
    EXPECT_THAT(Files(), ElementsAre("MFD" + stem));
}

// A day that no calendar has, a missing date and a reversed range are refused by the dialog, which names the field,
// before the printer or a file sees them: also when OK is pressed by its mnemonic from inside the box.
TEST_F(FiscalMenu, ImpossibleDatesAndReversedRangesNeverReachThePrinterOrAFile) {
    OpenDay();
    SellRice();
    CloseDay();
    const auto impossible = [](std::string_view date, std::string_view field) {
        return "A data " + std::string(date) + " informada em " + std::string(field) +
               " não existe. Informe dia, mês e ano de uma data do calendário.";
    };
    // One way to go wrong: what the user enters, the text of the box that answers it, and the
    // field where the cursor must be afterwards.
    struct Refusal {
        std::function<void()> enter;
        std::string told;
        std::string_view focus;
    };
    const std::string reversed = "A data inicial não pode ser posterior à data final.";
    const std::string reversedCOO = "O COO inicial não pode ser maior que o COO final.";
    // The radios are "porPeriodo" and "porCRZ" in the reading, "porData" and "porCOO" in the files.
    const auto radio = [this](std::string_view reading, std::string_view files) -> QWidget& {
        // The reading has other names for its radio buttons than the two file dialogs. Looking for
        // the first name in the open window tells which kind it is, so that one table serves all
        // three.
        return screen.Top().findChild<QWidget*>(ParaQt(reading)) ? screen.Find(reading) : screen.Find(files);
    };
    const auto byCounter = [&](std::string_view first, std::string_view last) {
        // The two limits are captured by value, because the returned function runs long after this
        // call has ended. The rest lives as long as the test.
        return [&, first, last] {
            screen.Click(radio("porCRZ", "porCOO"));
            // A key brings the boxes of the range to life.
            screen.Press(Qt::Key_Return);
            screen.TypeOver("numeroInicial", first);
            screen.TypeOver("numeroFinal", last);
        };
    };
    const struct {
        std::string_view line, shot;
        std::vector<Refusal> refusals;
    } dialogs[] = {
        {"LMF",
         "lmf",
         {{[&] { screen.TypeOver("dataFinal", "31022026"); }, impossible("31/02/2026", "Data Final"), "dataFinal"},
          {[&] { screen.TypeOver("dataInicial", ""); }, "Informe a data inicial.", "dataInicial"},
          {[&] { screen.TypeOver("dataFinal", "30122026"); }, reversed, "dataFinal"},
          {byCounter("5", "2"), "O CRZ inicial não pode ser maior que o CRZ final.", "numeroFinal"}}},
        {"Espelho MFD",
         "espelho-mfd",
         {{[&] { screen.TypeOver("dataInicial", "30022026"); },
           impossible("30/02/2026", "Data Inicial (Período de Data)"), "dataInicial"},
          {[&] { screen.TypeOver("dataFinal", ""); }, "Informe a data final.", "dataFinal"},
          {byCounter("9", "3"), reversedCOO, "numeroFinal"}}},
        {"Arq. AC 17/04",
         "ato-cotepe",
         {{[&] { screen.TypeOver("dataInicial", "31022026"); }, impossible("31/02/2026", "Inicial (Período)"),
           "dataInicial"},
          {byCounter("9", "3"), reversedCOO, "numeroFinal"}}},
    };
    const size_t printed = Tape().size();
    for (const auto& [line, shot, refusals] : dialogs) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line, nullptr,
                      [&](QWidget& dialog) {
                          for (const Refusal& refusal : refusals) {
                              // Each refusal starts from a valid period of one day. The wrong
                              // entry of the one before stays in its box otherwise and would be
                              // refused again in place of the new one.
                              for (const char* date : {"dataInicial", "dataFinal"})
                                  screen.Find<CCFEditData>(date).SetData(20261231);
                              screen.Click(radio("porPeriodo", "porData"));
                              refusal.enter();
                              // The mnemonic confirms without taking the focus from the box, so a
                              // check that runs only when the box is left would miss the entry.
                              // Clicking OK would not show that.
                              screen.PressMnemonic(Qt::Key_O);
                              EXPECT_THAT(messages.Texts(), ElementsAre(refusal.told));
                              EXPECT_EQ(screen.Focus(), refusal.focus);
                              EXPECT_TRUE(dialog.isVisible());
                              messages.Clear();
                          }
                          screen.Shoot("refused-" + std::string(shot));
                          screen.Press(Qt::Key_Escape);
                      }),
                  IDOK);
    }
    // Measured over the three dialogs together: none of the refusals printed a line or made a
    // file.
    EXPECT_EQ(Tape().size(), printed);
    EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(FiscalMenu, TheReductionsAndTheStockThatArePendingGoToTheTaxOffice) {
    sim::demo::SetUpTaxOffice(shop.Identity());
    Reload();
    ASSERT_NO_FATAL_FAILURE(KeepTheLogSoFar());
    // The closing below becomes CRZ 10, so that there is a 9 to mark as the last one sent.
    Change([](State& s) { s.counters.crz = 9; });
    OpenDay();
    CloseDay();
    // As the till's synchronisation brings them to the server.
    CCFArray<CCFDadosMapaResumo> summaries;
    ASSERT_EQ(shop.Replica().BuscaMapaResumo({.ulDataInicial = kToday, .ulDataFinal = kToday}, &summaries), S_OK);
    ASSERT_EQ(Synchronise(&summaries), S_OK);
    const auto send = [&](std::string_view line, std::string_view caption) {
        messages.Answer(Resposta::Sim);
        // The caption is captured by value, as the handler runs later. The question about local
        // data has been answered by then, since it comes before the dialog.
        return Run(line, nullptr, [&, caption](QWidget& dialog) {
            EXPECT_EQ(DeQt(dialog.windowTitle()), caption);
            EXPECT_EQ(screen.Find<CCFEditFilial>("filial").GetPosicao(), shop.Branch());
            screen.Shoot(caption == "Envio ao FISCO - ESTOQUE" ? "envio-fisco-estoque" : "envio-fisco-reducao-z");
            screen.Click(screen.Find("ok"));
        });
    };
    const auto texts = [this] {
        std::vector<std::string> texts = messages.Texts();
        messages.Clear();
        return texts;
    };
    const std::string local =
        "Este terminal está usando os dados locais, que podem não ter tudo o que está no servidor. "
        "Deseja continuar assim mesmo?";

    // The till's files can't reach the server: nothing is sent, and the menu stays open.
    {
        // Writes to a path that holds this word fail, the first and those after it. They stop when
        // the object goes at the end of the block.
        FailingWrites writes("Locais");
        writes.FailWrite(1, {.lasting = true});
        messages.Answer(Resposta::Sim);
        // No inner handler is given, because the sending dialog is not expected to open.
        EXPECT_EQ(Run("Envio ao FISCO-REDUÇÃO Z"), IDCANCEL);
        EXPECT_THAT(texts(), ElementsAre(local, "O envio ao Fisco não foi concluído."));
        // Shows that the fault was really met, and that the menu did not fail for some other
        // reason.
        EXPECT_GT(writes.Failures(), 0);
    }

    // The tax office can't be reached: the menu says what is still pending, and stays open.
    ASSERT_EQ(shop.Server().AtualizaCRZEnvioFisco(serial, 9, true), S_OK);
    // Both sides get the 9: the sending goes by the server's number, and the warning about pending
    // files by the replica's.
    ASSERT_EQ(shop.Replica().AtualizaCRZEnvioFisco(serial, 9, true), S_OK);
    // One answer is ordered, so only the next attempt meets it and the one after that is accepted.
    sim::fisco::Order({sim::fisco::Answer::Unreachable});
    EXPECT_EQ(send("Envio ao FISCO-REDUÇÃO Z", "Envio ao FISCO - REDUÇÃO Z"), IDCANCEL);
    // CRZ 10 less the 9 sent is the one file that the warning counts.
    EXPECT_THAT(texts(), ElementsAre(local, "O envio ao Fisco não foi concluído.", HasSubstr("HÁ 1 (Um) ARQUIVOS")));
    EXPECT_THAT(sim::fisco::Accepted(), IsEmpty());

    EXPECT_EQ(send("Envio ao FISCO-REDUÇÃO Z", "Envio ao FISCO - REDUÇÃO Z"), IDOK);
    // The box names the reduction that went and where its file now lies.
    const std::string sentFile =
        GetPathEmpresa(TestCompany::kName) + "ReducaoZ/Enviados/REDUCAO_Z_" + serial + "_0010.xml";
    EXPECT_THAT(texts(), ElementsAre(local, "A Redução Z de CRZ 0010 do ECF " + serial +
                                                " foi enviada ao Fisco. O que foi enviado está em:\n" + sentFile));
    EXPECT_TRUE(platform::FileExists(sentFile));
    // The entry holds the CRZ as a plain number, whereas the file's name above fills it up to four
    // digits.
    EXPECT_THAT(sim::fisco::Accepted(), ElementsAre("ReducaoZ " + serial + " 10"));
    uint32_t sent = 0;
    shop.Replica().LeCRZEnvioFisco(serial, &sent);
    // The number of the last one sent reaches the replica too, where the till's warning reads it.
    EXPECT_EQ(sent, 10u);

    // A last CRZ sent beyond the printer's last reduction leaves nothing to send, and nothing is told as sent.
    ASSERT_EQ(shop.Server().AtualizaCRZEnvioFisco(serial, 12, true), S_OK);
    EXPECT_EQ(send("Envio ao FISCO-REDUÇÃO Z", "Envio ao FISCO - REDUÇÃO Z"), IDOK);
    EXPECT_THAT(texts(), ElementsAre(local, "Não há arquivos pendentes de envio ao Fisco."));
    EXPECT_THAT(sim::fisco::Accepted(), ElementsAre("ReducaoZ " + serial + " 10"));

    // Last month's stock, whose file the opening of January's first day made.
    clock.Set({2027, 1, 2, 8, 0, 0});
    OpenDay();
    // With November as the last month sent, December is the next, and it is over on 2 January.
    ASSERT_EQ(shop.Server().AtualizaMesAnoEstoqueEnvioFisco(shop.Branch(), 20261101, true), S_OK);
    messages.Answer(Resposta::Sim);
    EXPECT_EQ(Run("Envio ao FISCO-ESTOQUE", nullptr,
                  [&](QWidget&) {
                      // A stock file belongs to the branch, so no printer can be chosen for it.
                      EXPECT_FALSE(screen.Find("ecf").isEnabled());
                      EXPECT_EQ(DeQt(screen.Find<QLabel>("ecfDescricao").text()), "Todos");
                      screen.Shoot("envio-fisco-estoque");
                      screen.Click(screen.Find("ok"));
                  }),
              IDOK);
    // The box names the month that went and where its file now lies.
    const std::string sentStock = GetPathEmpresa(TestCompany::kName) + "Estoque/Enviados/ESTOQUE_01_202612.xml";
    EXPECT_THAT(texts(), ElementsAre(local, "O estoque de 12/2026 foi enviado ao Fisco. O que foi enviado está em:\n" +
                                                sentStock));
    EXPECT_TRUE(platform::FileExists(sentStock));
    // ASSERT, because back() of an empty list would be undefined.
    ASSERT_FALSE(sim::fisco::Accepted().empty());
    EXPECT_THAT(sim::fisco::Accepted().back(), HasSubstr("2026-12-01"));

    // So with a month sent after last month.
    const size_t accepted = sim::fisco::Accepted().size();
    // January counts as sent although it is still running, so there is no month left between it
    // and the present one.
    ASSERT_EQ(shop.Server().AtualizaMesAnoEstoqueEnvioFisco(shop.Branch(), 20270101, true), S_OK);
    messages.Answer(Resposta::Sim);
    EXPECT_EQ(Run("Envio ao FISCO-ESTOQUE", nullptr, [&](QWidget&) { screen.Click(screen.Find("ok")); }), IDOK);
    EXPECT_THAT(texts(), ElementsAre(local, "Não há arquivos pendentes de envio ao Fisco."));
    EXPECT_EQ(sim::fisco::Accepted().size(), accepted);
}

TEST_F(FiscalMenu, ReductionsSentTogetherAreToldByTheirFirstAndLastCRZ) {
    ASSERT_NO_FATAL_FAILURE(TwoReductionsAfterTheLastSent());
    messages.Answer(Resposta::Sim);
    EXPECT_EQ(Run("Envio ao FISCO-REDUÇÃO Z", nullptr, [&](QWidget&) { screen.Click(screen.Find("ok")); }), IDOK);
    // Several files went, so the box gives the folder that holds them instead of a single file,
    // and the first and last CRZ instead of one.
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasSubstr("dados locais"), "As Reduções Z de CRZ 0010 a 0011 do ECF " + serial +
                                                           " foram enviadas ao Fisco. O que foi enviado está em:\n" +
                                                           GetPathEmpresa(TestCompany::kName) + "ReducaoZ/Enviados/"));
    EXPECT_THAT(sim::fisco::Accepted(), ElementsAre("ReducaoZ " + serial + " 10", "ReducaoZ " + serial + " 11"));
}

// After CRZ 9999 the printer counts again from 1: the till tells the new round's reduction as pending with the last
// one of the round before, and the menu sends both, 9999 first, and then has nothing pending.
TEST_F(FiscalMenu, AReductionOfTheRoundAfter9999IsPendingAndGoesAfterIt) {
    ASSERT_NO_FATAL_FAILURE(TwoReductionsAfterTheLastSent(9998));
    // The warning of the till reads the replica, while the helper has set only the server's
    // number.
    ASSERT_EQ(shop.Replica().AtualizaCRZEnvioFisco(serial, 9998, true), S_OK);
    std::string pending;
    EXPECT_TRUE(ecf.VerificaPendenciasEnvioRDZ(pending));
    // From 9998 the next are 9999 and 1. A plain subtraction, 1 - 9998, would find nothing
    // pending.
    EXPECT_THAT(pending, StartsWith("HÁ 2 (Dois) ARQUIVOS"));
    messages.Answer(Resposta::Sim);
    EXPECT_EQ(Run("Envio ao FISCO-REDUÇÃO Z", nullptr, [&](QWidget&) { screen.Click(screen.Find("ok")); }), IDOK);
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasSubstr("dados locais"), "As Reduções Z de CRZ 9999 a 0001 do ECF " + serial +
                                                           " foram enviadas ao Fisco. O que foi enviado está em:\n" +
                                                           GetPathEmpresa(TestCompany::kName) + "ReducaoZ/Enviados/"));
    EXPECT_THAT(sim::fisco::Accepted(), ElementsAre("ReducaoZ " + serial + " 9999", "ReducaoZ " + serial + " 1"));
    uint32_t sent = 0;
    EXPECT_EQ(shop.Server().LeCRZEnvioFisco(serial, &sent), S_OK);
    // The last one sent is now 1, a smaller number than before: progress follows the order of the
    // reductions and not the size of the number.
    EXPECT_EQ(sent, 1u);
    ASSERT_EQ(shop.Replica().AtualizaCRZEnvioFisco(serial, 1, true), S_OK);
    // The check returns true also when nothing is pending. The answer lies in the text, which is
    // then empty.
    EXPECT_TRUE(ecf.VerificaPendenciasEnvioRDZ(pending));
    EXPECT_EQ(pending, "");
    messages.Clear();
    messages.Answer(Resposta::Sim);
    EXPECT_EQ(Run("Envio ao FISCO-REDUÇÃO Z", nullptr, [&](QWidget&) { screen.Click(screen.Find("ok")); }), IDOK);
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("dados locais"), "Não há arquivos pendentes de envio ao Fisco."));
    EXPECT_EQ(sim::fisco::Accepted().size(), 2u);
}

// A printer that never sent has every reduction pending from its first, however many lie after it, also more than
// half a round of its CRZ, and the menu sends from that first.
TEST_F(FiscalMenu, AFreshPrintersReductionsArePendingFromItsFirstOverMoreThanHalfARound) {
    sim::demo::SetUpTaxOffice(shop.Identity());
    Reload();
    // The counter is set before each closing, so the two reductions become CRZ 3000 and 8001. The
    // log so far is kept each time, as the jump would otherwise look like a divergence.
    for (const auto& [day, morning, before] : {std::tuple{kToday, platform::LocalTime{2026, 12, 31, 8}, 2999},
                                               std::tuple{20270101u, platform::LocalTime{2027, 1, 1, 8}, 8000}}) {
        ASSERT_NO_FATAL_FAILURE(KeepTheLogSoFar());
        Change([&](State& s) { s.counters.crz = before; });
        ASSERT_NO_FATAL_FAILURE(ReduceAndSynchronise(day, morning));
    }
    std::string pending;
    EXPECT_TRUE(ecf.VerificaPendenciasEnvioRDZ(pending));
    // 8001 - 3000 + 1 = 5002, more than half of the 9999 of a round. A rule that takes the shorter
    // way round would count this as going backwards.
    EXPECT_THAT(pending, StartsWith("HÁ 5002 ("));
    messages.Answer(Resposta::Sim);
    Run("Envio ao FISCO-REDUÇÃO Z", nullptr, [&](QWidget&) { screen.Click(screen.Find("ok")); });
    // 3000 goes and the sending stops there, since no reduction 3001 was ever made. How the menu
    // ends is not what this test is about.
    EXPECT_THAT(sim::fisco::Accepted(), ElementsAre("ReducaoZ " + serial + " 3000"));
}

// A printer that never sent: the menu sends every reduction that it made, from its first, once and in order, also
// those after the months that the company has chosen to see; and until then every one is told as pending.
TEST_F(FiscalMenu, EveryReductionOfAFreshPrinterGoesOnceAndInOrder) {
    sim::demo::SetUpTaxOffice(shop.Identity());
    Reload();
    for (const platform::LocalTime morning : {platform::LocalTime{2026, 12, 31, 8}, platform::LocalTime{2027, 1, 1, 8},
                                              platform::LocalTime{2027, 1, 2, 8}}) {
        CCFArray<CCFDadosMapaResumo> summaries = DayClosedOn(morning);
        ASSERT_EQ(Synchronise(&summaries), S_OK);
    }
    CCFDadosMestre company;
    ASSERT_EQ(shop.Server().LeMestre(&company), S_OK);
    // The company shows December only, while two of the three reductions are of January. The
    // choice of months is for looking at data and must not hold back what is owed to the tax
    // office.
    company.SetMesAnoVisualizacaoInicial(202612);
    company.SetMesAnoVisualizacaoFinal(202612);
    ASSERT_EQ(shop.Server().GravaMestre(&company), S_OK);
    const auto send = [&] {
        messages.Clear();
        messages.Answer(Resposta::Sim);
        return Run("Envio ao FISCO-REDUÇÃO Z", nullptr, [&](QWidget&) { screen.Click(screen.Find("ok")); });
    };

    // The first attempt fails at the connection, so all three stay pending and nothing has been
    // accepted.
    sim::fisco::Order({sim::fisco::Answer::Unreachable});
    EXPECT_EQ(send(), IDCANCEL);
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("dados locais"), "O envio ao Fisco não foi concluído.",
                                              HasSubstr("HÁ 3 (Três) ARQUIVOS")));
    EXPECT_THAT(sim::fisco::Accepted(), IsEmpty());

    EXPECT_EQ(send(), IDOK);
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasSubstr("dados locais"), "As Reduções Z de CRZ 0001 a 0003 do ECF " + serial +
                                                           " foram enviadas ao Fisco. O que foi enviado está em:\n" +
                                                           GetPathEmpresa(TestCompany::kName) + "ReducaoZ/Enviados/"));
    // Kept as one matcher, because the same list must still hold after the last attempt: nothing
    // goes a second time.
    const auto accepted =
        ElementsAre("ReducaoZ " + serial + " 1", "ReducaoZ " + serial + " 2", "ReducaoZ " + serial + " 3");
    EXPECT_THAT(sim::fisco::Accepted(), accepted);

    EXPECT_EQ(send(), IDOK);
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasSubstr("dados locais"), "Não há arquivos pendentes de envio ao Fisco."));
    EXPECT_THAT(sim::fisco::Accepted(), accepted);
}

// The server lacks the daily summary of one of the printer's three reductions, which its COO log holds: the first, a
// middle or the last. The sending names that CRZ, its day and why it cannot go, says that only those before it went,
// and leaves it and those after it pending.
class MissingSummary : public FiscalMenu {
protected:
    void SendWithout(uint32_t missing) {
        sim::demo::SetUpTaxOffice(shop.Identity());
        Reload();
        uint32_t crz = 0;
        for (const platform::LocalTime morning :
             {platform::LocalTime{2026, 12, 29, 8}, platform::LocalTime{2026, 12, 30, 8},
              platform::LocalTime{2026, 12, 31, 8}}) {
            const uint32_t day = static_cast<uint32_t>(morning.year * 10000 + morning.month * 100 + morning.day);
            CCFArray<CCFDadosMapaResumo> summaries = DayClosedOn(morning);
            ASSERT_EQ(summaries.GetSize(), 1u);
            // The CRZ is read from the summary rather than counted, so that the right day is left
            // out whatever the printer started from.
            crz = summaries[0].GetCRZ();
            if (crz != missing) {
                ASSERT_EQ(Synchronise(&summaries), S_OK);
                continue;
            }
            // Gone from the server and from the terminal's data.
            for (const std::string& folder : {shop.Folder(), shop.ReplicaFolder()})
                for (const std::string& name : platform::ListFiles(folder))
                    if (name.starts_with("CFMR") && name.ends_with(Formata("%u.DAT", day)))
                        platform::RemoveFile(folder + name);
        }
        // Fails early if the three closings did not become CRZ 1 to 3, on which the dates and
        // names below are built.
        ASSERT_EQ(crz, 3u);
        // And the file that the till made of it at the reduction, from which it could go without its summary.
        const std::string file = Formata("REDUCAO_Z_%s_%04u.xml", serial.c_str(), missing);
        for (const std::string& root :
             {GetPathEmpresa(TestCompany::kName), GetPathArquivosEletronicos(TestCompany::kName) + "/"})
            for (const char* folder : {"Locais", "Gerados", "Assinados"})
                if (platform::FileExists(root + "ReducaoZ/" + folder + "/" + file))
                    platform::RemoveFile(root + "ReducaoZ/" + folder + "/" + file);
        // The printer's log reaches the server, as the terminal's synchronisation brings it.
        CCFArray<CCFDadosControleEmissorECF> log;
        // The log is asked for in the order of its writing, so that the server receives the
        // entries in the order in which the printer made its documents.
        ASSERT_EQ(shop.Replica().BuscaLogCOO({.ulDataFinal = 20261231, .cOrdemGravacao = 1}, &log), S_OK);
        ASSERT_FALSE(log.IsEmpty());
        for (CCFDadosControleEmissorECF& entry : log) {
            // The position is the entry's place in the replica. It is cleared so that the server
            // does not take it for one of its own.
            entry.SetPosicao(0);
            ASSERT_EQ(shop.Server().GravaControleECF(serial, &entry), S_OK);
        }
        // Told as the check and every tax file tell it: the log holds the reduction, its summary is gone.
        const std::string day = Formata("%02u/12/2026", 28 + missing);
        // One message within another: the outer one names the CRZ, the printer and the day, and
        // its last part is the message about the missing summary with the name of its file.
        const std::string refused = PreencheMensagem(
            LeTextoMensagem(Msg::ReducaoZForaDaCadeia), Formata("%04u", missing), serial, day,
            PreencheMensagem(LeTextoMensagem(Msg::MapaResumoAusente), serial, Formata("%u", missing), day,
                             Formata("CFMRCAB202612%02u.DAT", 28 + missing)));
        // Those before the missing one, which may go: none for 1, the first for 2, and 1 and 2 for
        // 3.
        std::vector<std::string> went;
        for (uint32_t sent = 1; sent < missing; ++sent)
            went.push_back(Formata("ReducaoZ %s %u", serial.c_str(), sent));
        // The second attempt meets the same gap with nothing left before it. It must refuse again,
        // and must not tell as sent now what went the first time.
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt);
            messages.Clear();
            messages.Answer(Resposta::Sim);
            EXPECT_EQ(Run("Envio ao FISCO-REDUÇÃO Z", nullptr, [&](QWidget&) { screen.Click(screen.Find("ok")); }),
                      IDCANCEL);
            EXPECT_THAT(messages.Texts(), testing::Contains(refused));
            EXPECT_THAT(messages.Texts(), testing::Contains("O envio ao Fisco não foi concluído."));
            // With CRZ 2 missing one reduction goes, told in the singular; with 3 missing two go,
            // told as a range. In the other cases neither wording may appear.
            if (attempt == 0 && missing == 2) {
                EXPECT_THAT(messages.Texts(), testing::Contains(HasSubstr("A Redução Z de CRZ 0001 do ECF " + serial +
                                                                          " foi enviada ao Fisco.")));
            } else if (attempt == 0 && missing == 3) {
                EXPECT_THAT(messages.Texts(), testing::Contains(HasSubstr("As Reduções Z de CRZ 0001 a 0002 do ECF " +
                                                                          serial + " foram enviadas ao Fisco.")));
            } else {
                EXPECT_THAT(messages.Texts(), testing::Not(testing::Contains(HasSubstr("foram enviadas ao Fisco"))));
                EXPECT_THAT(messages.Texts(), testing::Not(testing::Contains(HasSubstr("foi enviada ao Fisco."))));
            }
            EXPECT_EQ(sim::fisco::Accepted(), went);
            uint32_t sent = 0;
            ASSERT_EQ(shop.Server().LeCRZEnvioFisco(serial, &sent), S_OK);
            // Progress stops right before the gap, so the missing reduction is the next one as
            // soon as its summary is there.
            EXPECT_EQ(sent, missing - 1);
        }
    }
};

// No reduction lies before CRZ 1, so the number of the last one sent stays at 0.
TEST_F(MissingSummary, TheFirstIsToldAndNothingGoes) {
    SendWithout(1);
}

// CRZ 1 goes. CRZ 3 has its summary on the server, but waits behind the missing 2.
TEST_F(MissingSummary, AMiddleOneIsToldAndOnlyThoseBeforeItGo) {
    SendWithout(2);
}

// CRZ 1 and 2 go, and the server keeps 2 as the last one sent.
TEST_F(MissingSummary, TheLastIsToldAndThoseBeforeItGo) {
    SendWithout(3);
}

// The tax office takes the first of two reductions and refuses the second: the menu names the one that went, beside
// the refusal and what is still pending.
TEST_F(FiscalMenu, ASendingRefusedHalfWayNamesTheReductionsThatWent) {
    ASSERT_NO_FATAL_FAILURE(TwoReductionsAfterTheLastSent());
    // The answers are used in order, one for each file: a receipt for CRZ 10 and a refusal for 11.
    sim::fisco::Order({sim::fisco::Answer::Receipt, sim::fisco::Answer::Refusal});
    messages.Answer(Resposta::Sim);
    EXPECT_EQ(Run("Envio ao FISCO-REDUÇÃO Z", nullptr, [&](QWidget&) { screen.Click(screen.Find("ok")); }), IDCANCEL);
    // The order of the boxes counts: first why it stopped, then what did go, then that the whole
    // was not finished, and last what is still owed. 11 less 10 leaves one file.
    EXPECT_THAT(
        messages.Texts(),
        ElementsAre(HasSubstr("dados locais"), "Documento recusado na validação.",
                    "A Redução Z de CRZ 0010 do ECF " + serial + " foi enviada ao Fisco. O que foi enviado está em:\n" +
                        GetPathEmpresa(TestCompany::kName) + "ReducaoZ/Enviados/REDUCAO_Z_" + serial + "_0010.xml",
                    "O envio ao Fisco não foi concluído.", HasSubstr("HÁ 1 (Um) ARQUIVOS")));
    EXPECT_THAT(sim::fisco::Accepted(), ElementsAre("ReducaoZ " + serial + " 10"));
}

// So with the stock: November goes, December is refused.
TEST_F(FiscalMenu, AStockSendingRefusedHalfWayNamesTheMonthsThatWent) {
    sim::demo::SetUpTaxOffice(shop.Identity());
    Reload();
    // Two openings, each in a new month: the one in December makes November's stock file and the
    // one in January makes December's.
    for (const platform::LocalTime morning :
         {platform::LocalTime{2026, 12, 2, 8}, platform::LocalTime{2027, 1, 2, 8}}) {
        clock.Set(morning);
        OpenDay();
        CloseDay();
    }
    // October as the last month sent leaves November and December pending, in that order.
    ASSERT_EQ(shop.Server().AtualizaMesAnoEstoqueEnvioFisco(shop.Branch(), 20261001, true), S_OK);
    sim::fisco::Order({sim::fisco::Answer::Receipt, sim::fisco::Answer::Refusal});
    messages.Answer(Resposta::Sim);
    EXPECT_EQ(Run("Envio ao FISCO-ESTOQUE", nullptr, [&](QWidget&) { screen.Click(screen.Find("ok")); }), IDCANCEL);
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasSubstr("dados locais"), "Documento recusado na validação.",
                            "O estoque de 11/2026 foi enviado ao Fisco. O que foi enviado está em:\n" +
                                GetPathEmpresa(TestCompany::kName) + "Estoque/Enviados/ESTOQUE_01_202611.xml",
                            "O envio ao Fisco não foi concluído.", HasSubstr("ESTOQUE")));
    // The refused month must not be among the accepted ones, and the list is then read at 0.
    ASSERT_EQ(sim::fisco::Accepted().size(), 1u);
    EXPECT_THAT(sim::fisco::Accepted()[0], HasSubstr("2026-11-01"));
}

TEST_F(FiscalMenu, ASendingThatDidNotHappenIsNeverTakenForOne) {
    CCFControleEnvioArquivosFISCO sending;
    ASSERT_EQ(sending.Inicializa(shop.Identity()), S_OK);
    // No daily summary yet.
    EXPECT_EQ(sending.EnviaArquivosRDZPendentes(shop.Printer(), false), CCFControleEnvioArquivosFISCO::kNadaPendente);
    EXPECT_THAT(messages.Texts(), ElementsAre("Não há arquivos pendentes de envio ao Fisco."));
    messages.Clear();

    // The replica can't send, and says so without failing the call.
    OpenDay();
    CloseDay();
    ASSERT_EQ(shop.Replica().AtualizaCRZEnvioFisco(serial, 1, true), S_OK);
    // The second closing becomes CRZ 5 while 1 is the last one sent, so there is something to send
    // and the call cannot end as nothing pending.
    Change([](State& s) { s.counters.crz = 4; });
    clock.Set({2027, 1, 2, 8, 0, 0});
    OpenDay();
    CloseDay();
    CCFControleEnvioArquivosFISCO onReplica;
    onReplica.SetConexoes(&shop.Replica());
    ASSERT_EQ(onReplica.Inicializa(shop.Identity()), S_OK);
    EXPECT_LT(onReplica.EnviaArquivosRDZPendentes(shop.Printer(), true), 0);
    // With true the call shows no box, so the caller has to look at the negative result.
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

TEST_F(FiscalMenu, CtrlMInAnotherScreenOpensTheMenuForItsCompany) {
    // The base class of the dialogs opens the menu through this function. It is shared by every
    // dialog of the program, so the previous one is put back at the end.
    const auto previous = CCFDialogEx::SetAbridorMenuFiscal(&CCFMenuFiscalDlg::Abre);
    CCFMenuFiscalLeituraMemoriaFiscalDlg other;
    other.InicializaDlgCom(ecf, false);
    screen.OnNextModal([&](QWidget& window) {
        EXPECT_THAT(DeQt(window.windowTitle()), HasSubstr(" - (Menu Fiscal - Ctrl+M)"));
        // The menu's handler is queued from inside the first window, just before the key that
        // opens the menu. Queued outside, it would have been taken by the first window.
        screen.OnNextModal([&](QWidget& fiscal) {
            // The menu itself offers no second menu.
            EXPECT_EQ(DeQt(fiscal.windowTitle()), "Menu Fiscal");
            Choose(fiscal, "Tab. Índice Técnico Produção");
            EXPECT_FALSE(fiscal.isVisible());
        });
        screen.Press(Qt::Key_M, Qt::ControlModifier);
        // Reached once the menu has closed, as the key above waits for it. Escape then goes to the
        // window underneath.
        screen.Press(Qt::Key_Escape);
    });
    other.DoModal();
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("Índice Técnico de Produção")));
    CCFDialogEx::SetAbridorMenuFiscal(previous);
}

TEST_F(FiscalMenu, ASaleBehindItsBackShowsBothSidesOfTheDivergence) {
    OpenDay();
    SellRice();
    // The real dialog takes the place of the till's recorder, so the sale at the end of the test
    // opens a window.
    const auto previous = SetExibidorDivergenciaECF(&CCFPosDesbloqueioECFDlg::Exibe);
    Change([](State& s) { s.grandTotal += 100, s.day.gross += 100, ++s.counters.coo; });
    const auto value = [this](std::string_view name) { return DeQt(screen.Find<CCFEditValor>(name).text()); };
    // Without this flag the test would also pass if no window opened, since the checks stand
    // inside the handler.
    bool shown = false;
    screen.OnNextModal([&](QWidget&) {
        shown = true;
        screen.Shoot("divergencia-ecf");
        EXPECT_EQ(value("grandeTotalLog"), "24,90");
        // The printer counts cents, so the 100 added above is 1,00: 24,90 in the log against 25,90
        // in the printer.
        EXPECT_EQ(value("grandeTotalImpressora"), "25,90");
        EXPECT_EQ(std::stoi(value("cooImpressora")), std::stoi(value("cooLog")) + 1);
        EXPECT_THAT(DeQt(screen.Find<QPlainTextEdit>("texto").toPlainText()),
                    AllOf(testing::StartsWith("Atenção! A base foi bloqueada"), HasSubstr("intervalo de COO.")));
        screen.Click(screen.Find("ok"));
    });
    // The sale compares the printer with the last control and opens the window; once OK is pressed
    // the sale goes on.
    SellRice();
    SetExibidorDivergenciaECF(previous);
    EXPECT_TRUE(shown);
}

TEST_F(FiscalMenu, TheCOOLogGridShowsEachEntryUnderItsTitles) {
    CCFGridLogCOO grid;
    CCFDadosControleEmissorECF entry;
    entry.SetDataRegistro(20261231);
    // The time as a number has no leading zero: 90502 must be shown as 09:05:02.
    entry.SetHoraRegistro(90502);
    entry.SetNumeroCOO(42);
    entry.SetTipoOperacao(TipoOperacao::LeituraX);
    entry.SetVendaBrutaAtual(1234.5_cy);
    entry.SetGrandeTotal(99.9_cy);
    entry.SetVendaBrutaUltimaRedZ(7_cy);
    grid.GetListaDados()->Add(entry);
    // The grid shows an entry only after it has loaded its list again.
    grid.OnCarregarArray();
    const std::vector<std::string> expected = {
        "31/12/2026", "09:05:02", "42", GetDescricaoTipoOperacao(TipoOperacao::LeituraX), "1.234,50", "99,90", "7,00"};
    for (size_t column = 0; column < expected.size(); ++column)
        EXPECT_EQ(grid.GetTextoCelula(0, static_cast<int>(column)), expected[column]) << column;
    // A row past the last entry gives an empty text and no error.
    EXPECT_EQ(grid.GetTextoCelula(1, 0), "");
}

TEST_F(FiscalMenu, TheManagerRebuildsADaysReductionFileAndAMonthsStockFile) {
    sim::demo::SetUpTaxOffice(shop.Identity());
    Reload();
    OpenDay();
    CloseDay();
    CCFArray<CCFDadosMapaResumo> summaries;
    ASSERT_EQ(shop.Replica().BuscaMapaResumo({.ulDataInicial = kToday, .ulDataFinal = kToday}, &summaries), S_OK);
    ASSERT_EQ(Synchronise(&summaries), S_OK);
    CCFBaseParaRotinas manager;
    // The manager works on the server, where the summary has just been brought, and not on the
    // till's replica.
    manager.SetConexoes(&shop.Server());
    ASSERT_EQ(manager.Inicializa(shop.Identity()), S_OK);
    CCFEnvioFiscoReducaoZDlg reduction;
    reduction.InicializaDlgCom(manager, false);
    screen.OnNextModal([&](QWidget& window) {
        EXPECT_EQ(DeQt(window.windowTitle()), "Envio FISCO-REDUÇÃO Z");
        // The dialog opens with the branch in focus: each Enter confirms a code and goes to the
        // next box, first the branch and then the printer.
        screen.Type("01\nECF01\n");
        // A day without a reduction.
        screen.Find<CCFEditData>("data").SetData(20261230);
        screen.Shoot("envio-fisco-reducao-z-gerencia");
        screen.Click(screen.Find("ok"));
        EXPECT_THAT(messages.Texts(), ElementsAre("Não há mapa resumo de Redução Z na data informada."));
        // A refusal leaves the dialog open with the cursor in the date, so that only the day has
        // to be changed.
        EXPECT_EQ(screen.Focus(), "data");
        screen.Find<CCFEditData>("data").SetData(kToday);
        screen.Click(screen.Find("ok"));
    });
    EXPECT_EQ(reduction.DoModal(), IDOK);
    // The box names the reduction written and its file; this printer has sent none, so the fiscal menu sends it with
    // every reduction of the printer from its first.
    const auto reductionFile = [&](uint32_t crz, std::string_view folder) {
        return GetPathEmpresa(TestCompany::kName) + "ReducaoZ/" + std::string(folder) + "/REDUCAO_Z_" + serial + "_" +
               FormataInteiroCampo(crz, 4, true) + ".xml";
    };
    const std::string built = "O arquivo da Redução Z de CRZ 0001 do ECF " + serial + ", de " +
                              CCFDataEx(kToday).GetData("/") + ", foi gerado em:\n" + reductionFile(1, "Gerados");
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasSubstr("Não há mapa resumo"),
                            built + "\nO Menu Fiscal o envia ao Fisco, em Envio ao FISCO-REDUÇÃO Z, com as Reduções Z "
                                    "deste ECF que ainda não foram enviadas."));
    EXPECT_TRUE(platform::FileExists(reductionFile(1, "Gerados")));
    // A failure is no end of the program: it is told, and the dialog stays for another try.
    const auto toldAndStays = [&](const std::function<void()>& told) {
        messages.Clear();
        CCFEnvioFiscoReducaoZDlg dialog;
        dialog.InicializaDlgCom(manager, false);
        screen.OnNextModal([&](QWidget& window) {
            screen.Type("01\nECF01\n");
            screen.Find<CCFEditData>("data").SetData(kToday);
            screen.Click(screen.Find("ok"));
            told();
            EXPECT_TRUE(window.isVisible());
            screen.Press(Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        messages.Clear();
    };
    {
        // A file that can't be written.
        FailingWrites disk(GetPathEmpresa(TestCompany::kName) + "ReducaoZ/");
        disk.FailWrite(1, {.lasting = true});
        toldAndStays([&] {
            ASSERT_EQ(messages.Boxes().size(), 1u);
            EXPECT_EQ(messages.Boxes()[0].estilo, kCaixaAviso);
            // By its cause, and naming the file that was being written rather than a draft of it.
            EXPECT_THAT(messages.Boxes()[0].texto, testing::HasSubstr("disco"));
            EXPECT_THAT(messages.Boxes()[0].texto, testing::ContainsRegex("ReducaoZ/[A-Za-z]+/REDUCAO_Z_[^/]*\\.xml"));
        });
    }
    {
        // A summary file that can't be read, while a folder stands in its place: the search tells its reason.
        const std::string summaries = GetPathEmpresa(TestCompany::kName) + "CFMRCAB" + std::to_string(kToday) + ".DAT";
        // The real file is put aside and a folder takes its name, which can be found but not read
        // as a file. The folder has to be removed before the file can have its name back.
        std::filesystem::rename(summaries, summaries + ".aside");
        platform::CreateFolder(summaries);
        toldAndStays([&] { EXPECT_THAT(messages.Texts(), ElementsAre(testing::Not(IsEmpty()))); });
        platform::RemoveFolder(summaries);
        std::filesystem::rename(summaries + ".aside", summaries);
    }
    CCFControleEnvioArquivosFISCO sending;
    ASSERT_EQ(sending.Inicializa(shop.Identity()), S_OK);
    // The reduction goes now, between two rebuildings, so that the second one meets a CRZ that is
    // already sent.
    EXPECT_EQ(sending.EnviaArquivosRDZPendentes(shop.Printer(), true), CCFControleEnvioArquivosFISCO::kEnviados);
    EXPECT_THAT(sim::fisco::Accepted(), ElementsAre("ReducaoZ " + serial + " 1"));
    // Rebuilds the reduction of a day in a new dialog and returns the boxes, of which there must
    // be one when the dialog ends with success.
    const auto rebuild = [&](uint32_t day) {
        messages.Clear();
        CCFEnvioFiscoReducaoZDlg dialog;
        dialog.InicializaDlgCom(manager, false);
        screen.OnNextModal([&](QWidget&) {
            screen.Type("01\nECF01\n");
            screen.Find<CCFEditData>("data").SetData(day);
            screen.Click(screen.Find("ok"));
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        return messages.Texts();
    };
    // Built again once sent, the reduction is told as one that goes no more.
    EXPECT_THAT(rebuild(kToday), ElementsAre(built + "\nO Menu Fiscal não o envia: as Reduções Z deste ECF até a de "
                                                     "CRZ 0001 já foram enviadas ao Fisco."));
    // Writing the file again sends nothing: the list is as long as before.
    EXPECT_THAT(sim::fisco::Accepted(), ElementsAre("ReducaoZ " + serial + " 1"));
    CCFDadosRetornoFisco answer;
    messages.Clear();

    CCFEnvioFiscoEstoqueDlg stock;
    stock.InicializaDlgCom(manager, false);
    screen.OnNextModal([&](QWidget& window) {
        EXPECT_EQ(DeQt(window.windowTitle()), "Envio FISCO-ESTOQUE");
        // A month is kept as year and month in one number: 20261231 / 100 = 202612.
        EXPECT_EQ(screen.Find<CCFEditData>("mes").GetDataComoNumero(), kToday / 100);
        screen.Click(screen.Find("ok"));
        EXPECT_THAT(messages.Texts(), ElementsAre("Informe a filial."));
        screen.Click(screen.Find("filial"));
        screen.Type("01\n");
        // A month that no calendar has, confirmed from the keyboard without leaving its box.
        auto& month = screen.Find<CCFEditData>("mes");
        month.setFocus();
        month.SetText("13/2026");
        // Pressed through its method and not by the mouse, because a click would move the focus
        // and leave the month's box.
        screen.Find<QPushButton>("ok").click();
        EXPECT_THAT(messages.Texts(), ElementsAre("Informe a filial.", HasSubstr("Informe um mês de 01 a 12")));
        messages.Clear();
        month.SetHoje();
        screen.Shoot("envio-fisco-estoque-gerencia");
        {
            FailingWrites disk;
            disk.FailWrite(1, {.lasting = true});
            screen.Click(screen.Find("ok"));
            // The cause ends with the block, and the same dialog then writes the file at the next
            // OK. The boxes are cleared in between, so that only the success remains.
            EXPECT_THAT(messages.Texts(), ElementsAre(kNotWritten));
            EXPECT_TRUE(window.isVisible());
        }
        messages.Clear();
        screen.Click(screen.Find("ok"));
    });
    EXPECT_EQ(stock.DoModal(), IDOK);
    // The box names the month written and its file, and says when the fiscal menu sends it.
    const std::string written = GetPathEmpresa(TestCompany::kName) + "Estoque/Gerados/ESTOQUE_01_202612.xml";
    EXPECT_THAT(messages.Texts(), ElementsAre("O arquivo do estoque de 12/2026 foi gerado em:\n" + written +
                                              "\nO Menu Fiscal o envia ao Fisco, em Envio ao FISCO-ESTOQUE, a partir "
                                              "do mês seguinte."));
    EXPECT_TRUE(platform::FileExists(written));
    // December is sent straight through the server, because the fiscal menu would wait for
    // January.
    EXPECT_EQ(shop.Server().EnviarArquivosXMLEstoque(shop.Branch(), 20261231, &answer), S_OK);
    EXPECT_THAT(sim::fisco::Accepted().back(), HasSubstr("2026-12-01"));

    const auto rebuildStock = [&](uint32_t month) {
        messages.Clear();
        CCFEnvioFiscoEstoqueDlg dialog;
        dialog.InicializaDlgCom(manager, false);
        screen.OnNextModal([&](QWidget&) {
            screen.Click(screen.Find("filial"));
            screen.Type("01\n");
            screen.Find<CCFEditData>("mes").SetData(month);
            screen.Click(screen.Find("ok"));
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        return messages.Texts();
    };
    // Written again once sent, the month is told as one that goes no more; so is a month before the first one sent,
    // which never went and is not told as sent either.
    EXPECT_THAT(rebuildStock(kToday / 100),
                ElementsAre(HasSubstr("\nO Menu Fiscal não o envia: os meses até 12/2026 já foram enviados ao "
                                      "Fisco ou são anteriores ao primeiro envio.")));
    // October lies before the first month that was sent. The text covers both cases, as it cannot
    // say that October went.
    EXPECT_THAT(rebuildStock(202610),
                ElementsAre(AllOf(StartsWith("O arquivo do estoque de 10/2026 foi gerado em:"),
                                  HasSubstr("\nO Menu Fiscal não o envia: os meses até 12/2026"))));
    EXPECT_THAT(sim::fisco::Accepted(), testing::Not(testing::Contains(HasSubstr("2026-10-01"))));

    // The next day's reduction, after the one sent, is the fiscal menu's to send.
    clock.Set({2027, 1, 2, 8, 0, 0});
    OpenDay();
    CloseDay();
    ASSERT_EQ(shop.Replica().BuscaMapaResumo({.ulDataInicial = 20270102, .ulDataFinal = 20270102}, &summaries), S_OK);
    ASSERT_EQ(Synchronise(&summaries), S_OK);
    EXPECT_THAT(rebuild(20270102),
                ElementsAre("O arquivo da Redução Z de CRZ 0002 do ECF " + serial +
                            ", de 02/01/2027, foi gerado em:\n" + reductionFile(2, "Gerados") +
                            "\nO Menu Fiscal o envia ao Fisco, em Envio ao FISCO-REDUÇÃO Z, com as Reduções Z deste "
                            "ECF que ainda não foram enviadas."));
    // Takes up after CRZ 1, so just the second reduction goes.
    EXPECT_EQ(sending.EnviaArquivosRDZPendentes(shop.Printer(), true), CCFControleEnvioArquivosFISCO::kEnviados);
    EXPECT_EQ(sim::fisco::Accepted().back(), "ReducaoZ " + serial + " 2");
    // The same rebuilding as above, told differently once CRZ 2 has gone.
    EXPECT_THAT(rebuild(20270102), ElementsAre(EndsWith("até a de CRZ 0002 já foram enviadas ao Fisco.")));
}

TEST_F(FiscalMenu, TheSalesOfABuyerAreWrittenOnceItsDocumentChecks) {
    CCFBaseParaRotinas manager;
    manager.SetConexoes(&shop.Server());
    ASSERT_EQ(manager.Inicializa(shop.Identity()), S_OK);
    CCFMenuFiscalVendasIdentificadasDlg sales;
    sales.InicializaDlgCom(manager, false);
    std::string written;
    screen.OnNextModal([&](QWidget& window) {
        EXPECT_EQ(DeQt(window.windowTitle()), "Vendas pelo CPF/CNPJ");
        EXPECT_EQ(screen.Find<CCFEditData>("mes").GetDataComoNumero(), kToday / 100);
        screen.Type("01\n");
        // The month is that of the sales, not of a stock.
        screen.Find<CCFEditData>("mes").SetData(0);
        screen.Click(screen.Find("ok"));
        EXPECT_THAT(messages.Texts(), ElementsAre("Informe o mês e o ano."));
        messages.Clear();
        screen.Find<CCFEditData>("mes").SetData(kToday / 100);
        screen.Click(screen.Find("documento"));
        screen.Type("52998224725");
        // The digits typed are shown in the form of a CPF while the person is natural.
        EXPECT_EQ(DeQt(screen.Find<CCFEditMascara>("documento").text()), "529.982.247-25");
        // Another kind of person drops what was typed.
        screen.Click(screen.Find("juridica"));
        EXPECT_EQ(screen.Find<CCFEditMascara>("documento").GetText(), "");
        screen.Click(screen.Find("documento"));
        // The last digit should be 1, as in the valid number used below, so the check digits do
        // not agree.
        screen.Type("11444777000162");
        screen.Shoot("vendas-identificadas");
        screen.Click(screen.Find("ok"));
        EXPECT_THAT(messages.Texts(), ElementsAre("O CPF ou CNPJ informado não é válido. Confira os dígitos."));
        messages.Clear();
        // A buyer without sales in the month writes nothing, so that the month's file of every buyer stays.
        screen.Find<CCFEditMascara>("documento").SetText("11.444.777/0001-61");
        screen.Click(screen.Find("ok"));
        EXPECT_THAT(messages.Texts(),
                    ElementsAre("Não há vendas identificadas por este CPF/CNPJ na filial e no mês informados. Nenhum "
                                "arquivo foi gravado: o arquivo do mês, se houver, ficou como estava."));
        EXPECT_TRUE(window.isVisible());
        messages.Clear();
        // Without a document the file covers every buyer of the month, and so it is written.
        screen.Find<CCFEditMascara>("documento").SetText("");
        screen.Click(screen.Find("ok"));
    });
    EXPECT_EQ(sales.DoModal(), IDOK);
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string done = messages.Texts()[0];
    ASSERT_THAT(done, testing::StartsWith("Arquivo gerado com sucesso:\n"));
    // The path is the rest of the box after its first line.
    const std::string file = done.substr(done.find('\n') + 1);
    EXPECT_THAT(ExtraiNomeArquivo(file), testing::StartsWith("VENDAS_CPF_CNPJ_"));
    EXPECT_THAT(platform::ReadFile(file), HasSubstr("Z1"));
}

TEST_F(FiscalMenu, ThePeriodsSalesAreWrittenInEitherLayoutWhileTheDialogStaysOpen) {
    CCFBaseParaRotinas manager;
    manager.SetConexoes(&shop.Server());
    ASSERT_EQ(manager.Inicializa(shop.Identity()), S_OK);
    CCFMenuFiscalVendasPeriodoDlg period;
    period.InicializaDlgCom(manager, false);
    const auto texts = [this] {
        std::vector<std::string> texts = messages.Texts();
        messages.Clear();
        return texts;
    };
    std::vector<std::string> files;
    // Reads the box of a generation that should have succeeded. It keeps the path in `files` and
    // returns "ok"; any other box comes back as its text, so that a failed comparison shows what
    // was said.
    const auto written = [&] {
        const std::vector<std::string> shown = texts();
        EXPECT_EQ(shown.size(), 1u);
        if (shown.empty() || !shown[0].starts_with("Arquivo gerado com sucesso:\n"))
            return std::string(shown.empty() ? "" : shown[0]);
        // Only the Convênio 57/95 file is the ERP's.
        const bool erp = shown[0].ends_with(kWrittenByTheErp);
        // The first file is the program's own and the second the ERP's, so the sentence about the
        // ERP is expected when one path is already kept. It is cut off to leave the path.
        EXPECT_EQ(erp, files.size() == 1);
        const std::string name = shown[0].substr(shown[0].find('\n') + 1);
        files.push_back(erp ? name.substr(0, name.size() - kWrittenByTheErp.size()) : name);
        return std::string("ok");
    };
    screen.OnNextModal([&](QWidget& window) {
        EXPECT_EQ(DeQt(window.windowTitle()), "Menu Fiscal - Vendas do Período");
        auto& profile = screen.Find<CCFComboBox>("perfil");
        auto& purpose = screen.Find<CCFComboBox>("finalidade");
        // Nothing is chosen for the user: the missing branch, profile and purpose are asked for
        // one after the other, each by its own box.
        EXPECT_EQ(profile.currentIndex(), -1);
        screen.Click(screen.Find("ok"));
        EXPECT_THAT(texts(), ElementsAre("Informe a filial."));
        screen.Click(screen.Find("filial"));
        screen.Type("01\n");
        screen.Find<CCFEditData>("dataInicial").SetData(20261201);
        screen.Click(screen.Find("ok"));
        EXPECT_THAT(texts(), ElementsAre("Escolha o perfil do arquivo."));
        profile.SelecionaDado(PerfilCotepe0908::B);
        screen.Click(screen.Find("ok"));
        EXPECT_THAT(texts(), ElementsAre("Escolha a finalidade do arquivo."));
        purpose.setCurrentIndex(0);
        screen.Shoot("vendas-periodo");
        {
            // The folder's writes fail for one attempt. The same entries then succeed at the next
            // OK, which shows that the dialog kept them.
            FailingWrites disk(GetPathArquivosEletronicos(shop.kName));
            disk.FailWrite(1, {.lasting = true});
            screen.Click(screen.Find("ok"));
            EXPECT_THAT(texts(), ElementsAre(kNotWritten));
        }
        screen.Click(screen.Find("ok"));
        EXPECT_EQ(written(), "ok");
        // An item that the inventory leaves out is told after the file, for whoever signs it to check.
        sim::erp::Change([](sim::erp::Json& company) {
            sim::erp::Get(company["stock"], "PonteiroProduto", demo::kEggs.key)["QuantidadeEstoque"] = -3;
        });
        screen.Click(screen.Find("ok"));
        // Read without written(), so that this file is not kept and the next one is still the
        // second.
        EXPECT_THAT(messages.Texts(), ElementsAre(StartsWith("Arquivo gerado com sucesso:\n"),
                                                  AllOf(HasSubstr(demo::kEggs.code), HasSubstr("fora do inventário"))));
        ASSERT_EQ(messages.Boxes().size(), 2u);
        EXPECT_EQ(messages.Boxes()[1].estilo, kCaixaAviso);
        messages.Clear();
        screen.Click(screen.Find("convenio"));
        screen.Press(Qt::Key_Tab);
        // The profile belongs to the other layout and is switched off with it.
        EXPECT_FALSE(profile.isEnabled());
        screen.Click(screen.Find("ok"));
        EXPECT_EQ(written(), "ok");
        EXPECT_TRUE(window.isVisible());
        screen.Press(Qt::Key_Escape);
    });
    period.DoModal();
    ASSERT_EQ(files.size(), 2u);
    // Both layouts are read at the end: the first by its opening record, the second by its
    // signature in the last line.
    EXPECT_THAT(platform::ReadFile(files[0]), HasSubstr("|0000|"));
    EXPECT_THAT(SeparaLinhas(platform::ReadFile(files[1])).back(), testing::StartsWith("EAD"));
}

// A product that can't be read, here a key past the end of its table, is told once as a warning and its row stays
// blank; loading the list again tries again.
TEST_F(FiscalMenu, AProductTheGridCantReadIsToldOnceAndTheScreenGoesOn) {
    CCFGridProdutoServico grid;
    grid.SetConexoes(&shop.Server());
    // Ten past the number of keys in the table, so that no record can be found whatever the
    // demonstration shop holds.
    const CCFArray<uint32_t> keys{shop.Tables().Count(Catalogo::ProdutoServicoChave) + 10};
    grid.SetListaRegistros(&keys);
    grid.OnCarregarArray();
    // A grid asks for the same cell each time that it paints. The failure is remembered, or each
    // painting would show another box.
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(grid.GetTextoCelula(0, 0), "");
    // The box is not shown while a cell is being read but afterwards, from the event loop, which
    // has to run here.
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].estilo.icone, IconeCaixa::Aviso);
    // Loading again forgets the failure, so the product is tried once more and a second box
    // follows.
    grid.OnCarregarArray();
    EXPECT_EQ(grid.GetTextoCelula(0, 0), "");
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.Boxes().size(), 2u);
}

TEST_F(FiscalMenu, TheRegistersCarryTheStockOfTheProductsChosen) {
    OpenDay();
    CloseDay();
    SyncSummaries();
    CCFBaseParaRotinas manager;
    manager.SetConexoes(&shop.Server());
    ASSERT_EQ(manager.Inicializa(shop.Identity()), S_OK);
    CCFMenuFiscalRegistrosPAFDlg registers;
    registers.InicializaDlgCom(manager, false);
    screen.OnNextModal([&](QWidget& window) {
        EXPECT_EQ(DeQt(window.windowTitle()), "Registros PAF-ECF");
        // Products can be added only for a partial stock, so the button is off until that is
        // chosen.
        EXPECT_FALSE(screen.Find("adicionar").isEnabled());
        screen.Type("01\n");
        screen.Click(screen.Find("parcial"));
        screen.Click(screen.Find("adicionar"));
        EXPECT_THAT(messages.Texts(), ElementsAre("Informe um produto para adicionar à lista."));
        messages.Clear();
        // The same product goes in twice, to give the grid two rows of which one can be removed.
        for (int twice = 0; twice < 2; ++twice) {
            screen.Click(screen.Find("produto"));
            screen.Type(std::string(demo::kRice.code));
            screen.Click(screen.Find("adicionar"));
        }
        auto& grid = screen.Find<CCFGridProdutoServico>("grade");
        EXPECT_EQ(grid.GetQuantidadeLinhas(), 2);
        grid.SelecionaLinha(2, true);
        screen.Click(screen.Find("remover"));
        EXPECT_EQ(grid.GetQuantidadeLinhas(), 1);
        screen.Shoot("registros-paf");
        screen.Click(screen.Find("ok"));
    });
    EXPECT_EQ(registers.DoModal(), IDOK);
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string done = messages.Texts()[0];
    ASSERT_THAT(done, testing::StartsWith("Arquivo gerado com sucesso:\n"));
    const std::string text = platform::ReadFile(done.substr(done.find('\n') + 1));
    // One E2 line for the one product left in the list: neither the removed row nor the other
    // products of the shop are written.
    const auto stock =
        std::ranges::count_if(SeparaLinhas(text), [](const std::string& line) { return line.starts_with("E2"); });
    EXPECT_EQ(stock, 1);
}

// The file is the chosen branch's, over all its printers, whichever printer is connected: the other branch's printer
// had the day's movement, and it names the file.
TEST_F(FiscalMenu, TheRegistersFromTheMenuCoverEveryPrinterOfTheChosenBranch) {
    OpenDay();
    CloseDay();
    // The till's movement is put on the server as that of the second printer and branch. The first
    // printer, the one connected, has none there.
    SyncSummaries(shop.Printer(demo::kSecondPrinter), shop.Branch(demo::kSecondBranch));
    // The menu of a back-office computer on the server, with the till's printer connected.
    CCFBaseParaRotinas manager;
    manager.SetConexoes(&shop.Server());
    ASSERT_EQ(manager.Inicializa(shop.Identity()), S_OK);
    // Prepared here on the server's data, so that Run() keeps it. This is also why no question
    // about local data comes and a single box remains.
    menu.SetAcessoECF(&ecf);
    menu.InicializaDlgCom(manager, false);
    Run("Registros PAF-ECF", nullptr, [&](QWidget&) {
        screen.Type("02\n");
        screen.Click(screen.Find("ok"));
    });
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string done = messages.Texts()[0];
    ASSERT_THAT(done, StartsWith("Arquivo gerado com sucesso:\n"));
    const std::string path = done.substr(done.find('\n') + 1);
    // The file's name ends in the serial number without its first six characters, and the date.
    EXPECT_THAT(path, EndsWith(std::string(demo::kSecondPrinter.serial).substr(6) + "31122026.txt"));
    std::vector<std::string> printers;
    for (const std::string& line : SeparaLinhas(platform::ReadFile(path))) {
        if (line.starts_with("R01"))
            printers.push_back(Apara(line.substr(3, 20)));
    }
    EXPECT_THAT(printers, ElementsAre(demo::kSecondPrinter.serial));
}

// The PAF-ECF files of a period take only days of the calendar, even when OK is pressed from inside the box, and
// never an empty date.
TEST_F(FiscalMenu, ThePAFFilesOfAPeriodRefuseADayThatNoCalendarHasAnEmptyDateAndAReversedPeriod) {
    CCFBaseParaRotinas manager;
    manager.SetConexoes(&shop.Server());
    ASSERT_EQ(manager.Inicializa(shop.Identity()), S_OK);
    const struct {
        std::function<std::unique_ptr<CCFDialogEx>()> make;
        std::string field, empty;
    } dialogs[] = {
        {[] { return std::make_unique<CCFMenuFiscalRegistrosPAFDlg>(); }, "Data Inicial", "Informe a data inicial."},
        {[] { return std::make_unique<CCFMenuFiscalVendasPeriodoDlg>(); }, "Inicial (Período)",
         "Informe a data inicial."},
    };
    for (const auto& [make, field, empty] : dialogs) {
        std::unique_ptr<CCFDialogEx> dialog = make();
        dialog->InicializaDlgCom(manager, false);
        screen.OnNextModal([&](QWidget& window) {
            SCOPED_TRACE(DeQt(window.windowTitle()));
            screen.Click(screen.Find("filial"));
            screen.Type("01\n");
            // One of the two dialogs has this choice. With it no profile or purpose is needed, so
            // the date is the only thing left to refuse.
            if (window.findChild<QWidget*>(u"convenio"_qs))
                screen.Click(screen.Find("convenio"));
            screen.TypeOver("dataInicial", "31022026");
            screen.PressMnemonic(Qt::Key_O);
            EXPECT_THAT(messages.Texts(),
                        ElementsAre("A data 31/02/2026 informada em " + field +
                                    " não existe. Informe dia, mês e ano de uma data do calendário."));
            EXPECT_EQ(screen.Focus(), "dataInicial");
            EXPECT_TRUE(window.isVisible());
            // Cleared after each refusal, because ElementsAre compares the whole list and the
            // previous box would still be in it.
            messages.Clear();
            screen.TypeOver("dataInicial", "");
            screen.PressMnemonic(Qt::Key_O);
            EXPECT_THAT(messages.Texts(), ElementsAre(empty));
            EXPECT_TRUE(window.isVisible());
            messages.Clear();
            // Both days exist, so only their order is wrong. The end is set as well, since the
            // start alone would not tell that the period is reversed.
            screen.TypeOver("dataInicial", "01012027");
            screen.TypeOver("dataFinal", "31122026");
            screen.PressMnemonic(Qt::Key_O);
            EXPECT_THAT(messages.Texts(), ElementsAre("A data inicial não pode ser posterior à data final."));
            EXPECT_TRUE(window.isVisible());
            messages.Clear();
            screen.Press(Qt::Key_Escape);
        });
        dialog->DoModal();
    }
    EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(FiscalMenu, EachTaxBookIsWrittenForABranchAndPeriodOnceTheyCheck) {
    CCFBaseParaRotinas manager;
    manager.SetConexoes(&shop.Server());
    ASSERT_EQ(manager.Inicializa(shop.Identity()), S_OK);
    const auto combos = [this](bool kr) {
        if (kr) {
            // The KR layout has no profile to choose, so the boxes are left alone and the function
            // ends there.
            screen.Click(screen.Find("leiauteKR"));
            EXPECT_FALSE(screen.Find("perfil").isEnabled());
            return;
        }
        screen.Find<CCFComboBox>("perfil").SelecionaDado(PerfilCotepe0908::A);
        screen.Find<CCFComboBox>("finalidade").SelecionaDado(FinalidadeCotepe0908::Original);
    };
    // One tax book with what sets it apart: its title, how its dialog is made, what it refuses
    // first and what must be chosen before OK.
    struct Book {
        std::string caption;
        std::function<std::unique_ptr<CCFDialogEx>()> make;
        std::string refusal;  // of an empty branch, or of the dates first
        std::function<void()> choose;
        bool writtenByTheErp =
            false;  // and the box says so, and a file that it can't write is told by the system's cause
    };
    const auto sped = [](bool record1600) {
        // Returns a function that makes the dialog, so that each row gets a new one with its own
        // setting. The setting has to be made before the dialog is set up.
        return [record1600]() -> std::unique_ptr<CCFDialogEx> {
            auto dialog = std::make_unique<CCFSpedFiscalDlg>();
            dialog->SetSped1600(record1600);
            return dialog;
        };
    };
    const Book books[] = {
        {"Ato COTEPE/ICMS 35/2005", [] { return std::make_unique<CCFAtoCotepe3505Dlg>(); }, "Informe a filial.",
         nullptr},
        {"Arquivo Sintegra", [] { return std::make_unique<CCFSintegraDlg>(); }, "Informe a filial.", nullptr, true},
        {"Sped Fiscal", sped(false), "Informe a filial.", [&] { combos(false); }, true},
        {"Sped Fiscal", sped(true), "Informe a filial.", [&] { combos(true); }},
        {"Sped Fiscal", sped(true), "Informe a filial.", [&] { combos(false); }},
        {"Relatório - SEF II PE", [] { return std::make_unique<CCFRelatorioSEFIIPEDlg>(); }, "Informe a filial.",
         nullptr},
    };
    const std::string diskFull = "O disco está cheio. Libere espaço e tente novamente.";
    for (const Book& book : books) {
        SCOPED_TRACE(book.caption);
        messages.Clear();
        std::unique_ptr<CCFDialogEx> dialog = book.make();
        dialog->InicializaDlgCom(manager, false);
        screen.OnNextModal([&](QWidget& window) {
            EXPECT_EQ(DeQt(window.windowTitle()), book.caption);
            if (!book.refusal.empty()) {
                // OK with nothing filled in: the branch is asked for before the dates are looked
                // at.
                screen.Click(screen.Find("ok"));
                EXPECT_THAT(messages.Texts(), ElementsAre(book.refusal));
                messages.Clear();
            }
            screen.Click(screen.Find("filial"));
            screen.Type("01\n");
            screen.Find<CCFEditData>("dataInicial").SetData(20261201);
            if (book.choose)
                book.choose();
            auto& last = screen.Find<CCFEditData>("dataFinal");
            // One day before the start, which is the smallest reversal.
            last.SetData(20261130);
            screen.Click(screen.Find("ok"));
            EXPECT_THAT(messages.Texts(), ElementsAre("A data inicial não pode ser posterior à data final."));
            messages.Clear();
            // A day that no calendar has, confirmed by the mnemonic from inside its box.
            screen.TypeOver("dataFinal", "31022027");
            screen.PressMnemonic(Qt::Key_O);
            EXPECT_THAT(messages.Texts(),
                        ElementsAre(HasSubstr("A data 31/02/2027 informada em Data Final não existe")));
            EXPECT_EQ(screen.Focus(), "dataFinal");
            messages.Clear();
            last.SetData(kToday);
            // The position in the table names the picture, as three books share one title.
            screen.Shoot("livro-" + std::to_string(&book - books));
            {
                // A file that can't be written is told by its cause, and the dialog stays for another try.
                FailingWrites disk(GetPathArquivosEletronicos(shop.kName));
                disk.FailWrite(1, {.lasting = true});
                screen.Click(screen.Find("ok"));
                // The ERP's failure comes as the general text followed by the system's cause,
                // while the program's own names the file that it could not write.
                if (book.writtenByTheErp)
                    EXPECT_THAT(messages.Texts(), ElementsAre(kNotWritten + "\n" + diskFull));
                else
                    EXPECT_THAT(messages.Texts(),
                                ElementsAre(AllOf(StartsWith("O arquivo " + GetPathArquivosEletronicos(shop.kName)),
                                                  EndsWith(" não foi gravado: " + diskFull))));
                EXPECT_TRUE(window.isVisible());
                messages.Clear();
            }
            screen.Click(screen.Find("ok"));
        });
        EXPECT_EQ(dialog->DoModal(), IDOK);
        ASSERT_EQ(messages.Texts().size(), 1u);
        std::string done = messages.Texts()[0];
        ASSERT_THAT(done, testing::StartsWith("Arquivo gerado com sucesso"));
        // Checked in both directions: the sentence about the ERP must also be missing where the
        // program wrote the file.
        EXPECT_EQ(done.ends_with(kWrittenByTheErp), book.writtenByTheErp);
        if (book.writtenByTheErp)
            done.resize(done.size() - kWrittenByTheErp.size());
        std::string file = done.substr(done.find('\n') + 1);
        // Some boxes give the path in brackets; the first and the last character are then dropped.
        if (file.starts_with("("))
            file = file.substr(1, file.size() - 2);
        EXPECT_TRUE(platform::FileExists(file)) << file;
    }
}

// A refusal of the data is no failure of the program: the dialog says what to mend and stays open for it.
TEST_F(FiscalMenu, ARecord1600ThatTheDataRefuseIsToldByItsCauseAndTheDialogStays) {
    CCFBaseParaRotinas manager;
    manager.SetConexoes(&shop.Server());
    ASSERT_EQ(manager.Inicializa(shop.Identity()), S_OK);
    // Position 1 is the second instalment, which the message below calls 2. Its payment form gets
    // a key that is not registered.
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Get(company["invoices"], "PonteiroNotaFiscal",
                      demo::kGoodsInvoice)["ListaFatura"][1]["PonteiroFormaPagamento"] = 49;
    });
    // Both layouts read the instalments, so both must give the same cause, and not a failure in
    // writing.
    for (const bool kr : {false, true}) {
        SCOPED_TRACE(kr ? "KR" : "1600");
        messages.Clear();
        CCFSpedFiscalDlg dialog;
        dialog.SetSped1600(true);
        dialog.InicializaDlgCom(manager, false);
        screen.OnNextModal([&](QWidget& window) {
            screen.Click(screen.Find("filial"));
            screen.Type("01\n");
            if (kr) {
                screen.Click(screen.Find("leiauteKR"));
            } else {
                screen.Find<CCFComboBox>("perfil").SelecionaDado(PerfilCotepe0908::A);
                screen.Find<CCFComboBox>("finalidade").SelecionaDado(FinalidadeCotepe0908::Original);
            }
            // The invoice is of January 2026, so the period must hold that month for the
            // instalment to be reached.
            screen.Find<CCFEditData>("dataInicial").SetData(20260101);
            screen.Find<CCFEditData>("dataFinal").SetData(20260131);
            screen.Click(screen.Find("ok"));
            EXPECT_THAT(messages.Texts(),
                        ElementsAre("A parcela 2 da nota fiscal 1501, série 1, tem uma forma de pagamento que não está "
                                    "cadastrada. Importe as formas de pagamento e tente de novo."));
            ASSERT_EQ(messages.Boxes().size(), 1u);
            // A warning and not an error box: the data can be mended and the dialog is still there
            // to try again.
            EXPECT_EQ(messages.Boxes()[0].estilo, kCaixaAviso);
            EXPECT_TRUE(window.isVisible());
            screen.Press(Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

// On the till's replica neither layout can be written; the user hears why, not that the folder or the disk failed.
TEST_F(FiscalMenu, TheTillsReplicaCantWriteThePeriodsSalesAndSaysWhy) {
    for (const bool sintegra : {true, false}) {
        SCOPED_TRACE(sintegra ? "Convênio 57/95" : "Ato Cotepe 09/08");
        messages.Clear();
        messages.Answer(Resposta::Sim);
        EXPECT_EQ(Run("Vendas do Período", nullptr,
                      [&](QWidget&) {
                          screen.Click(screen.Find("filial"));
                          screen.Type("01\n");
                          if (sintegra) {
                              screen.Click(screen.Find("convenio"));
                          } else {
                              // The first entry of each box will do. Without a choice the dialog
                              // would ask for it and not come to the refusal tested here.
                              screen.Find<CCFComboBox>("perfil").setCurrentIndex(0);
                              screen.Find<CCFComboBox>("finalidade").setCurrentIndex(0);
                          }
                          screen.Click(screen.Find("ok"));
                          // The refusal leaves the sales dialog open. Once it is closed the menu
                          // ends as done, since the dialog did open and could be used.
                          screen.Press(Qt::Key_Escape);
                      }),
                  IDOK);
        EXPECT_THAT(messages.Texts(),
                    ElementsAre(HasSubstr("dados locais"),
                                sintegra ? "A geração do arquivo do Convênio 57/95 só pode ser feita no servidor."
                                         : "A consulta dos dados da filial para o Ato COTEPE só está disponível com "
                                           "conexão ao servidor."));
    }
    EXPECT_THAT(Files(), IsEmpty());
}

}  // namespace
