/*
 * Types, pastes, cuts and clicks in the edit boxes as a user would, and checks the text, the
 * caret, the value and where the focus ends. Most tests run a table of cases, each on a new form
 * that holds the box under test, a second box to leave to, and OK and Cancel. A box judges its
 * content when it is left, and a refusal warns and keeps the focus. OK by its mnemonic moves no
 * focus, so separate tests check that the dialog asks the boxes itself. A MessageRecorder collects
 * the warnings where the test does not answer a real message box.
 */
#include <QMessageBox>
#include <QLabel>

#include "base/text/Formata.h"
#include "tests/ui/controles/Form.h"
#include "ui/framework/controles/edicao/CFEditChave.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/controles/edicao/CFEditHora.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/dialogo/CriticaCampos.h"
#include "ui/framework/util/MsgTela.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Edit, TypingAndPastingKeepToTheLimitAndTheStyle) {
    Screen screen;
    Form<CCFEdit> form(screen, 6, CCFEdit::Estilo::SomenteDigitos);
    screen.Type("9x");
    // The paste is filtered and then cut to the room left: after the 9, the digits 1234567 have
    // five places, so 12345 goes in, and the 8 typed next finds the box full.
    Paste(screen, "12a3-4567");
    screen.Type("8");
    EXPECT_EQ(form.edit.GetText(), "912345");
    form.edit.setSelection(1, 2);
    // Two characters are replaced and the other four stay, so two of the three sevens fit: 9, 77,
    // 345.
    Paste(screen, "777");
    EXPECT_EQ(form.edit.GetText(), "977345");

    // A text set by the program is bound neither by the limit of six nor by the digits. Once the
    // box is read-only, pasting and cutting leave it alone.
    form.edit = "longer than the limit";
    form.edit.setReadOnly(true);
    form.edit.selectAll();
    Paste(screen, "1");
    screen.Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form.edit.GetText(), "longer than the limit");
}

