/*
 * Drives the look-up boxes through simulated keys and clicks, with a register of one code behind
 * them. OneRecord answers the hooks that a box calls and counts look-ups and warnings, so a test
 * can tell a refused code from a cancelled dialog. Form puts the box on the screen beside a "next"
 * control, which shows whether the focus moved on. A key for the modal look-up has to be arranged
 * before the action that opens it, because that action returns only when the dialog has closed.
 */
#include "tests/ui/controles/Form.h"
#include "ui/framework/controles/consulta/CFEditConsulta.h"
#include "ui/framework/controles/edicao/CFEditChave.h"
#include "ui/framework/dialogo/CFTabCtrl.h"

namespace {

// A register of one record, which its look-up dialog chooses on OK.
template <class Base>
class OneRecord : public Base {
public:
    std::string code = "A1";
    int lookUps = 0;
    int warnings = 0;

private:
    // The count goes up before the dialog opens, so a cancelled look-up counts too. Only OK writes
    // the code; after Escape the text stays as it was.
    void OnConsulta() override {
        struct Choice : CCFDialog {
            Choice() { Monta(BotoesOkCancelar()); }
        };
        ++lookUps;
        if (Choice().DoModal() == IDOK)
            this->SetText(code);
    }
    bool Existe(const std::string& text) override { return text == code; }
    // The name depends on the box's state and not on its text, so a refused or cleared code shows
    // none.
    std::string GetStaticText() override { return this->GetEstado() == EstadoConsulta::Valido ? "Açúcar" : ""; }
    void MandaMensagem() override { ++warnings; }
};

using CodeEdit = OneRecord<CCFEditConsulta>;

// The two key methods do no real conversion between text and number: reading gives 0, and setting
// a number merely empties the box.
struct KeyEdit : OneRecord<CCFEditChave> {
    KeyEdit() { code = "122016-000007"; }
    void SetChave(uint64_t) override { SetText(""); }
    uint64_t GetChave(CCFDadosRegBase*) override { return 0; }
};

class LookUp : public testing::Test {
protected:
    std::string Description() { return DeQt(screen.Find<QLabel>("editDescricao").text()); }
    void InTheLookUpPress(Qt::Key key) {
        screen.OnNextModal([this, key](QWidget&) { screen.Press(key); });
    }

