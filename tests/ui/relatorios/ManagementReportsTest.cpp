// The management reports that the fiscal printer prints: the DAVs issued and the means of payment of a period.

#include <QAction>
#include <filesystem>

#include "base/settings/Paths.h"
#include "base/text/Mensagens.h"
#include "programs/zqecf/Inicio.h"
#include "programs/zqecf/JanelaPrincipal.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ui/Screen.h"
#include "tests/ui/ecf/TillFixture.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/relatorios/vendas/CFRelatorioDAVsEmitidosDlg.h"
#include "ui/relatorios/vendas/CFRelatorioMeiosPagtoDlg.h"

namespace {

class ManagementReports : public Till {
protected:
    // Runs the dialog's OK with that period and returns the boxes that it showed.
    template <class Dialog>
    std::vector<std::string> Run(Dialog& dialog, uint32_t from, uint32_t to, std::string_view shot = {}) {
        screen.Find<CCFEditData>("dataInicial").SetData(from);
        screen.Find<CCFEditData>("dataFinal").SetData(to);
        if (!shot.empty())
            screen.Shoot(shot);
        messages.Clear();
        screen.Click(screen.Find("ok"));
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open for another run";
        return messages.Texts();
    }
    // As the management program opens it: on the host's data, with this till's printer.
    template <class Dialog>
    void Open(Dialog& dialog) {
        session.SetConexoes(&shop.Server());
        ASSERT_EQ(session.Inicializa(shop.Identity()), S_OK);
        dialog.SetAcessoECF(&ecf);
        dialog.InicializaDlgCom(session, false);
        screen.Show(dialog);
    }

    CCFBaseParaRotinas session;

