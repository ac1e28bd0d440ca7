/*
 * Checks receipt printing from both sides: the tape and the calls that the access object sends to
 * a simulated printer, and the set-up dialog that stores the model and port used for printing. The
 * fixture's tests print through one object, and settings changed between two prints take effect
 * without a new Inicializa. The ReceiptPrinterSetUp tests have no fixture; they show the dialog,
 * act as the user and compare the stored settings or the recorded messages.
 */
#include <QCheckBox>
#include <QStyleOptionComboBox>

#include "base/dates/CFChaveComposta.h"
#include "base/settings/ArquivoIni.h"
#include "base/settings/Registro.h"
#include "data/access/CFBufferDados.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "printer/CFConexaoImpNaoFiscal.h"
#include "sim/ecf/Simulator.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "ui/devices/naofiscal/CFAcessoImpNF.h"
#include "ui/devices/naofiscal/CFConfigurarImpNaoFiscalDlg.h"
#include "ui/devices/naofiscal/MsgImpNaoFiscal.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kBanner[] = "*********** NÃO É DOCUMENTO FISCAL ***********\n";
constexpr char kFoot[] = "Favor apresentar esse ticket no caixa para\nemissão do cupom fiscal.\n";

class ReceiptPrinter : public testing::Test {
protected:
    ReceiptPrinter() {
        sim::ecf::InstallReceiptPrinter();
        // The last flag marks the printer as used, and the one before it asks for printing when a
        // sale is saved.
        CCFConexaoImpNaoFiscal::SetRegistryModeloPorta("Bematech MP-4200 TH", "USB", false, true);
        printer.Inicializa(shop.Identity());
        printer.SetConexoes(&shop.Replica());
    }
    // The kind decides the layout: 1 prints a pre-sale, 2 a DAV with its number, and 3 a heading
    // without the word DAV. The key of 202612 and 7 becomes the barcode 202612000007, the second
    // part padded to six digits.
    CCFDadosPVDAV Document(uint8_t kind, int64_t number) {
        CCFDadosPVDAV document;
        document.SetTipoPVDAV(kind);
        document.SetNumeroSequencial(number);
        document.SetPonteiroFilial(shop.Branch());
        document.SetChaveCompostaPVDAV(CCFChaveComposta::DoPVDAV(202612, 7));
        return document;
    }
    // Printing reports its failures as the last error of the connection, which is why the fixture
    // hands the replica to the printer.
    uint32_t Warning() { return shop.Replica().GetUltimoErro()->GetCodigoErro(); }

    // Declaration order matters: the clock stands still before the shop and the printer are built,
    // and the printer is destroyed before the shop whose connection it was given.
    FakeClock clock{{2026, 12, 31, 9, 0, 0}};
    DemoShop shop;
    CCFAcessoImpNF printer;
};

TEST_F(ReceiptPrinter, PrintsThePreSalesTicketWithItsNumberAndBarcode) {
    CCFDadosPVDAV document = Document(1, 42);
    ASSERT_TRUE(printer.ImprimirPVDAV(&document));
    // The whole tape is compared, so the banner must come both before and after the text, and the
    // number 42 must fill ten digits.
    EXPECT_EQ(sim::ecf::ReceiptTape(),
              std::string(kBanner) + "\nPré-Venda: 0000000042\n\n" + kFoot + kBanner +
                  "[CODABAR 202612000007]\n\n\n\n8<----------------------------------------------\n");
}

TEST_F(ReceiptPrinter, HeadsADavWithTheBranchTheDateAndTheNames) {
    CCFDadosPVDAV document = Document(2, 42);
    document.SetPonteiroVendedor(shop.Seller());
    ASSERT_TRUE(printer.ImprimirPVDAV(&document));
    const std::string tape = sim::ecf::ReceiptTape();
    EXPECT_THAT(tape, HasSubstr("\n" + std::string(demo::kMainBranch.name) + "\nData: 31/12/2026\nVendedor: "));
    // No customer was set, yet the line is printed with an empty name and not left out.
    EXPECT_THAT(tape, HasSubstr("\nCliente: \n\nDAV: 0000000000042\n\n"));

    document.SetTipoPVDAV(3);
    ASSERT_TRUE(printer.ImprimirPVDAV(&document));
    // The tape grows with each print, so cutting off the first ticket's length leaves only the
    // second to search.
    EXPECT_THAT(sim::ecf::ReceiptTape().substr(tape.size()), Not(HasSubstr("DAV")));
}