    Screen screen;
};

// Both Enters after "B" are refused with one warning each, and the leave count stays at the 1 it
// got from "A1": AoSair does not run for a refused departure.
TEST_F(LookUp, AnUnknownCodeCannotBeLeft) {
    Form<CodeEdit> form(screen);
    int leaves = 0;
    form.edit.AoSair([&] { ++leaves; });
    screen.Type("A1\n");
    EXPECT_EQ(Description(), "Açúcar");

    screen.Click(form.edit, {4, 4});
    screen.Type("B\n\n");
    EXPECT_EQ(form.edit.GetText(), "B");
    EXPECT_EQ(form.edit.warnings, 2);
    EXPECT_EQ(screen.Focus(), "edit");
    EXPECT_EQ(Description(), "");
    EXPECT_EQ(leaves, 1);

    Keys(screen, "!\n");
    EXPECT_EQ(screen.Focus(), "next");
    EXPECT_EQ(leaves, 2);
}

// Opening the look-up takes the focus from a box that holds an unknown code, yet this must not
// count as leaving it: no warning comes, and AoSair runs once, after OK brought "A1".
TEST_F(LookUp, F4MovesOnOnlyWhenTheCodeChanged) {
    Form<CodeEdit> form(screen);
    int leaves = 0;
    form.edit.AoSair([&] { ++leaves; });
    screen.Type("wrong");
    InTheLookUpPress(Qt::Key_Escape);
    screen.Press(Qt::Key_F4);
    EXPECT_EQ(screen.Focus(), "edit");
    EXPECT_EQ(form.edit.GetText(), "wrong");

    InTheLookUpPress(Qt::Key_Return);
    screen.Press(Qt::Key_F4);
    EXPECT_EQ(screen.Focus(), "next");
    EXPECT_EQ(Description(), "Açúcar");
    EXPECT_EQ(form.edit.warnings, 0);
    EXPECT_EQ(leaves, 1);
}

TEST_F(LookUp, OpensByButtonAndDoubleClickUnlessReadOnly) {
    Form<CodeEdit> form(screen);
    screen.Type("wrong");
    InTheLookUpPress(Qt::Key_Escape);
    screen.Click(screen.Find("consulta"));
    EXPECT_EQ(form.edit.warnings, 0);

    // As the last control it keeps the focus.
    for (const char* name : {"next", "ok", "cancelar"})
        screen.Find(name).setEnabled(false);
    InTheLookUpPress(Qt::Key_Return);
    screen.DoubleClick(form.edit, {4, 4});
    EXPECT_EQ(form.edit.GetText(), "A1");
    EXPECT_EQ(screen.Focus(), "edit");

    form.edit.setReadOnly(true);
    screen.Press(Qt::Key_F4);
    screen.Click(screen.Find("consulta"));
    // One look-up by the button and one by the double click make 2; F4 and the button add none
    // while the box is read-only.
    EXPECT_EQ(form.edit.lookUps, 2);
}

TEST_F(LookUp, AnUnknownCodeBringsItsPageBackWithoutAWarning) {
    struct Pages : CCFDialog {
        Pages() {
            MontaEm(first, Controle(edit, "edit"));
            MontaEm(second, Controle(other, "other"));
            pages.IncluiPasta(first, "Um");
            pages.IncluiPasta(second, "Dois");
            Monta(Controle(pages, "pages"));
        }
        // Members are destroyed in reverse order, so the boxes go before their pages and the pages
        // before the tab control. A Qt parent destroyed first would delete its children, which are
        // members here.
        CCFTabCtrl pages;
        QWidget first, second;
        CodeEdit edit;
        CCFEdit other;
    } dialog;
    screen.Show(dialog);
    dialog.edit.setFocus();
    screen.Type("wrong");
    dialog.pages.SelecionaPasta(1);
    // Runs what the page change left in the event queue before the selected page is read.
    QApplication::processEvents();
    EXPECT_EQ(dialog.pages.PegaPastaSelecionada(), 0);
    EXPECT_EQ(screen.Focus(), "edit");
    EXPECT_EQ(dialog.edit.warnings, 0);
}

TEST_F(LookUp, KeyEdit) {
    Form<KeyEdit> form(screen);
    screen.Press(Qt::Key_F11);
    EXPECT_EQ(form.edit.GetText(), "000000-000000");
    screen.Type("122016000008\n");
    // The digits become "122016-000008", one above the code that exists, so Enter warns once.
    EXPECT_EQ(form.edit.warnings, 1);
    InTheLookUpPress(Qt::Key_Return);
    screen.Press(Qt::Key_F4);
    EXPECT_EQ(screen.Focus(), "next");
    EXPECT_EQ(Description(), "Açúcar");

    form.edit.SetUsaBarras(true);
    screen.Click(form.edit);
    screen.Press(Qt::Key_F11);
    EXPECT_EQ(form.edit.GetModoAtual(), ModoChave::Barras);
    EXPECT_EQ(form.edit.GetText(), "");

    // Its empty text is "", but a box that the user clears shows the mask's zeros, which name no document: they are
    // taken as empty too, or a cleared box could never be left.
    form.edit.SetModoAtual(ModoChave::OitoDigitos);
    screen.Click(form.edit);
    // Fourteen digits fill the mask, eight before the hyphen and six after.
    screen.Type("12345678123456");
    form.edit.selectAll();
    screen.Press(Qt::Key_Delete);
    screen.Type("\n");
    EXPECT_EQ(form.edit.GetText(), "00000000-000000");
    EXPECT_EQ(screen.Focus(), "next");
    EXPECT_EQ(form.edit.warnings, 1);
    EXPECT_EQ(Description(), "");
}

// F4 and F11 go on to the box's key route, which tells the parent of every key; a double click, after the look-up,
// selects the word under the pointer as in any box.
TEST_F(LookUp, KeyEditKeysAndDoubleClickAlsoGetTheirUsualHandling) {
    Form<KeyEdit> form(screen);
    int changes = 0;
    form.edit.AoMudar([&] { ++changes; });
    form.edit.SetUsaBarras(true);
    InTheLookUpPress(Qt::Key_Escape);
    screen.Press(Qt::Key_F4);
    // The cancelled look-up changed no text, so this one call comes from the key itself.
    EXPECT_EQ(changes, 1);
    screen.Press(Qt::Key_F11);
    EXPECT_EQ(form.edit.GetModoAtual(), ModoChave::Barras);
    EXPECT_GE(changes, 2);

    // A read-only box runs no look-up, which shows the usual handling on its own.
    form.edit.SetModoAtual(ModoChave::SeisDigitos);
    form.edit.SetText("122016-000008");
    form.edit.setReadOnly(true);
    form.edit.deselect();
    screen.DoubleClick(form.edit, {4, 4});
    EXPECT_EQ(form.edit.lookUps, 1);
    // The hyphen ends the word, so only the first six digits are selected.
    EXPECT_EQ(DeQt(form.edit.selectedText()), "122016");
}

}  // namespace
