// The TEF manager's exchange folders, and the choice of the manager of an administrative transaction.

#include <QPushButton>

#include "base/settings/CFAcessoRegistry.h"
#include "base/text/Mensagens.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ui/Screen.h"
#include "ui/framework/controles/edicao/CFEditArquivo.h"
#include "ui/framework/dialogo/TextoQt.h"
#include "ui/relatorios/dispositivos/CFConfiguracaoTEFDlg.h"
#include "ui/relatorios/dispositivos/CFFuncaoAdmTefDlg.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The settings dialog is opened twice over the same stored folders: the first time an edit is
// abandoned with Escape, the second time an edit is confirmed with OK, first while writes fail and
// then once they work again. The values read at the start are the baseline for both.
TEST(TefSettings, OkStoresBothFoldersCancelNothingAndAFailedStoreKeepsTheDialogOpen) {
    Screen screen;
    MessageRecorder messages;
    const std::string request = CCFAcessoRegistry::GetDiretorioTEFPayGoRequisicao();
    const std::string response = CCFAcessoRegistry::GetDiretorioTEFPayGoResposta();
    EXPECT_THAT(request, testing::EndsWith("PAYGO/Req"));

    {
        CCFConfiguracaoTEFDlg dialog;
        screen.Show(dialog);
        EXPECT_EQ(screen.Find<CCFEditArquivo>("requisicao").GetText(), request);
        EXPECT_EQ(screen.Find<CCFEditArquivo>("resposta").GetText(), response);
        screen.Shoot("tef-settings");
        screen.Find<CCFEditArquivo>("requisicao").SetText("/srv/paygo/req");
        screen.Press(Qt::Key_Escape);
        EXPECT_EQ(CCFAcessoRegistry::GetDiretorioTEFPayGoRequisicao(), request);
    }
    {
        CCFConfiguracaoTEFDlg dialog;
        screen.Show(dialog);
        screen.Find<CCFEditArquivo>("resposta").SetText("/srv/paygo/resp");
        FailingWrites failing;
        // The failure has to be armed after the dialog is shown and before OK is clicked, so that
        // it hits the store itself.
        failing.FailWrite(1, {.lasting = true});
        screen.Click(screen.Find("ok"));
        EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(18)));
        EXPECT_TRUE(dialog.isVisible());
        failing.Heal();
        // Nothing is typed again here, so the retry also proves that the failed store left the
        // edited folder in its field.
        screen.Click(screen.Find("ok"));
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(CCFAcessoRegistry::GetDiretorioTEFPayGoRequisicao(), request);
    EXPECT_EQ(CCFAcessoRegistry::GetDiretorioTEFPayGoResposta(), "/srv/paygo/resp");
}

TEST(TefAdministrative, OnlyPayGoCanBeChosenAndOnlyWhenThePrinterMayUseIt) {
    Screen screen;
    // The value is a set of bits of which bit 0 enables PayGo: 1 and 3 enable it, while 2 (2 & 1 =
    // 0) leaves it disabled just as 0 does.
    for (const uint8_t active : {0, 1, 2, 3}) {
        CCFFuncaoAdmTefDlg dialog;
        dialog.SetGerenciadoresAtivos(active);
        // The handler must be registered before DoModal, which returns only when the dialog
        // closes; both of its branches therefore end by closing it.
        screen.OnNextModal([&](QWidget& /*window*/) {
            EXPECT_FALSE(screen.Find("tecban").isVisible()) << int{active};
            QWidget& payGo = screen.Find("payGo");
            EXPECT_EQ(payGo.isEnabled(), (active & 1) != 0) << int{active};
            if (active == 3)
                screen.Shoot("tef-administrative");
            if (payGo.isEnabled())
                screen.Click(payGo);
            else
                screen.Press(Qt::Key_Escape);
        });
        const int result = dialog.DoModal();
        EXPECT_EQ(result, (active & 1) != 0 ? IDOK : IDCANCEL) << int{active};
        // A cancelled dialog reports 0 as its choice, even for 2, where a bit is set.
        EXPECT_EQ(dialog.GetGerenciadorEscolhido(), (active & 1) != 0 ? CCFFuncaoAdmTefDlg::PayGo : 0) << int{active};
    }
}

}  // namespace
