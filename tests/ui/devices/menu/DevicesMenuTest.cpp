/*
 * Opens device entries of the menu by caption, plays the user inside each modal dialog and then
 * checks what the entry left in the settings, the simulated printer or the registry. One table
 * holds caption, user actions and final check, and one loop runs it in order on the same till, so
 * effects and messages add up from entry to entry.
 */
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include "base/settings/ArquivoIni.h"
#include "base/settings/Registro.h"
#include "printer/CFConexaoImpressora.h"
#include "programs/zqecf/Menus.h"
#include "sim/scale/Scale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ui/Screen.h"
#include "tests/ui/ecf/TillFixture.h"
#include "ui/framework/controles/edicao/CFEdit.h"

namespace {

using testing::IsEmpty;

// The caption must match exactly, with its "&" mark. An unknown one throws, so a renamed entry
// fails the test and is not skipped.
const ItemMenu& Entry(std::string_view caption) {
    for (const ItemMenu& item : GetItensMenu())
        if (item.legenda == caption)
            return item;
    throw std::out_of_range(std::string(caption));
}

// Each device entry of the management program's menu, as the manager opens it, on a till with an Epson printer that
// lacks a rate and all but one payment form.
class DevicesMenu : public Till {
protected:
    DevicesMenu() : Till(Model::Epson) {
        sim::scale::Install();
        // Maps each device to a port name, so that the dialogs have COM2 to offer.
        for (const auto& [device, port] : {std::pair{"/dev/ttyS0", "COM1"}, {"/dev/ttyS1", "COM2"}})
            GravaValorRegistro(kChavePortasSeriais, device, port);
        Change([](State& s) {
            // One rate is taken away so that programming has exactly one to add; the list must not
            // be empty, as its size would wrap.
            s.rates.resize(s.rates.size() - 1);
            s.paymentForms.resize(1);
        });
    }
    // A text that is not in the list gives index -1, which clears the combo, so a misspelt choice
    // only shows up in the later check of the setting.
    void Choose(std::string_view control, std::string_view text) {
        auto& combo = screen.Find<QComboBox>(control);
        combo.setCurrentIndex(combo.findText(ParaQt(text)));
    }
    // The user's actions are registered first, because the test regains control only when the
    // entry returns.
    void Run(std::string_view caption, const std::function<void(QWidget&)>& user) {
        screen.OnNextModal(user);
        Entry(caption).abre(ecf);
    }
    void Press(std::string_view button) { screen.Click(screen.Find(button)); }

    Screen screen;
    MessageRecorder messages;
};

TEST_F(DevicesMenu, EachEntryDoesItsJob) {
    // Counted after the fixture removed one rate: with 5 left, 6 are expected after programming.
    const size_t rates = Inspect().rates.size() + 1;
    const std::string serial = Inspect().identity.serial;
    struct Case {
        const char* caption;
        std::function<void(QWidget&)> user;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"Configurar &balança...",
         [&](QWidget&) {
             Choose("modelo", "Protocolo P1");
             Choose("porta", "COM2");
             Choose("bitsPorSegundo", "9600");
             Choose("bitsDeDados", "8");
             Choose("paridade", "Nenhum");
             Choose("bitsDeParada", "1");
             Choose("timeout", "300");
             Press("ok");
         },
         [] { return GetValorIni(IndiceIni::BalancaPorta) == "COM2"; }},
        {"Configurar impressora &não fiscal...",
         [&](QWidget&) {
             // This click must come first, since the combos are empty until the printer is marked
             // as used.
             screen.Click(screen.Find("utiliza"));
             Choose("modelo", "Bematech MP-4200 TH");
             Choose("porta", "USB");
             Press("ok");
         },
         [] { return GetValorIni(IndiceIni::ImpressoraNaoFiscalPorta) == "USB"; }},
        {"Programar &alíquotas...",
         [&](QWidget&) {
             Press("programar");
             Press("cancelar");
         },
         [&] { return Inspect().rates.size() == rates; }},
        {"Programar &formas de pagamento...",
         [&](QWidget&) {
             Press("programarTodos");
             Press("cancelar");
         },
         [&] { return Inspect().paymentForms.size() > 1; }},
        {"&Totalizadores...",
         [&](QWidget&) {
             // This entry and the next leave nothing behind to inspect, so they check inside the
             // dialog and their last function just returns true.
             EXPECT_EQ(screen.Find<QLabel>("total").text(), u"0,00"_qs);
             Press("cancelar");
         },
         [] { return true; }},
        {"&Informações da impressora...",
         [&](QWidget&) {
             EXPECT_EQ(screen.Find<CCFEdit>("numeroSerie").GetText(), serial);
             Press("cancelar");
         },
         [] { return true; }},
        {"Configurar impressora fi&scal...",
         [&](QWidget&) {
             // Cleared so that the final check sees what OK wrote and not a number stored earlier.
             CCFConexaoImpressora::SetRegistyNumeroSerie("");
             Press("ok");
         },
         [&] { return CCFConexaoImpressora::GetRegistryNumeroSerie() == serial; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Run(c.caption, c.user);
        EXPECT_TRUE(c.done());
    }
    // The fiscal printer's set-up ends by telling the serial number.
    ASSERT_EQ(messages.Texts().size(), 1u);
    // The recorder spans the whole loop, so a single text also shows that the other six entries
    // raised no box.
    EXPECT_THAT(messages.Texts()[0], HasSubstr(serial));
}

}  // namespace