TEST(Edit, CtrlUChangesTheCaseOfTheSelection) {
    Screen screen;
    Form<CCFEdit> form(screen);
    screen.Type("ação já");
    // The selection counts characters and not bytes, so 4 covers the whole of "ação", accents
    // included. It survives the first change, which lets the second one work on the same word.
    form.edit.setSelection(0, 4);
    screen.Press(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.edit.GetText(), "AÇÃO já");
    screen.Press(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(form.edit.GetText(), "ação já");
}

TEST(MaskedEdit, Keys) {
    // In the keys, < and > step left and right, ^ goes to the start, ! is Delete and ~ is
    // Backspace; in the results, | is the caret. With the mask shown, typing overwrites, Backspace
    // just steps back and Delete puts a 0. With it hidden, Backspace erases at the end and changes
    // nothing in the middle. For "123<<9" the caret goes from 12.3|00 to 12.|300, over the dot to
    // 1|2.300, and the 9 gives 19.|300.
    const struct {
        const char* mask;
        bool shown;
        const char* keys;
        const char* result;
    } cases[] = {
        {"99.999", true, "1", "1|0.000"},      {"99.999", true, "12", "12.|000"},
        {"99.999", true, "123456", "12.345|"}, {"99.999", true, "12.x", "12.|000"},
        {"99.999", true, "123<<9", "19.|300"}, {"99.999", true, "12345^>>!", "12.0|45"},
        {"99.999", true, "123~", "12.|300"},   {"99.999", false, "12", "12.|"},
        {"99.999", false, "123~~", "12|"},     {"99.999", false, "12~.3", "12.3|"},
        {"99.999", false, "1234<~", "12.3|4"}, {"(99) 9", false, "47", "(47) |"},
        {"zz-a9", true, "1ab2c3", "ab-23|"},   {"@@@", false, "ç%ãa", "%a|"},
    };
    Screen screen;
    for (const auto& c : cases) {
        Form<CCFEditMascara> form(screen, c.mask);
        // Set before the first key, because it decides whether the empty places are shown as zeros
        // or left out.
        form.edit.SetMostrarMascara(c.shown);
        Keys(screen, c.keys);
        EXPECT_EQ(WithCaret(form.edit), c.result) << c.mask << " " << c.keys;
    }
}

TEST(MaskedEdit, NothingGetsRoundTheMask) {
    Screen screen;
    Form<CCFEditMascara> form(screen, "99.999");
    // One character that the mask does not take refuses the whole paste, where a plain box would
    // have filtered it.
    Paste(screen, "1x.345");
    EXPECT_EQ(form.edit.GetText(), "00.000");
    Paste(screen, "12.345");
    // Editing shortcuts that could delete, cut or undo part of the text and so break the pattern.
    for (const Qt::Key key : {Qt::Key_K, Qt::Key_D, Qt::Key_X, Qt::Key_Z})
        screen.Press(key, Qt::ControlModifier);
    // Composed text arrives from the input method without a key press, so a filter on keys alone
    // would miss it.
    QInputMethodEvent composed;
    composed.setCommitString(ParaQt("é"));
    QApplication::sendEvent(&form.edit, &composed);
    EXPECT_EQ(form.edit.GetText(), "12.345");
}

TEST(MaskedEdit, TextsWithAndWithoutLiterals) {
    Screen screen;
    Form<CCFEditMascara> form(screen, TipoCritica::CPF);
    CCFEditMascara& edit = form.edit;
    // Eleven digits fill the mask, so they get its literals; GetTextEx gives them back without.
    edit.SetTextTestando("52998224725");
    EXPECT_EQ(edit.GetText(), "529.982.247-25");
    EXPECT_EQ(edit.GetTextEx(), "52998224725");
    // Too short for the mask, so the text is kept as it came, and GetTextoNaMascara shows how far
    // it would reach. The next key then starts over on an empty mask.
    edit.SetTextTestando("12345");
    EXPECT_EQ(edit.GetText(), "12345");
    EXPECT_EQ(edit.GetTextoNaMascara(), "123.45");
    screen.Type("7");
    EXPECT_EQ(WithCaret(edit), "7|00.000.000-00");

    edit.SetMostrarMascara(false);
    // Three digits are no CPF, so the warning is turned off for the leave at the end.
    edit.SetMostrarMensagem(false);
    edit.SetTextEx("123456");
    EXPECT_EQ(edit.GetText(), "123.456");
    edit.SetTextTestando("12x");
    EXPECT_EQ(edit.GetText(), "12x");
    // With the mask hidden, a key on a text that does not fit empties the box and is not taken
    // itself.
    screen.Type("7");
    EXPECT_EQ(edit.GetText(), "");
    edit.SetText("");
    // After the third digit the mask adds its dot, and the leave takes it off again.
    screen.Type("123\n");
    EXPECT_EQ(edit.GetText(), "123");
}

TEST(MaskedEdit, LeavingWithoutTheMaskShownDropsTheLiteralsThatEndTheText) {
    // Typing 12 makes the box add the dot, which the leave drops again; 47 becomes "(47) " and is
    // left as "(47". A literal with a digit after it stays, as in 12.3, and the dot goes even from
    // 1x., which does not fit the mask.
    const struct {
        const char* mask;
        const char* typed;  // or, after '=', set from outside
        const char* left;
    } cases[] = {
        {"99.999", "12", "12"},  {"99.999", "=12.", "12"}, {"99.999", "=12.3", "12.3"},
        {"(99) 9", "47", "(47"}, {"99.999", "=1x.", "1x"}, {"99.999", "=", ""},
    };
    Screen screen;
    for (const auto& c : cases) {
        Form<CCFEditMascara> form(screen, c.mask);
        form.edit.SetMostrarMascara(false);
        form.edit.setFocus();
        // After the =, the rest is set by the program and so skips the checks that typing goes
        // through.
        if (c.typed[0] == '=')
            form.edit.SetTextTestando(c.typed + 1);
        else
            Keys(screen, c.typed);
        screen.Press(Qt::Key_Tab);
        EXPECT_EQ(screen.Focus(), "next") << c.typed;
        EXPECT_EQ(form.edit.GetText(), c.left) << c.mask << " " << c.typed;
    }
}

// Only the check digits count: a number of one repeated digit passes when they fit, as any other.
TEST(CheckDigits, CpfAndCnpj) {
    // For 529.982.247 the weights 10 down to 2 give 295, which leaves 9 when divided by 11, so the
    // first check digit is 11 - 9 = 2. With that digit and the weights 11 down to 2 the sum is
    // 347, which leaves 6, so the second is 5.
    for (const char* good :
         {"529.982.247-25", "12345678909", "000.000.001-91", "00000000000", "111.111.111-11", "99999999999"})
        EXPECT_TRUE(CCriticaCPF::CpfOk(good)) << good;
    // Either check digit may be the wrong one: 26 breaks the second and 35 the first. The length
    // counts as well: ten digits, none, or twenty zeros are refused.
    for (const char* bad : {"529.982.247-26", "529.982.247-35", "5299822472", "", "00000000000000000000",
                            "111.111.111-12", "222.222.222-23"})
        EXPECT_FALSE(CCriticaCPF::CpfOk(bad)) << bad;
    // For 11.222.333/0001 the weights 5 to 2 and then 9 to 2 give 102, which leaves 3, so the
    // first check digit is 8. The second sum is 120, which leaves 10, so it is 1.
    for (const char* good : {"11.222.333/0001-81", "00.000.000/0001-91", "00.000.000/0000-00"})
        EXPECT_TRUE(CCriticaCGC::CgcOk(good)) << good;
    // Fourteen ones fail by the sums and not for being repeated: their first twelve add up to 58,
    // which leaves 3 and asks for an 8.
    for (const char* bad : {"11.222.333/0001-82", "0000000000000", "11.111.111/1111-11"})
        EXPECT_FALSE(CCriticaCGC::CgcOk(bad)) << bad;
}

TEST(CheckDigits, AClearedFieldIsLeftAndOnlyWrongCheckDigitsAreRefused) {
    Screen screen;
    MessageRecorder messages;
    Form<CCFEditMascara> form(screen, TipoCritica::CPF);
    screen.Type("\n");
    EXPECT_EQ(screen.Focus(), "next");
    // The zeros of the empty mask count as a cleared field, which may be left without a CPF.
    EXPECT_EQ(form.edit.GetText(), "000.000.000-00");
    screen.Press(Qt::Key_Tab, Qt::ShiftModifier);
    screen.Type("11111111111\n");
    EXPECT_EQ(screen.Focus(), "next");
    EXPECT_THAT(messages.Texts(), IsEmpty());
    screen.Press(Qt::Key_Tab, Qt::ShiftModifier);
    screen.Type("11111111112\n");
    EXPECT_EQ(screen.Focus(), "edit");
    EXPECT_THAT(messages.Texts(), ElementsAre("CPF inválido."));
}

TEST(RefusedLeave, WarnsOnceKeepsTheFocusAndDropsTheClick) {
    Screen screen;
    Form<CCFEditMascara> form(screen, TipoCritica::CPF);
    int leaves = 0;
    // Counts the leaves that went through. A refused one must not run this handler, since the code
    // behind it would take the text as good.
    form.edit.AoSair([&] { ++leaves; });
    form.next.AoSair([] { ADD_FAILURE() << "it was never entered"; });
    const auto expectWarning = [&] {
        // Answers just the next box, so it is set again before each attempt. The warning is a real
        // modal here, because its opening moves the focus too, which a recorded message would not
        // show.
        screen.OnNextModal([&](QWidget& box) {
            EXPECT_EQ(DeQt(dynamic_cast<QMessageBox&>(box).text()), "CPF inválido.");
            screen.Press(Qt::Key_Return);
        });
    };
    expectWarning();
    screen.Type("52998224726\n");
    EXPECT_EQ(screen.Focus(), "edit");
    // The refused text is selected, so the next typing replaces it.
    EXPECT_EQ(DeQt(form.edit.selectedText()), "529.982.247-26");

    expectWarning();
    // Pressing OK takes the focus from the box, which refuses it. The click must then be dropped:
    // the dialog stays open and the button does not stay down.
    screen.Click(screen.Find("ok"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(screen.Find<QPushButton>("ok").isDown());
    EXPECT_EQ(screen.Focus(), "edit");
    EXPECT_EQ(leaves, 0);

    // The text is still wrong, but Cancel is not held back by it.
    screen.Click(screen.Find("cancelar"));
    EXPECT_FALSE(form.isVisible());
}

TEST(RefusedLeave, TwoWrongBoxesDoNotFightAndEscapeStillCancels) {
    struct Period : CCFDialog {
        Period() { Monta(Coluna({Controle(from, "from"), Controle(to, "to"), BotoesOkCancelar()})); }
        CCFEditData from, to;
    };
    Screen screen;
    MessageRecorder messages;
    Period period;
    // Month 13 and day 99, so the second box holds a wrong date before the user types anything.
    period.to.SetData(20161399);
    screen.Show(period);
    screen.Type("99\n");
    EXPECT_EQ(screen.Focus(), "from");
    screen.Click(screen.Find("ok"));
    EXPECT_TRUE(period.isVisible());
    screen.Press(Qt::Key_Escape);
    EXPECT_FALSE(period.isVisible());
    // One for the Enter and one for the click on OK, both from the box that had the focus. The
    // other box adds none, and neither does Escape.
    EXPECT_EQ(messages.Texts().size(), 2u);
}

TEST(ValueEdit, Keys) {
    // The keys are those of the masked box, typed is the text with the caret before the leave, and
    // left the text after it. 1234^>, is refused since the comma would leave three decimals, but
    // one step further it splits 12,34. A second comma drops the decimals, so 1,23,7 becomes 1,7.
    // With three integer digits, 12,34 can't lose its comma, as that would join four, while 12,3
    // can and becomes 123.
    const struct {
        int decimals;
        int integers;
        const char* keys;
        const char* typed;
        const char* left;
    } cases[] = {
        {2, 14, "05", "0,05|", "0,05"},
        {2, 14, "0,5", "0,5|", "0,50"},
        {2, 14, "1234.5x", "1234,5|", "1.234,50"},
        {2, 14, "1,239", "1,23|", "1,23"},
        {2, 14, "1,23<<9", "1,9|3", "1,93"},
        {2, 14, "1,23,7", "1,7|", "1,70"},
        {2, 14, "12^0", "|12", "12,00"},
        {2, 14, "1234^>,", "1|234", "1.234,00"},
        {2, 14, "1234^>>,", "12,|34", "12,34"},
        {2, 14, "", "|", "0,00"},
        {2, 14, "12--", "-12|", "-12,00"},
        {2, 14, "-,5^7", "|-0,5", "-0,50"},
        {2, 3, "12345", "123,45|", "123,45"},
        {2, 3, "123,45^9876", "987,6|5", "987,65"},
        {2, 3, "12,34<<~<!", "12|,34", "12,34"},
        {2, 3, "12,3<<!", "12|3", "123,00"},
        {0, 7, "12,3456789", "1234567|", "1.234.567"},
        {0, 7, "007", "07|", "7"},
        {3, 14, ",125", "0,125|", "0,125"},
    };
    Screen screen;
    for (const auto& c : cases) {
        Form<CCFEditValor> form(screen, c.decimals, c.integers);
        // Lets the cases with a minus through. The sign goes to the front wherever the caret is,
        // and a second one does not take it away.
        form.edit.SetPodeNegativo(true);
        Keys(screen, c.keys);
        EXPECT_EQ(WithCaret(form.edit), c.typed) << c.keys;
        // Taken before the leave, to show that leaving completes and groups the text without
        // changing the amount.
        const CURRENCY typed = form.edit.GetValor();
        screen.Type("\n");
        EXPECT_EQ(form.edit.GetText(), c.left) << c.keys;
        EXPECT_EQ(form.edit.GetValor(), typed) << c.keys;
    }
}

TEST(ValueEdit, ValuesAreCutWhenSetAndRoundedWhenExceeded) {
    Screen screen;
    Form<CCFEditValor> form(screen);
    CCFEditValor& edit = form.edit;
    edit = 1234.5678_cy;
    // Cut and not rounded, or it would end in 57. The box has the focus, so the dot of the
    // thousands is missing until it is left.
    EXPECT_EQ(DeQt(edit.selectedText()), "1234,56");
    screen.Type("\n");
    EXPECT_EQ(edit.GetText(), "1.234,56");
    edit.SetDecimais(0);
    EXPECT_EQ(edit.GetValorComoNumero(), 1234);
    edit.SetDecimais(2);
    edit.SetValor(-0.001);
    // Cut to two decimals the value is zero, and a zero shows no minus.
    EXPECT_EQ(edit.GetText(), "0,00");

    // Now the text may run past the two decimals, and the value is rounded to them: 1,235 reads as
    // 1.24, where cutting would give 1.23. The minus is not taken, since this box has no
    // negatives.
    edit.SetExcederDecimais(true);
    screen.Press(Qt::Key_Return, Qt::ShiftModifier);
    screen.Type("-1,2305");
    EXPECT_EQ(edit.GetText(), "1,235");
    EXPECT_EQ(edit.GetValor(), 1.24_cy);
}

TEST(ValueEdit, PasteKeepsTheSignAndRefusesWhatWouldLoseLeadingDigits) {
    // The box takes four integer digits. Decimals beyond the second are cut, as in 1.234,5,67,
    // which gives 1234,56. A fifth integer digit refuses the whole paste, since 91.234,56 cut to
    // fit would be another amount. Zeros in front don't count, so 0001234,5 goes in.
    const struct {
        const char* text;
        int from;
        int to;
        const char* pasted;
        const char* result;
    } cases[] = {
        {"", 0, 0, "R$ -1.234,5,67", "-1234,56"},
        {"-1234,56", 8, 8, "9,876", "-1234,56"},
        {"-12,34", 3, 3, "5", "-125,34"},
        {"-12,34", 0, 6, "7", "7"},
        {"12,34", 0, 5, "-0,5", "-0,50"},
        {"12,34", 0, 5, "R$ 91.234,56", "12,34"},
        {"1234,5", 4, 4, "6", "1234,5"},
        {"", 0, 0, "0001234,5", "1234,50"},
        {"", 0, 0, "00012345", ""},
    };
    Screen screen;
    for (const auto& c : cases) {
        Form<CCFEditValor> form(screen, 2, 4);
        form.edit.SetPodeNegativo(true);
        form.edit.SetText(c.text);
        // The case gives the end of the selection, while the widget wants its length. When from
        // and to are equal there is no selection, and the paste goes in at the caret.
        form.edit.setSelection(c.from, c.to - c.from);
        Paste(screen, c.pasted);
        EXPECT_EQ(form.edit.GetText(), c.result) << c.text << " " << c.pasted;
    }

    // A field without negatives takes no negative amount, rather than its value without the sign.
    Form<CCFEditValor> positive(screen);
    positive.edit.SetText("12,34");
    positive.edit.selectAll();
    Paste(screen, "-5");
    EXPECT_EQ(positive.edit.GetText(), "12,34");
}

// A negative amount that the program sets into a field without negatives is what it is: the focus that enters and
// leaves never turns it into the positive one.
TEST(ValueEdit, ANegativeValueSetIntoAFieldWithoutNegativesKeepsItsSignWhenTheFocusPasses) {
    Screen screen;
    Form<CCFEditValor> form(screen);
    // The box starts with the focus, so it is taken away first; the value is then set into a box
    // that nobody is editing.
    form.next.setFocus(Qt::TabFocusReason);
    form.edit.SetValor(-5_cy);
    EXPECT_EQ(form.edit.GetText(), "-5,00");
    // Entering rewrites the text for editing and leaving formats it again. The sign has to get
    // through both.
    form.edit.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(DeQt(form.edit.selectedText()), "-5,00");
    EXPECT_EQ(form.edit.GetValor(), -5_cy);
    form.next.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form.edit.GetText(), "-5,00");
    EXPECT_EQ(form.edit.GetValor(), -5_cy);
}

// Cutting is refused where Delete is: across the comma, or when it would join more integer digits than the field takes
// (sixteen nines would read as 0).
TEST(ValueEdit, CutTakesAwayOnlyWhatDeleteWould) {
    // The end is not included: 1 to 3 of 12,34 is "2," and crosses the comma, so nothing goes. 3
    // to 5 is the decimals and leaves the comma standing, and 0 to 2 leaves ",34".
    const struct {
        const char* text;
        int from;
        int to;
        const char* result;
    } cases[] = {
        {"12,34", 1, 3, "12,34"}, {"99999999999999,99", 14, 15, "99999999999999,99"},
        {"12,34", 2, 3, "12,34"}, {"12,34", 3, 5, "12,"},
        {"12,34", 0, 2, ",34"},
    };
    Screen screen;
    for (const auto& c : cases) {
        // Ctrl+X and Shift+Delete both cut, so each case has to hold for the two.
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier}}) {
            Form<CCFEditValor> form(screen);
            form.edit.SetText(c.text);
            form.edit.setSelection(c.from, c.to - c.from);
            screen.Press(key, modifiers);
            EXPECT_EQ(form.edit.GetText(), c.result) << c.text << " " << c.from;
        }
    }
}

