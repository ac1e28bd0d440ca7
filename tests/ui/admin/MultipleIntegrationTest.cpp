// The multiple integration with the ERP and the list of its errors, on the demo shop.

#include <QCheckBox>
#include <QListWidget>

#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "platform/FileSystem.h"
#include "tests/data/services/integracao/Shop.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/integracao/CFIntegracaoMultiplaDlg.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Sends the shop's documents to the simulated ERP through the multiple integration dialog, and
// checks the list of errors that follows and the file saved from it. A test tells the simulator
// which documents to refuse, stores them in the shop, sets the answer to the confirmation question
// and then calls Run. Its callback picks dates and modules and clicks ok. When errors are
// expected, it first registers a second callback for the error list, which opens on top of the
// dialog while that click is still being handled.
class MultipleIntegration : public testing::Test {
protected:
    // `user` acts in the dialog, and is expected to close it.
    int Run(const std::function<void()>& user) {
        // A new dialog has no module ticked, which the helpers below rely on.
        CCFIntegracaoMultiplaDlg dialog;
        dialog.InicializaDlgSemDoModal(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, false);
        dialog.SetConexoes(&shop.Server());
        screen.OnNextModal([&](QWidget&) { user(); });
        return dialog.InicializaDlg();
    }

    // Clicks the mark at the left of the box rather than its middle. This toggles, so a second
    // call for the same name unticks it.
    void Check(std::string_view name) {
        QWidget& box = screen.Find(name);
        screen.Click(box, QPoint(6, box.height() / 2));
    }
    // Meant for a dialog just opened: a module already ticked would be switched off.
    void AllModules() {
        for (std::string_view name : {"contabil", "estoque", "financeiro", "fiscal"})
            Check(name);
    }
    // Sets the fields directly and checks nothing, so a reversed period can be entered too; it is
    // refused only at ok. A 0 leaves a field empty.
    void Dates(uint32_t first, uint32_t last) {
        screen.Find<CCFEditData>("dataInicial").SetData(first);
        screen.Find<CCFEditData>("dataFinal").SetData(last);
    }
    // Gives the rows in the order shown. It looks for the list by name, so it works only while the
    // error dialog is open.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        const QListWidget& list = screen.Find<QListWidget>("erros");
        for (int i = 0; i < list.count(); ++i)
            lines.push_back(DeQt(list.item(i)->text()));
        return lines;
    }

    // This moment ends up in the name of the saved file: 20/03/2026 at 09:00:00 becomes
    // 20032026090000.
    FakeClock clock{{2026, 3, 20, 9, 0, 0}};
    Screen screen;
    SellingShop shop;
    MessageRecorder messages;
};

TEST_F(MultipleIntegration, RefusedDocumentsAreListedInOrderAndSavedWithTheirLines) {
    // The run reports coupon 9 before coupon 10.
    sim::erp::Change([](Json& company) { company["refuse"] = {{"coupons", {9, 10}}, {"summaries", {1}}}; });
    shop.Store(CashCoupon(shop.till, 9));
    shop.Store(CashCoupon(shop.till, 10));
    shop.Store(DailySummary(shop.till, 1));
    // The answer to the question that ok asks before anything is sent.
    messages.Answer(Resposta::Sim);
    std::string saved;
    EXPECT_EQ(Run([&] {
                  Dates(0, 0);
                  AllModules();
                  screen.Shoot("IntegracaoMultipla");
                  // Registered from inside the first dialog and before ok, so it applies to the
                  // error list that the click opens.
                  screen.OnNextModal([&](QWidget& errors) {
                      EXPECT_EQ(DeQt(errors.windowTitle()), "Erros de Integração");
                      // The rows are in text order, not in the order of the run: "10" comes before
                      // "9" because '1' sorts before '9', and "cupom" before "mapa".
                      EXPECT_THAT(Lines(), ElementsAre("O cupom 10 foi recusado.", "O cupom 9 foi recusado.",
                                                       "O mapa da redução 1 foi recusado."));
                      screen.Shoot("ErrosIntegracao");
                      screen.Click(screen.Find("gravar"));
                      // The same second gives the same name, and the second save replaces the first.
                      screen.Click(screen.Find("gravar"));
                      screen.Click(screen.Find("cancelar"));
                  });
                  screen.Click(screen.Find("ok"));
              }),
              IDOK);
    const std::string folder = GetPathArquivosEletronicos(TestCompany::kName);
    EXPECT_THAT(platform::ListFiles(folder), ElementsAre("LogErrosIntegracao_20032026090000.txt"));
    // Each line ends with CR LF, the last one included.
    EXPECT_EQ(platform::ReadFile(folder + "/LogErrosIntegracao_20032026090000.txt"),
              "O cupom 10 foi recusado.\r\nO cupom 9 foi recusado.\r\nO mapa da redução 1 foi recusado.\r\n");
    // One confirmation and one message for each of the two saves, so index 1 is the first save.
    ASSERT_EQ(messages.Texts().size(), 3u);
    EXPECT_THAT(messages.Texts()[1], HasSubstr("LogErrosIntegracao_20032026090000.txt"));
}