TEST_F(ReceiptPrinter, LeavesItsWarningForTheCaller) {
    CCFDadosPVDAV document = Document(1, 1);
    CCFConexaoImpNaoFiscal::SetRegistryModeloPorta("Outra", "USB", false, true);
    EXPECT_FALSE(printer.ImprimirPVDAV(&document));
    EXPECT_EQ(Warning(), Msg::ImpNaoFiscalModeloRecusado);

    // The lower-case name is accepted as a known model, so the failure that follows comes from the
    // injected result and not from the model.
    CCFConexaoImpNaoFiscal::SetRegistryModeloPorta("bematech mp-4000 th", "USB", false, true);
    sim::ecf::Change([](sim::ecf::State& s) { s.logCalls = true; });
    // Two transmissions pass and the third returns 0, so the ticket breaks off after printing has
    // begun.
    sim::ecf::Inject({.function = "BematechTX", .skip = 2, .code = 0});
    EXPECT_FALSE(printer.ImprimirPVDAV(&document));
    EXPECT_EQ(Warning(), Msg::ImpNaoFiscalTicketNaoImpresso);
    const std::vector<std::string> calls = sim::ecf::TakeCalls();
    // Guards the index below, which would wrap if fewer than two calls were logged.
    ASSERT_GE(calls.size(), 2u);
    // Even a broken ticket ends with the paper cut and then the port closed, so the next print can
    // open it again.
    EXPECT_THAT(calls[calls.size() - 2], HasSubstr("AcionaGuilhotina"));
    EXPECT_EQ(calls.back(), "FechaPorta()");

    // An unused printer counts as success: the call returns true and the tape stays as it was.
    CCFConexaoImpNaoFiscal::SetRegistryModeloPorta("", "", false, false);
    const std::string before = sim::ecf::ReceiptTape();
    EXPECT_TRUE(printer.ImprimirPVDAV(&document));
    EXPECT_EQ(sim::ecf::ReceiptTape(), before);
}

