/*
 * Drives two dialogs that program tax rates and payment forms into a simulated fiscal printer. A
 * test first changes the simulator's state, then opens the dialog, presses buttons by object name
 * and compares the lists on screen with what the simulator holds. The order matters: the expected
 * values are read before the state is cut down, and the cut comes before the dialog opens. Where
 * the calls themselves matter, the simulator logs them and the test takes the log.
 */
#include <QListWidget>

#include "base/text/Mensagens.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ui/Screen.h"
#include "tests/ui/ecf/TillFixture.h"
#include "ui/devices/programacao/CFProgramacaoAliquotasDlg.h"
#include "ui/devices/programacao/CFProgramacaoFormaPagtoDlg.h"
#include "ui/devices/programacao/MsgProgramacao.h"

namespace {

using sim::ecf::TakeCalls;

// Joins the first two columns with a space, so a row reads like "ICMS 18,00".
std::vector<std::string> Rows(CCFGridAliquotaEmissorECF& grid) {
    std::vector<std::string> rows;
    for (int32_t row = 0; row < grid.GetQuantidadeLinhas(); ++row)
        rows.push_back(grid.GetTextoCelula(row, 0) + " " + grid.GetTextoCelula(row, 1));
    return rows;
}

std::vector<std::string> Items(QListWidget& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i)
        items.push_back(DeQt(list.item(i)->text()));
    return items;
}

class Programming : public Till {
protected:
    // Hands the dialog the test's printer and then shows it. Faults and missing entries must be
    // set up before this call to be seen at opening.
    template <class Dialog>
    void Open(Dialog& dialog) {
        dialog.InicializaDlgCom(ecf, false);
        screen.Show(dialog);
    }
    void Press(std::string_view button) { screen.Click(screen.Find(button)); }

    Screen screen;
    MessageRecorder messages;
};

TEST_F(Programming, ProgramsTheRatesThatThePrinterLacksOnce) {
    // Kept from before the cut, as the measure for the final count.
    const std::vector<sim::ecf::Rate> enrolled = Inspect().rates;
    Change([](State& s) {
        s.rates.resize(2);  // ICMS 18% and 12% stay
        // Turning the second rate into a service rate makes it ISS 12%, so ICMS 12% is now missing
        // although the percentage is the same. A comparison by percentage alone would overlook it.
        s.rates[1].service = true;
        s.logCalls = true;
    });
    CCFProgramacaoAliquotasDlg dialog;
    Open(dialog);
    screen.Shoot("aliquotas");
    auto& printer = screen.Find<CCFGridAliquotaEmissorECF>("impressora");
    EXPECT_THAT(Rows(printer), ElementsAre("ICMS 18,00", "ISS 12,00"));
    const std::vector<std::string> registered = Rows(screen.Find<CCFGridAliquotaEmissorECF>("cadastradas"));
    ASSERT_GT(registered.size(), 2u);
    // Discards what opening the dialog logged.
    TakeCalls();

    Press("programar");
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
    EXPECT_EQ(Rows(printer).size(), registered.size() + 1);  // ISS 12% stays beside ICMS 12%
    EXPECT_THAT(Rows(printer), testing::Contains("ICMS 12,00"));
    // Empties the log again, since the first press did program rates and the check below is about
    // the second press alone.
    TakeCalls();
    Press("programar");
    EXPECT_THAT(TakeCalls(), Not(testing::Contains(HasSubstr("ProgramaAliquota"))));
    EXPECT_TRUE(screen.Find("programar").isEnabled());
    // The enrolled rates are back, plus the ISS 12% that was made above.
    EXPECT_EQ(Inspect().rates.size(), enrolled.size() + 1);
}

TEST_F(Programming, ProgramsNoRateWhenThePrinterCannotTellItsOwn) {
    Change([](State& s) {
        s.rates.resize(1);
        s.logCalls = true;
        // The fault lasts for 99 calls, so asking the printer again does not get the rates either.
        // Without them the dialog can't know what is missing, and programming could enrol a rate
        // twice.
        s.faults.calls.push_back({.function = "Bematech_FI_RetornoAliquotas", .times = 99, .code = 0});
    });
    CCFProgramacaoAliquotasDlg dialog;
    Open(dialog);
    EXPECT_THAT(Rows(screen.Find<CCFGridAliquotaEmissorECF>("impressora")), testing::IsEmpty());
    EXPECT_FALSE(screen.Find("programar").isEnabled());
    // Pressed although disabled, to show that no programming call gets through.
    Press("programar");
    EXPECT_THAT(TakeCalls(), Not(testing::Contains(HasSubstr("ProgramaAliquota"))));
}

// Names in the printer's own order, passing over slots without a name.
std::vector<std::string> PrinterForms() {
    std::vector<std::string> names;
    for (const sim::ecf::PaymentForm& form : Inspect().paymentForms)
        if (!form.name.empty())
            names.push_back(form.name);
    return names;
}

TEST_F(Programming, ProgramsTheChosenPaymentFormOrAllOfThem) {
    const std::vector<std::string> enrolled = PrinterForms();
    // Three forms leave two missing ones after the cut, which the uses of missing[1] and begin() +
    // 2 below need.
    ASSERT_GE(enrolled.size(), 3u);
    Change([](State& s) { s.paymentForms.resize(1); });
    CCFProgramacaoFormaPagtoDlg dialog;
    Open(dialog);
    screen.Shoot("formas");
    auto& registered = screen.Find<QListWidget>("base");
    auto& printer = screen.Find<QListWidget>("impressora");
    EXPECT_THAT(Items(printer), ElementsAre(enrolled[0]));
    std::vector<std::string> missing(enrolled.begin() + 1, enrolled.end());
    // The list of registered forms is expected in name order, while the printer's list keeps the
    // order of programming.
    std::ranges::sort(missing);
    EXPECT_EQ(Items(registered), missing);

    // No row has been chosen yet, so the dialog asks for one.
    Press("programarUm");
    EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(Msg::FormaPagtoParaProgramar)));

    // The printer refuses the second: the first is on it, and the lists say so.
    Change([](State& s) {
        // One call passes and the next gets code 0, so missing[0] is programmed and missing[1] is
        // refused.
        s.faults.calls.push_back({.function = "Bematech_FI_ProgramaFormaPagamentoMFD", .skip = 1, .code = 0});
    });
    messages.Clear();
    Press("programarTodos");
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_THAT(PrinterForms(), ElementsAre(enrolled[0], missing[0]));
    EXPECT_EQ(Items(printer), PrinterForms());
    EXPECT_EQ(Items(registered), std::vector(missing.begin() + 1, missing.end()));

    // The first row is now missing[1], the form refused before; this time the printer takes it.
    registered.setCurrentRow(0);
    Press("programarUm");
    EXPECT_THAT(PrinterForms(), ElementsAre(enrolled[0], missing[0], missing[1]));
    EXPECT_EQ(Items(registered), std::vector(missing.begin() + 2, missing.end()));
    Press("programarTodos");
    EXPECT_EQ(PrinterForms().size(), enrolled.size());
    EXPECT_THAT(Items(registered), testing::IsEmpty());
}

TEST_F(Programming, OffersNoPaymentFormWithoutThePrinter) {
    // Switched off before the dialog opens, so the printer's forms can't be read and there is
    // nothing to compare with.
    Change([](State& s) { s.faults.off = true; });
    CCFProgramacaoFormaPagtoDlg dialog;
    Open(dialog);
    EXPECT_FALSE(screen.Find("programarTodos").isEnabled());
    EXPECT_THAT(Items(screen.Find<QListWidget>("impressora")), testing::IsEmpty());
}

}  // namespace
