/*
 * Opens the about dialog, compares its title, version line and focus, then follows the support
 * button to a modal window whose contacts must equal what the identity functions give.
 */
#include <QLabel>

#include "base/IdentidadePAF.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/sobre/CFAboutBoxDlg.h"
#include "ui/framework/controles/CFHyperLink.h"

namespace {

TEST(About, TellsTheVersionAndTheDateOfTheProgramAndLeadsToSupport) {
    Screen screen;
    CCFAboutBoxDlg about("PXVENDA", {});
    about.InicializaDlgSemDoModal("LOJA", 1, 1, false);
    screen.Show(about);
    EXPECT_EQ(DeQt(about.windowTitle()), "Sobre ZQ ECF V1.2.1 - PXVENDA");
    // The date depends on the executable, so only its form is checked, and the same value is then
    // expected in the label.
    const std::string date = CCFAboutBoxDlg::GetDataExecutavel();
    EXPECT_THAT(date, testing::MatchesRegex("[0-3][0-9]/[01][0-9]/20[0-9][0-9]"));
    EXPECT_EQ(DeQt(screen.Find<QLabel>("versao").text()), "PXVENDA - Versão 1.2.1 (" + date + ")");
    EXPECT_EQ(screen.Focus(), "ok");

    // Set before the click that opens the modal window; its checks and the final Return run while
    // that window is up.
    screen.OnNextModal([&](QWidget& support) {
        EXPECT_EQ(DeQt(support.windowTitle()), "Suporte");
        const auto& email = screen.Find<CCFHyperLink>("email");
        EXPECT_EQ(DeQt(email.toolTip()), "mailto:" + GetEmailDesenvolvedora());
        EXPECT_EQ(DeQt(email.text()), GetEmailDesenvolvedora());
        EXPECT_EQ(screen.Find<CCFHyperLink>("site").GetURL(), GetSiteDesenvolvedora());
        EXPECT_THAT(DeQt(screen.Find<QLabel>("contato").text()),
                    testing::StartsWith(GetRazaoSocialDesenvolvedora() + "\n"));
        screen.Press(Qt::Key_Return);
    });
    screen.Click(screen.Find("suporte"));
}

}  // namespace
