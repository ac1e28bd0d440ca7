// The box for a printer's path and its look-up.

#include <QLabel>
#include <QTreeWidget>

#include "base/settings/Registro.h"
#include "base/text/Mensagens.h"
#include "rules/CFImpressoras.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "ui/framework/dialogo/CFDialogEx.h"
#include "ui/framework/dialogo/TextoQt.h"
#include "ui/relatorios/dispositivos/CFEditImpressora.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A screen that holds a printer box, as the properties screens do.
class PrinterScreen : public CCFDialogEx {
public:
    // The member is constructed before this body runs, so the layout can already take the box and
    // its description label.
    PrinterScreen() { Monta(Coluna({Formulario({{"&Impressora:", printer.ComDescricao("impressora")}})})); }
    bool OnInitDialog() override {
        CCFDialogEx::OnInitDialog();
        printer.InicializaCom(*this);
        return true;
    }
    CCFEditImpressora printer;
};

// Feeds the look-up from a printcap file of the test's own and drives it by keyboard and mouse,
// once for this machine's list and once for the server's.
class PrinterLookUp : public testing::Test {
protected:
    // The print queues of this machine, which the data server shares with the test.
    static void Publish(std::string_view printcap) {
        WriteTestFile(TestPath("printcap"), printcap);
        ASSERT_TRUE(
            GravaValorRegistro(GetChaveSistema(TipoSistema::ZQECF), kValorArquivoImpressoras, TestPath("printcap")));
    }

    // The connection and identity are set before the dialog is shown, because the box takes its
    // context from the dialog in OnInitDialog. The final click puts the focus in the box, where
    // the typed text and F4 must go.
    void Open(PrinterScreen& dialog, bool server) {
        dialog.SetConexoes(&shop.Server());
        ASSERT_EQ(dialog.Inicializa(shop.Identity()), S_OK);
        screen.Show(dialog);
        dialog.printer.SetBuscaImpressorasServidor(server);
        screen.Click(dialog.printer);
    }
    // Opens the look-up from the box, as F4 does, for `user` to act in.
    void LookUp(const std::function<void(QTreeWidget& list)>& user) {
        // Registered before F4 is pressed, since the modal look-up holds up that key press until
        // it closes. `user` therefore has to end it, by a choice or by Escape.
        screen.OnNextModal([&](QWidget& lookUp) {
            EXPECT_EQ(DeQt(lookUp.windowTitle()), "Consulta de Impressoras");
            user(screen.Find<QTreeWidget>("impressoras"));
        });
        screen.Press(Qt::Key_F4);
    }
    // Driver's name first, then the queue's name, as in "Generic PDF | PDF"; only the second lands
    // in the box.
    static std::vector<std::string> Rows(const QTreeWidget& list) {
        std::vector<std::string> rows;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            rows.push_back(DeQt(list.topLevelItem(i)->text(0) + u" | "_qs + list.topLevelItem(i)->text(1)));
        return rows;
    }
    // Empty when no row is selected, and also when several are.
    static std::string Selected(const QTreeWidget& list) {
        const QList<QTreeWidgetItem*> selected = list.selectedItems();
        return selected.size() == 1 ? DeQt(selected[0]->text(1)) : "";
    }
    void Ok() { screen.Click(screen.Find("ok")); }

    DemoShop shop;
    Screen screen;
    MessageRecorder messages;
};

TEST_F(PrinterLookUp, AcceptsATypedPathAndAnEmptyListRefusesOk) {
    Publish("# no queues\n");
    for (const bool server : {false, true}) {
        PrinterScreen dialog;
        Open(dialog, server);
        screen.Type("//SERVIDOR/Laser 2");
        // No queue matches the typed path, so the description shows the path itself.
        dialog.printer.SetStaticText();
        EXPECT_EQ(DeQt(screen.Find<QLabel>("impressoraDescricao").text()), "//SERVIDOR/Laser 2");

        messages.Clear();
        LookUp([&](QTreeWidget& list) {
            EXPECT_EQ(list.topLevelItemCount(), 0);
            // With nothing to choose, OK only warns and the look-up stays open, so Escape has to
            // close it.
            Ok();
            EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(783)));
            EXPECT_TRUE(screen.Top().isVisible());
            screen.Press(Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.printer.GetText(), "//SERVIDOR/Laser 2") << "Cancel keeps the text";
    }
}

// The server's list is read on the box's connection, for its company, user and session: without them it would be
// empty.
TEST_F(PrinterLookUp, TheChosenPrinterLandsInTheBoxAndIsChosenAgainNextTime) {
    // Names are separated by bars: the first is the queue and the last is shown as the driver, so
    // "Escritorio" appears nowhere. The third entry goes on over a second line, and the rows keep
    // the file's order.
    Publish(
        "laser|Escritorio|HP LaserJet 4250:rm=servidor:rp=laser:\n"
        "PDF|Generic PDF:\n"
        "balcao|Epson TM-T20:\\\n\t:sd=/var/spool/balcao:\n");
    for (const bool server : {false, true}) {
        SCOPED_TRACE(server ? "the server's" : "this machine's");
        PrinterScreen dialog;
        Open(dialog, server);
        messages.Clear();
        LookUp([&](QTreeWidget& list) {
            EXPECT_THAT(Rows(list),
                        ElementsAre("HP LaserJet 4250 | laser", "Generic PDF | PDF", "Epson TM-T20 | balcao"));
            if (!server)
                screen.Shoot("printer-look-up");
            Ok();
            EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(783))) << "no row was chosen";
            // Clears the expected warning, so that the check for no messages at the end covers
            // everything from here on.
            messages.Clear();
            screen.Click(*list.viewport(), list.visualItemRect(list.topLevelItem(1)).center());
            EXPECT_EQ(Selected(list), "PDF");
            Ok();
        });
        EXPECT_EQ(dialog.printer.GetText(), "PDF");
        dialog.printer.SetStaticText();
        EXPECT_EQ(DeQt(screen.Find<QLabel>("impressoraDescricao").text()), "PDF");

        // The box now holds "PDF", which the look-up finds again and selects. The double click
        // both chooses row 2 and closes the look-up, without OK.
        LookUp([&](QTreeWidget& list) {
            EXPECT_EQ(Selected(list), "PDF");
            screen.DoubleClick(*list.viewport(), list.visualItemRect(list.topLevelItem(2)).center());
        });
        EXPECT_EQ(dialog.printer.GetText(), "balcao");
        // Escape leaves "balcao" in place although its row is selected.
        LookUp([&](QTreeWidget& list) {
            EXPECT_EQ(Selected(list), "balcao");
            screen.Press(Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.printer.GetText(), "balcao");
        EXPECT_THAT(messages.Texts(), IsEmpty());
    }
}

// A queue without a driver's name is chosen as any other.
TEST_F(PrinterLookUp, AChosenPrinterWithoutADriversNameIsTaken) {
    // The name after the bar is empty, so the row's first column is blank while the queue's name
    // is still there to be taken.
    Publish("balcao|:sd=/var/spool/balcao:\n");
    PrinterScreen dialog;
    Open(dialog, false);
    LookUp([&](QTreeWidget& list) {
        // Row 0 is dereferenced next, so a list without it must stop the lambda here.
        ASSERT_THAT(Rows(list), ElementsAre(" | balcao"));
        screen.Click(*list.viewport(), list.visualItemRect(list.topLevelItem(0)).center());
        Ok();
    });
    EXPECT_EQ(dialog.printer.GetText(), "balcao");
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

}  // namespace
