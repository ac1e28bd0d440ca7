// The box for a printer's path and its look-up.

#include <QLabel>

#include "base/Mensagens.h"
#include "platform/Devices.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "ui/framework/dialogo/CFDialogEx.h"
#include "ui/framework/dialogo/TextoQt.h"
#include "ui/relatorios/CFEditImpressora.h"

namespace {

using testing::ElementsAre;

// A screen that holds a printer box, as the properties screens do.
class PrinterScreen : public CCFDialogEx {
public:
    PrinterScreen() { Monta(Coluna({Formulario({{"&Impressora:", printer.ComDescricao("impressora")}})})); }
    bool OnInitDialog() override {
        CCFDialogEx::OnInitDialog();
        printer.InicializaCom(*this);
        return true;
    }
    CCFEditImpressora printer;
};

TEST(PrinterLookUp, AcceptsATypedPathAndAnEmptyListRefusesOk) {
    DemoShop shop;
    Screen screen;
    MessageRecorder messages;
    // This machine's printers are whatever its print service publishes; with none, the list is empty.
    const size_t installed = platform::ListPrinters().size();
    for (const bool server : {false, true}) {
        PrinterScreen dialog;
        dialog.SetConexoes(&shop.Server());
        ASSERT_EQ(dialog.Inicializa(shop.Identity()), S_OK);
        screen.Show(dialog);
        dialog.printer.SetBuscaImpressorasServidor(server);
        screen.Click(dialog.printer);
        screen.Type("//SERVIDOR/Laser 2");
        dialog.printer.SetStaticText();
        EXPECT_EQ(DeQt(screen.Find<QLabel>("impressoraDescricao").text()), "//SERVIDOR/Laser 2");

        messages.Clear();
        screen.OnNextModal([&](QWidget& lookUp) {
            EXPECT_EQ(DeQt(lookUp.windowTitle()), "Consulta de Impressoras");
            if (!server)
                screen.Shoot("printer-look-up");
            if (installed == 0) {
                screen.Click(screen.Find("ok"));
                EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(783)));
                EXPECT_TRUE(lookUp.isVisible());
            }
            screen.Press(Qt::Key_Escape);
        });
        screen.Press(Qt::Key_F4);
        EXPECT_EQ(dialog.printer.GetText(), "//SERVIDOR/Laser 2") << "Cancel keeps the text";
    }
}

}  // namespace
