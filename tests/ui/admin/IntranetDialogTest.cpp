// The export of the sales to the intranet from its dialog, on the demo shop.

#include <QRadioButton>

#include "base/text/Texto.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"
#include "data/records/mestre/LeituraMestre.h"
#include "platform/FileSystem.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/integracao/CFIntegracaoIntranetZafirelaDlg.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Exports the demo shop's sales through the intranet dialog and checks the files written, the
// messages shown and the date recorded for the branch. The fixture's constructor stores the
// integration parameters and one cash coupon dated kDay, so a test starts with exactly one coupon
// of its own to export. Run opens a new dialog and hands it to the test's callback, which either
// keeps the choice of pending coupons or calls Period to set dates. Parameters can be called again
// beforehand to change the folder.
constexpr uint32_t kDay = 20260115;
// The earliest date a period may begin with. Dates are yyyymmdd numbers, so they compare in
// calendar order: 20251231 is refused and 20260101 accepted.
constexpr uint32_t kStart = 20260101;

class IntranetDialog : public testing::Test {
protected:
    // Runs once the members exist, so folder and shop are ready to use here.
    IntranetDialog() {
        Parameters(folder, kStart);
        Till till{.branch = shop.Branch(),
                  .printer = shop.Printer(),
                  .day = kDay,
                  .products = {shop.Item(demo::kCheese)},
                  .cashForm = shop.PaymentForm(demo::kCash)};
        CCFDadosCupom coupon = CashCoupon(till, 123);
        EXPECT_EQ(shop.Server().GravaCupomFiscal(&coupon), S_OK);
    }

    // Replaces the stored parameters. An ASSERT that fails here leaves only this function, not the
    // test that called it.
    void Parameters(std::string_view outputFolder, uint32_t start) {
        auto settings = Make<CCFDadosParametrosIntegracaoZafirela>({.ulDataInicioIntegracao = start});
        settings.SetDiretorioGravacao(outputFolder);
        ASSERT_EQ(shop.Server().GravaParametrosIntegracaoZafirela(&settings), S_OK);
    }

    // `user` acts in the dialog, and is expected to close it.
    int Run(const std::function<void()>& user) {
        // A new dialog for each call, so a second Run shows what the first one stored and not what
        // was left in its fields.
        CCFIntegracaoIntranetZafirelaDlg dialog;
        dialog.InicializaDlgSemDoModal(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, false);
        dialog.SetConexoes(&shop.Server());
        screen.OnNextModal([&](QWidget&) { user(); });
        return dialog.InicializaDlg();
    }

    // The choice has to be clicked first, since the date fields are disabled while the pending
    // coupons are chosen. A date of 0 leaves its field empty, which the refusal cases use.
    void Period(uint32_t first, uint32_t last) {
        screen.Click(screen.Find("periodo"), QPoint(6, screen.Find("periodo").height() / 2));
        screen.Find<CCFEditData>("dataInicial").SetData(first);
        screen.Find<CCFEditData>("dataFinal").SetData(last);
    }
    // Gives the date up to which the branch was exported, or 0 if it never was. This is the stored
    // value, while the dialog's "ultimaIntegracao" field is checked separately.
    uint32_t LastIntegration() {
        CCFDadosMestreFilial settings;
        EXPECT_EQ(shop.Server().LeMestreFilial(shop.Branch(), &settings, LeituraMestreFilial::Basica), S_OK);
        return settings.GetDataUltimaIntegracaoIntranetZafirela();
    }

    // Five days after kDay, so the coupon is already in the past. Built before the shop.
    FakeClock clock{{2026, 1, 20, 9, 0, 0}};
    std::string folder = TestPath("intranet");
    Screen screen;
    DemoShop shop;
    MessageRecorder messages;
};

TEST_F(IntranetDialog, APeriodOfOneBranchWritesItsFileAndNamesIt) {
    int fiscalMenus = 0;
    // The hook is static and outlives the dialog, and the lambda refers to a local counter, so the
    // previous one must be put back before the test ends.
    const auto previous = CCFDialogEx::SetAbridorMenuFiscal([&](CCFBaseParaRotinas&) { ++fiscalMenus; });
    EXPECT_EQ(Run([&] {
                  // The fiscal menu is a key away, as from the other screens.
                  EXPECT_EQ(DeQt(screen.Top().windowTitle()), "Integração Intranet - (Menu Fiscal - Ctrl+M)");
                  screen.Press(Qt::Key_M, Qt::ControlModifier);
                  EXPECT_EQ(fiscalMenus, 1);
                  // The dialog opens on the pending coupons, where a period has no meaning.
                  EXPECT_FALSE(screen.Find("dataInicial").isEnabled());
                  screen.Shoot("IntegracaoIntranet");
                  // Each choice and box has its letter.
                  screen.PressMnemonic(Qt::Key_E);
                  EXPECT_TRUE(screen.Find<QRadioButton>("periodo").isChecked());
                  // Works only because the letter E has just chosen the period and so enabled the
                  // field.
                  screen.PressMnemonic(Qt::Key_F);
                  EXPECT_EQ(screen.Focus(), "dataFinal");
                  screen.PressMnemonic(Qt::Key_P);
                  EXPECT_TRUE(screen.Find<QRadioButton>("pendentes").isChecked());
                  EXPECT_FALSE(screen.Find("dataInicial").isEnabled());
                  Period(kStart, kDay);
                  EXPECT_TRUE(screen.Find("dataInicial").isEnabled());
                  screen.TypeInto("filial", demo::kMainBranch.code);
                  // Read before ok is clicked, since the export itself sets this date.
                  EXPECT_EQ(screen.Find<CCFEditData>("ultimaIntegracao").GetDataComoNumero(), 0u) << "never integrated";
                  screen.Click(screen.Find("ok"));
              }),
              IDOK);
    CCFDialogEx::SetAbridorMenuFiscal(previous);
    const std::vector<std::string> files = platform::ListFiles(folder);
    // Guards files[0] in the lines below.
    ASSERT_EQ(files.size(), 1u);
    // The name is taken from the folder and looked for in the message, so the test holds no rule
    // of its own on how files are named.
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr(files[0])));
    EXPECT_THAT(SeparaLinhas(platform::ReadFile(folder + "/" + files[0])),
                testing::Contains(testing::StartsWith("0;")));
    // The recorded date is the last day of the period, 20260115, and not the day of the export,
    // which the clock puts at 20260120.
    EXPECT_EQ(LastIntegration(), kDay);

    // The branch now shows the date up to which it was exported, once the connection's cache has expired, and
    // emptying the branch empties it.
    clock.Advance(std::chrono::minutes(2));
    Run([&] {
        screen.TypeInto("filial", demo::kMainBranch.code);
        EXPECT_EQ(screen.Find<CCFEditData>("ultimaIntegracao").GetDataComoNumero(), kDay);
        // Without this, the date of a branch would stay on show with no branch chosen.
        screen.TypeInto("filial", "");
        EXPECT_EQ(screen.Find<CCFEditData>("ultimaIntegracao").GetDataComoNumero(), 0u);
        screen.Press(Qt::Key_Escape);
    });
}