TEST(DateEdit, IsLeftOnlyWithADateOfItsPeriod) {
    using enum CCFTipoData;
    // A limit of 0 is none. Days are yyyymmdd and months yyyymm, so 122016 typed is 201612. A
    // cleared box gives 0 and is accepted without a period, but refused once there is a first
    // date. 2016 is a leap year and 2015 is not, hence the two fates of 29 February.
    const struct {
        CCFTipoData type;
        uint32_t from;
        uint32_t to;
        const char* keys;
        std::optional<uint32_t> accepted;
        NumeroMensagem refusal = 0;  // of a text left by the keyboard
    } cases[] = {
        {Dia, 0, 0, "29022016", 20160229},
        {Dia, 0, 0, "29022015", {}, Msg::DataInexistente},
        {Dia, 0, 0, "00052016", {}, Msg::DataInexistente},
        {Dia, 0, 0, "", 0},
        {Dia, 20160101, 0, "", {}, Msg::DataDigitadaInvalida},
        {Dia, 20160101, 0, "31/12/2099", 20991231},
        {MesAno, 201601, 201612, "122016", 201612},
        {MesAno, 201601, 201612, "012017", {}, Msg::DataDigitadaInvalida},
        {MesAno, 0, 0, "132016", {}, Msg::MesAnoInvalido},
        {MesAno, 0, 0, "", 0},
    };
    Screen screen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        MessageRecorder messages;
        Form<CCFEditData> form(screen);
        // The box takes its name in the messages from the label that it is buddy of, without the &
        // and the colon.
        QLabel label(u"&Data de teste:"_qs, &form);
        label.setBuddy(&form.edit);
        form.edit.SetTipoData(c.type);
        form.edit.SetPeriodo(c.from, c.to);
        // The line break is the Enter that tries to leave, so the focus afterwards tells whether
        // the date was accepted.
        screen.Type(std::string(c.keys) + "\n");
        EXPECT_EQ(screen.Focus(), c.accepted ? "next" : "edit");
        if (c.accepted) {
            const std::string shown = form.edit.GetText();
            EXPECT_EQ(form.edit.GetDataComoNumero(), c.accepted);
            // Setting the accepted number again must show the same text, so what the box reads and
            // what it writes agree.
            form.edit.SetData(*c.accepted);
            EXPECT_EQ(form.edit.GetText(), shown);
            EXPECT_THAT(messages.Texts(), IsEmpty());
        } else if (c.refusal == Msg::DataDigitadaInvalida) {
            EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(c.refusal)));
        } else {
            // The day that the calendar lacks is named, and so is the box, as the dialog's own check names them.
            EXPECT_THAT(messages.Texts(),
                        ElementsAre(Formata(LeTextoMensagem(c.refusal), form.edit.GetText(), "Data de teste")));
        }
    }
}