    Screen screen;
    MessageRecorder messages;
};

// The demo shop invoiced in January 2026, in cash and on credit card.
TEST_F(ManagementReports, PaymentMeansArePrintedForAPeriodInOrder) {
    OpenDay();
    CCFRelatorioMeiosPagtoDlg dialog;
    Open(dialog);
    EXPECT_EQ(screen.Find<CCFEditData>("dataInicial").GetDataComoNumero(), kToday);
    EXPECT_EQ(screen.Find<CCFEditData>("dataFinal").GetDataComoNumero(), kToday);

    const std::string before = Tape();
    EXPECT_THAT(Run(dialog, kToday, kToday - 1), ElementsAre(LeTextoMensagem(148)));
    EXPECT_THAT(Run(dialog, 0, kToday), ElementsAre(LeTextoMensagem(353)));
    EXPECT_EQ(Tape(), before);
    // A day that no calendar has, confirmed by the mnemonic from inside its box, never reaches the tape.
    screen.TypeOver("dataInicial", "31022026");
    messages.Clear();
    screen.PressMnemonic(Qt::Key_O);
    EXPECT_THAT(messages.Texts(), ElementsAre("A data 31/02/2026 informada em Data inicial (Período) não existe. "
                                              "Informe dia, mês e ano de uma data do calendário."));
    EXPECT_EQ(screen.Focus(), "dataInicial");
    EXPECT_EQ(Tape(), before);

    EXPECT_THAT(Run(dialog, kToday, kToday), ElementsAre(LeTextoMensagem(385)));
    EXPECT_EQ(Tape(), before);

    EXPECT_THAT(Run(dialog, 20260101, 20260131, "payment-means"), ElementsAre(LeTextoMensagem(383)));
    const std::string printed = Tape().substr(before.size());
    EXPECT_THAT(printed, AllOf(HasSubstr("MEIOS DE PAGTO"), HasSubstr("Dinheiro - Nota Fiscal - 40,00")));
    EXPECT_THAT(TakeLog(), testing::Contains(TipoOperacao::RelatorioMeiosPagamento));
    // The dates are kept, so the same period prints again at once.
    EXPECT_EQ(screen.Find<CCFEditData>("dataInicial").GetDataComoNumero(), 20260101u);
}

TEST_F(ManagementReports, DAVsIssuedGoToTheFileOrThePrinterWhenItMayPrint) {
    OpenDay();
    CCFRelatorioDAVsEmitidosDlg dialog;
    Open(dialog);
    EXPECT_TRUE(screen.Find<QRadioButton>("relatorioGerencial").isChecked());

    // As the electronic file the printer is not touched; a reversed period writes no file.
    screen.Find<QRadioButton>("arquivoEletronico").setChecked(true);
    const std::string before = Tape();
    const std::string folder = GetPathArquivosEletronicos(shop.kName);
    EXPECT_THAT(Run(dialog, kToday, kToday - 30), ElementsAre(LeTextoMensagem(148)));
    EXPECT_FALSE(std::filesystem::exists(folder) && !std::filesystem::is_empty(folder));
    const std::vector<std::string> file = Run(dialog, kToday - 30, kToday, "davs-issued");
    ASSERT_EQ(file.size(), 1u);
    const std::string prefix = LeTextoMensagem(191).substr(0, LeTextoMensagem(191).find('%'));
    ASSERT_THAT(file[0], testing::StartsWith(prefix));
    const std::string name = file[0].substr(file[0].find('\n') + 1);
    EXPECT_TRUE(std::filesystem::exists(name)) << name;
    EXPECT_EQ(Tape(), before);

    // A file that can't be written (a folder holds its name) is said so, and nothing is printed instead.
    std::filesystem::remove(name);
    std::filesystem::create_directory(name);
    EXPECT_THAT(Run(dialog, kToday - 30, kToday), ElementsAre(LeTextoMensagem(384)));
    EXPECT_EQ(Tape(), before);
    std::filesystem::remove(name);

    // A management report is refused while a coupon is open, with the printer's reason.
    screen.Find<QRadioButton>("relatorioGerencial").setChecked(true);
    ASSERT_TRUE(OpenCoupon());
    const std::vector<std::string> refused = Run(dialog, kToday, kToday);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0], LeTextoMensagem(383));
    EXPECT_THAT(Tape().substr(before.size()), Not(HasSubstr("DAV EMITIDOS")));

    Sell(Item(demo::kRice, 1_cy, 7_cy));
    Pay(demo::kCash, 30_cy);
    Must(ecf.FinalizaVenda(coupon));
    EXPECT_THAT(Run(dialog, kToday, kToday), ElementsAre(LeTextoMensagem(383)));
    EXPECT_THAT(Tape().substr(before.size()), HasSubstr("DAV EMITIDOS"));
    EXPECT_THAT(TakeLog(), testing::Contains(TipoOperacao::RelatorioDAVsEmitidos));
}

// From the management program's menu, which opens this machine's printer for each report.
TEST_F(ManagementReports, TheMenuPrintsBothReportsOnThisMachinesPrinter) {
    OpenDay();
    ecf.Finaliza();
    CSessaoZQECF menuSession;
    menuSession.SetConexoes(&shop.Server());
    ASSERT_EQ(menuSession.Inicializa(DemoShop::Identity()), S_OK);
    // Each spends a document of the printer, which its own right allows.
    menuSession.direitos.SetPermissao_RelGerencialMeiosPagto(1);
    menuSession.direitos.SetPermissao_RelGerencialDAVEmitidos(1);
    CCFJanelaPrincipal window(menuSession);
    screen.Show(window);
    for (const auto& [entry, printed] :
         {std::pair{"Meios de Pagamento", "MEIOS DE PAGTO"}, std::pair{"DAV Emitidos", "DAV EMITIDOS"}}) {
        auto* action = window.findChild<QAction*>(ParaQt(entry));
        ASSERT_TRUE(action) << entry;
        const std::string before = Tape();
        messages.Clear();
        screen.OnNextModal([&](QWidget& dialog) {
            screen.Find<CCFEditData>("dataInicial").SetData(20260101);
            screen.Find<CCFEditData>("dataFinal").SetData(20260131);
            screen.Click(screen.Find("ok"));
            EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(383))) << entry;
            EXPECT_TRUE(dialog.isVisible());
            screen.Press(Qt::Key_Escape);
        });
        action->trigger();
        EXPECT_THAT(Tape().substr(before.size()), HasSubstr(printed)) << entry;
    }
}

}  // namespace