TEST_F(IntranetDialog, PendingCouponsOfEveryBranchNameTheFolderAndASecondRunExportsNothing) {
    // The same export runs twice. The first pass takes the coupon; the second finds it already
    // exported, says so and still closes with IDOK.
    for (std::string_view expected : {"foram gravados na pasta", "Não há cupons a exportar"}) {
        // Each pass must account for exactly one message, so the previous one is dropped.
        messages.Clear();
        EXPECT_EQ(Run([&] { screen.Click(screen.Find("ok")); }), IDOK);
        EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr(expected)));
    }
    // Still the one file of the first pass.
    EXPECT_EQ(platform::ListFiles(folder).size(), 1u);
}

TEST_F(IntranetDialog, APeriodThatTheParametersRefuseKeepsTheDialogOpenAndWritesNothing) {
    // In the folder column only empty or not empty counts: "x" is replaced by the real folder
    // below. An empty focus means that it isn't checked. kDay - 1 is 20260114, one day before the
    // first date, and 20251231 is the day before kStart.
    const struct {
        std::string_view folder;
        uint32_t first, last;
        std::string_view message, focus;
    } cases[] = {
        {"x", 0, kDay, "Informe a data inicial.", "dataInicial"},
        {"x", kDay, 0, "Informe a data final.", "dataFinal"},
        {"x", kDay, kDay - 1, "A data inicial não pode ser posterior à data final.", "dataFinal"},
        {"", kDay, kDay, "Informe a pasta de gravação", ""},
        {"x", 20251231, kDay, "anterior à data de início", "dataInicial"},
    };
    for (const auto& c : cases) {
        // Stored again for each case, so the one with no folder doesn't affect the next.
        Parameters(c.folder.empty() ? std::string_view() : std::string_view(folder), kStart);
        messages.Clear();
        EXPECT_EQ(Run([&] {
                      Period(c.first, c.last);
                      screen.Click(screen.Find("ok"));
                      // Has to be checked before Escape, while the dialog and its focus still
                      // exist.
                      if (!c.focus.empty()) {
                          EXPECT_EQ(screen.Focus(), c.focus);
                      }
                      screen.Press(Qt::Key_Escape);
                  }),
                  IDCANCEL)
            << c.message;
        EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr(c.message)));
    }
    // Checked once at the end, for all the cases together.
    EXPECT_THAT(platform::ListFiles(folder), testing::IsEmpty());
}

// A folder that can't be written is told as a warning rather than ending the program; nothing is marked, so the
// coupons go out once the folder is mended.
TEST_F(IntranetDialog, AnExportThatCantBeWrittenIsToldAndLeavesTheCouponsPending) {
    // Puts a plain file where the folder should be, so nothing can be written below that path.
    platform::ReplaceFile(folder, "not a folder");
    EXPECT_EQ(Run([&] {
                  screen.Click(screen.Find("ok"));
                  EXPECT_TRUE(screen.Top().isVisible());
                  screen.Press(Qt::Key_Escape);
              }),
              IDCANCEL);
    EXPECT_THAT(messages.Texts(), ElementsAre("Não foi possível ler, gravar ou copiar um arquivo de dados."));
    EXPECT_EQ(messages.Boxes()[0].estilo, kCaixaAviso);
    // No date is recorded, and the second run below proves that the coupon is still pending by
    // exporting it.
    EXPECT_EQ(LastIntegration(), 0u);

    // The file must go before the next run, which then finds the path free for the folder.
    platform::RemoveFile(folder);
    messages.Clear();
    EXPECT_EQ(Run([&] { screen.Click(screen.Find("ok")); }), IDOK);
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("foram gravados na pasta")));
    EXPECT_EQ(platform::ListFiles(folder).size(), 1u);
}

TEST_F(IntranetDialog, PendingCouponsSkipTheFolderCheck) {
    // The same empty folder is refused for a period in the cases above; the pending coupons go out
    // all the same.
    Parameters("", kStart);
    EXPECT_EQ(Run([&] { screen.Click(screen.Find("ok")); }), IDOK);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_THAT(messages.Texts()[0], HasSubstr("foram gravados na pasta"));
}

}  // namespace