TEST_F(MultipleIntegration, ASaveThatCantBeWrittenWholeIsToldAndTheListStays) {
    sim::erp::Change([](Json& company) { company["refuse"] = {{"coupons", {1}}}; });
    shop.Store(CashCoupon(shop.till, 1));
    messages.Answer(Resposta::Sim);
    // Limits the failures to the folder that the error list is saved in; the integration's own
    // writes go through.
    FailingWrites failing("Arquivos-Eletronicos");
    Run([&] {
        Dates(0, 0);
        Check("estoque");
        screen.OnNextModal([&](QWidget&) {
            // The first pass fails the write itself. The second lets the data be written and fails
            // the sync, which must count as not saved just the same.
            for (int n : {1, 2}) {
                // Clears the fault of the previous pass, so each save meets only its own.
                failing.Heal();
                (n == 1 ? failing.FailWrite(1) : failing.FailSync(1));
                screen.Click(screen.Find("gravar"));
                EXPECT_TRUE(screen.Top().isVisible());
            }
            screen.Click(screen.Find("cancelar"));
        });
        screen.Click(screen.Find("ok"));
    });
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("Confirma"), HasSubstr("Não foi possível gravar"),
                                              HasSubstr("Não foi possível gravar")));
    // Neither attempt may leave a file behind, not even a partial one.
    EXPECT_THAT(platform::ListFiles(GetPathArquivosEletronicos(TestCompany::kName)), testing::IsEmpty());
}

TEST_F(MultipleIntegration, ThePeriodsDatesHaveTheirLetters) {
    EXPECT_EQ(Run([&] {
                  screen.PressMnemonic(Qt::Key_F);
                  EXPECT_EQ(screen.Focus(), "dataFinal");
                  screen.PressMnemonic(Qt::Key_I);
                  EXPECT_EQ(screen.Focus(), "dataInicial");
                  screen.Press(Qt::Key_Escape);
              }),
              IDCANCEL);
}

TEST_F(MultipleIntegration, ASelectionThatCantRunOrIsNotConfirmedKeepsTheDialogOpenAndSendsNothing) {
    sim::erp::Change([](Json& company) { company["refuse"] = {{"coupons", {1}}}; });
    shop.Store(CashCoupon(shop.till, 1));
    // A first date with no last date counts as reversed, just like 20260310 with 20260309. Both
    // dates empty are accepted, so the third case stops at the missing module and the fourth gets
    // as far as the confirmation.
    const struct {
        uint32_t first, last;
        bool module;
        std::string_view message, focus;
    } cases[] = {
        {20260310, 0, true, "A data inicial não pode ser posterior", "dataInicial"},
        {20260310, 20260309, true, "A data inicial não pode ser posterior", "dataInicial"},
        {0, 0, false, "Escolha ao menos um módulo", "contabil"},
        {0, 0, true, "Confirma a integração", ""},
    };
    for (const auto& c : cases) {
        messages.Clear();
        // Only the last case reaches the question; the others are refused before it.
        messages.Answer(Resposta::Nao);
        EXPECT_EQ(Run([&] {
                      Dates(c.first, c.last);
                      if (c.module)
                          Check("estoque");
                      screen.Click(screen.Find("ok"));
                      // Where something has to be corrected, the focus goes to it. After a plain
                      // "no" there is nothing to correct.
                      if (!c.focus.empty()) {
                          EXPECT_EQ(screen.Focus(), c.focus);
                      }
                      screen.Press(Qt::Key_Escape);
                  }),
                  IDCANCEL);
        EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr(c.message)));
    }
    // A coupon stored now goes through and is the only one the ERP has taken. This shows that the
    // simulator was answering, so the silence of the cases above came from the dialog.
    EXPECT_EQ(shop.Coupon(shop.Store(CashCoupon(shop.till, 5))).GetIntegradoEstoque(), 1) << "the ERP still works";
    EXPECT_EQ(Taken("coupon", "coo"), Json({5}));
}

TEST_F(MultipleIntegration, ARunWithoutErrorsSaysSoAndThePrinterFollowsOnlyAChangedBranch) {
    messages.Answer(Resposta::Sim);
    EXPECT_EQ(Run([&] {
                  screen.TypeInto("filial", demo::kMainBranch.code);
                  screen.TypeInto("ecf", demo::kPrinter.code);
                  // Typing the same code again must not count as a change, or the printer chosen
                  // for the branch would be lost.
                  screen.TypeInto("filial", demo::kMainBranch.code);
                  EXPECT_EQ(screen.Find<CCFEditECF>("ecf").GetPosicao(), shop.Printer()) << "the branch is unchanged";
                  screen.TypeInto("filial", demo::kSecondBranch.code);
                  // A printer belongs to a branch, so choosing another branch empties the field.
                  EXPECT_EQ(screen.Find<CCFEditECF>("ecf").GetText(), "");
                  Check("fiscal");
                  screen.Click(screen.Find("ok"));
              }),
              IDOK);
    // With no errors a message takes the place of the error list, so no second callback is
    // registered here.
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("Confirma"), "A integração foi concluída sem erros."));
}

}  // namespace