// OK pressed by its mnemonic leaves no box: the dialog checks every date first and names the one it refuses, and the
// dialog's own OK checks its period and its range, each refusal with the focus on the field.
TEST(DialogDates, OKChecksEachDateAndPeriodAndRangeAndNamesTheFieldItRefuses) {
    // The group and the labels matter here: a refused date is named by them, as in "Data final
    // (Período)".
    struct Period : CCFDialog {
        Period() {
            month.SetTipoData(CCFTipoData::MesAno);
            Monta(Coluna({Grupo("Período", Formulario({{"Data &inicial:", Controle(from, "from")},
                                                       {"Data &final:", Controle(to, "to")}})),
                          Formulario({{"Mês/&Ano:", Controle(month, "month")},
                                      {"Nr. Inicia&l:", Controle(first, "first")},
                                      {"Nr. Fi&nal:", Controle(last, "last")}}),
                          BotoesOkCancelar()}));
        }
        void OnOK() override {
            // The range is checked only when the period is right, so one OK gives one refusal. The
            // base's OnOK is not called, so the dialog stays open and its focus can still be read.
            if (CriticaPeriodo(from, to) && CriticaIntervalo(first, last, Msg::DataDigitadaInvalida))
                ++accepted;
        }
        CCFEditData from, to, month;
        // No decimals and up to four digits: plain numbers for the range.
        CCFEditValor first{0, 4}, last{0, 4};
        int accepted = 0;
    };
    const struct {
        std::string_view field;  // typed last, and left only by Alt+O
        std::string_view keys;
        std::string told;  // nothing when OK goes on
        std::string_view focus;
    } cases[] = {
        {"to", "31022026",
         "A data 31/02/2026 informada em Data final (Período) não existe. Informe dia, mês e ano de uma data do "
         "calendário.",
         "to"},
        {"from", "29022027",
         "A data 29/02/2027 informada em Data inicial (Período) não existe. Informe dia, mês e ano de uma data do "
         "calendário.",
         "from"},
        {"month", "132026", "O mês 13/2026 informado em Mês/Ano não existe. Informe um mês de 01 a 12 e o ano.",
         "month"},
        {"from", "", "Informe a data inicial.", "from"},
        {"to", "", "Informe a data final.", "to"},
        {"to", "09032026", "A data inicial não pode ser posterior à data final.", "to"},
        {"last", "3", LeTextoMensagem(Msg::DataDigitadaInvalida), "last"},
        {"to", "29022028", "", "to"},
    };
    Screen screen;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::string(c.keys));
        MessageRecorder messages;
        Period period;
        // Every field starts out right and in order, so the one typed over is the only cause of a
        // refusal. 09032026 is one day before this first date, and 3 is below the 9 that the range
        // begins with.
        period.from.SetData(20260310);
        period.to.SetData(20260310);
        period.month.SetData(202603);
        period.first.SetValor(9_cy);
        period.last.SetValor(9_cy);
        screen.Show(period);
        screen.TypeOver(c.field, c.keys);
        // Unlike a click or Enter, the mnemonic leaves the focus in the field, so its own check on
        // leaving has not run.
        screen.PressMnemonic(Qt::Key_O);
        EXPECT_EQ(messages.Texts(), c.told.empty() ? std::vector<std::string>{} : std::vector{c.told});
        EXPECT_EQ(period.accepted, c.told.empty() ? 1 : 0);
        EXPECT_EQ(screen.Focus(), c.focus);
    }
}