TEST(ReceiptPrinterSetUp, StoresTheChosenModelAndPortOrNothingWhenUnused) {
    for (const auto& [device, port] : {std::pair{"/dev/ttyS9", "COM12"}, {"/dev/ttyS0", "COM1"}})
        GravaValorRegistro(kChavePortasSeriais, device, port);
    CCFConexaoImpNaoFiscal::SetRegistryModeloPorta("Bematech MP-2500 TH", "COM1", true, true);
    Screen screen;
    MessageRecorder messages;
    {
        CCFConfigurarImpNaoFiscalDlg dialog;
        dialog.InicializaDlgSemDoModal("LOJA", 1, 1, false);
        screen.Show(dialog);
        screen.Shoot("impressora-nao-fiscal");
        EXPECT_EQ(screen.Focus(), "utiliza");
        EXPECT_EQ(screen.Find<QComboBox>("porta").currentText(), u"COM1"_qs);
        EXPECT_EQ(DeQt(screen.Find<QComboBox>("modelo").currentText()), "Bematech MP-2500 TH");
        // The two registered serial ports take indexes 0 and 1, so USB follows at 2.
        EXPECT_EQ(screen.Find<QComboBox>("porta").itemText(2), u"USB"_qs);
        EXPECT_TRUE(screen.Find<QCheckBox>("imprimirAoGravar").isChecked());
        // The stored settings had the printer in use, so this click takes the mark away and
        // disables the option that depends on it.
        screen.Click(screen.Find("utiliza"));
        EXPECT_FALSE(screen.Find<QCheckBox>("imprimirAoGravar").isEnabled());
        screen.Click(screen.Find("ok"));
    }
    // OK on an unused printer overwrites all four settings, including the print-on-save flag that
    // was stored as true and still ticked when the dialog opened.
    EXPECT_EQ(GetValorIni(IndiceIni::ImpressoraNaoFiscalModelo), "");
    EXPECT_EQ(GetValorIni(IndiceIni::ImpressoraNaoFiscalPorta), "");
    EXPECT_EQ(GetValorIni(IndiceIni::ImpressoraNaoFiscalUtiliza), "0");
    EXPECT_EQ(GetValorIni(IndiceIni::ImpressoraNaoFiscalImprimeAoGravar), "0");
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

TEST(ReceiptPrinterSetUp, AStoredModelShowsTheEntryOfItsNameElseTheFirstThatBeginsWithItAndOkKeepsIt) {
    // Case is ignored. "Bematech MP-20" is no full name but begins both the MI and the CI entry,
    // and the MI one comes first. "Bematech MP-20 CI TH" is longer than the entry it resembles, so
    // nothing is selected.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"bematech mp-20 ci", "Bematech MP-20 CI"},
        {"Bematech MP-4200", "Bematech MP-4200 TH"},
        {"Bematech MP-20", "Bematech MP-20 MI"},
        {"Bematech MP-20 CI TH", ""},
        {"", ""},
    };
    Screen screen;
    MessageRecorder messages;
    for (const auto& c : cases) {
        CCFConexaoImpNaoFiscal::SetRegistryModeloPorta(c.stored, "USB", false, true);
        CCFConfigurarImpNaoFiscalDlg dialog;
        dialog.InicializaDlgSemDoModal("LOJA", 1, 1, false);
        screen.Show(dialog);
        if (std::string_view(c.stored) == "Bematech MP-4200")
            screen.Shoot("impressora-nao-fiscal-modelo");
        EXPECT_EQ(DeQt(screen.Find<QComboBox>("modelo").currentText()), c.shown) << c.stored;
        screen.Click(screen.Find("ok"));
        // OK stores the text shown, not the text found: "Bematech MP-4200" becomes "Bematech
        // MP-4200 TH", and an unmatched name becomes empty.
        EXPECT_EQ(GetValorIni(IndiceIni::ImpressoraNaoFiscalModelo), c.shown) << c.stored;
    }
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

// The combos are empty until the printer is used, and then every model's whole name fits.
TEST(ReceiptPrinterSetUp, OpenedUnusedItShowsTheWholeNamesOnceUsed) {
    CCFConexaoImpNaoFiscal::SetRegistryModeloPorta("", "", false, false);
    Screen screen;
    MessageRecorder messages;
    CCFConfigurarImpNaoFiscalDlg dialog;
    dialog.InicializaDlgSemDoModal("LOJA", 1, 1, false);
    screen.Show(dialog);
    screen.Click(screen.Find("utiliza"));
    auto& models = screen.Find<QComboBox>("modelo");
    ASSERT_EQ(models.count(), 7);
    models.setCurrentIndex(2);
    screen.Shoot("impressora-nao-fiscal-usada");
    for (int i = 0; i < models.count(); ++i) {
        models.setCurrentIndex(i);
        // initFrom copies only the general state of the widget, so the text is set by hand before
        // the style is asked for the area left beside the arrow.
        QStyleOptionComboBox option;
        option.initFrom(&models);
        option.currentText = models.currentText();
        const QRect text =
            models.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &models);
        EXPECT_GE(text.width(), models.fontMetrics().horizontalAdvance(models.currentText()))
            << DeQt(models.currentText());
    }
    screen.Click(screen.Find("cancelar"));
}

TEST(ReceiptPrinterSetUp, TellsWhenTheSettingsCannotBeStoredAndStillCloses) {
    Screen screen;
    MessageRecorder messages;
    CCFConfigurarImpNaoFiscalDlg dialog;
    dialog.InicializaDlgSemDoModal("LOJA", 1, 1, false);
    screen.Show(dialog);
    {
        FailingWrites disk;
        // Lasting failure from the first write on; the block ends it once OK has been handled.
        disk.FailWrite(1, {.lasting = true});
        screen.Click(screen.Find("ok"));
    }
    EXPECT_THAT(messages.Texts(), testing::ElementsAre(LeTextoMensagem(Msg::ImpNaoFiscalNaoConfigurada)));
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