// A key box that knows one document.
struct OneKey : CCFEditChave {
    void SetChave(uint64_t) override { SetText(""); }
    uint64_t GetChave(CCFDadosRegBase*) override { return 0; }
    void OnConsulta() override {}
    // Compared with the hyphen that the box puts in, though the cases type the digits alone:
    // 122016000007 becomes 122016-000007.
    bool Existe(const std::string& text) override { return text == "122016-000007"; }
    std::string GetStaticText() override { return ""; }
    void MandaMensagem() override { ExibeMensagemTexto(kCaixaAviso, "Pré-venda não encontrada."); }
};

// OK pressed by its mnemonic leaves no box, so the box that has the focus is asked first, as a leave would ask it, and
// refuses in its own words, keeping the focus.
TEST(DialogBoxes, OKByItsMnemonicChecksTheBoxThatWasNotLeft) {
    // Copies what is needed after the run, because the form and its recorder are gone by then.
    struct Outcome {
        std::vector<std::string> told;
        bool accepted;
        std::string focus;
    };
    // Makes the run of one case. The type_identity names the box's class without building a box,
    // and the further arguments go to its form, so boxes of different classes fit into one table
    // of std::function.
    const auto okFrom = []<class Edit>(std::type_identity<Edit>, std::string_view keys, auto... arguments) {
        // Captures by value: the run happens after okFrom has returned, when its own parameters no
        // longer exist.
        return [keys, arguments...](Screen& screen) {
            MessageRecorder messages;
            Form<Edit> form(screen, arguments...);
            screen.TypeOver("edit", keys);
            screen.PressMnemonic(Qt::Key_O);
            // Built while the form still lives, so the focus is that of the moment after OK.
            return Outcome{messages.Texts(), form.result() == IDOK, screen.Focus()};
        };
    };
    const std::string badHour = LeTextoMensagem(Msg::HoraDigitadaInvalida);
    // The pairs differ in one thing, such as the last digit, so a refusal comes from that check.
    // The cleared key passes although Existe does not know an empty text, since an empty box is
    // not looked up.
    const struct {
        std::string_view box;
        std::function<Outcome(Screen&)> run;
        std::string told;  // nothing when OK goes on
    } cases[] = {
        {"hour", okFrom(std::type_identity<CCFEditHora>{}, "240000"), badHour},
        {"minutes", okFrom(std::type_identity<CCFEditHora>{}, "126000"), badHour},
        {"good hour", okFrom(std::type_identity<CCFEditHora>{}, "235959"), ""},
        {"CPF", okFrom(std::type_identity<CCFEditMascara>{}, "11144477736", TipoCritica::CPF), "CPF inválido."},
        {"good CPF", okFrom(std::type_identity<CCFEditMascara>{}, "11144477735", TipoCritica::CPF), ""},
        {"CNPJ", okFrom(std::type_identity<CCFEditMascara>{}, "11222333000180", TipoCritica::CNPJ), "CNPJ inválido."},
        {"good CNPJ", okFrom(std::type_identity<CCFEditMascara>{}, "11222333000181", TipoCritica::CNPJ), ""},
        {"key", okFrom(std::type_identity<OneKey>{}, "122016000008"), "Pré-venda não encontrada."},
        {"good key", okFrom(std::type_identity<OneKey>{}, "122016000007"), ""},
        {"cleared key", okFrom(std::type_identity<OneKey>{}, ""), ""},
    };
    Screen screen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const Outcome outcome = c.run(screen);
        EXPECT_EQ(outcome.told, c.told.empty() ? std::vector<std::string>{} : std::vector{c.told});
        EXPECT_EQ(outcome.accepted, c.told.empty());
        // After an accepted OK the focus is left open, so it is compared with itself; a refusal
        // must keep it in the box.
        EXPECT_EQ(outcome.focus, c.told.empty() ? outcome.focus : "edit");
    }
}

TEST(HourEdit, IsLeftOnlyWithATimeOfDay) {
    Screen screen;
    MessageRecorder messages;
    Form<CCFEditHora> form(screen);
    // Hour 24, minute 60 and second 60 are each refused. The box keeps the focus, and the next six
    // digits replace the refused ones, so the fourth time is the first that gets out.
    screen.Type("240000\n126000\n120060\n235959\n");
    EXPECT_THAT(messages.Texts(),
                testing::ElementsAreArray(std::vector(3, LeTextoMensagem(Msg::HoraDigitadaInvalida))));
    EXPECT_EQ(screen.Focus(), "next");
    EXPECT_EQ(form.edit.GetHoraComoNumero(), 235959u);
    // The number is hhmmss without the zeros in front: 80500 is 08:05:00.
    form.edit.SetHora(80500);
    EXPECT_EQ(form.edit.GetText(), "08:05:00");
}

}  // namespace
