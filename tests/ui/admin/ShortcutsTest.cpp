// The keyboard shortcuts of the screens, edited and stored, on the demo shop.

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <filesystem>

#include "data/records/mestre/CodigosAtalho.h"
#include "rules/CFRotinasAuxiliares.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/atalhos/CFAtalhosDlg.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Choose compares this text with the items of the combo box as a whole, so it must be the screen's
// name to the letter. The refusal of a doubled key is also expected to contain it.
constexpr std::string_view kChequeScreen = "Recebimento de Cheque";
// Its commands, in the order of the grid, and the keys that they have at first.
constexpr uint32_t kAdd = ComandoAtalho::Adicionar;
// Adicionar is row 1 of this screen with F9, and Alterar is row 2 with F11. The row numbers in the
// tests rest on that order.
constexpr uint32_t kChange = ComandoAtalho::Alterar;

// Each test opens the dialog with Run and acts as its user in the lambda, while the helpers reach
// the widgets through the screen. What was stored is read from the server and not from the dialog,
// so a test can compare the two while the dialog is still open.
class Shortcuts : public testing::Test {
protected:
    // Returns what the dialog closed with. The user's steps run inside its modal loop, so they
    // must end by closing it, or the call would not return.
    int Run(const std::function<void()>& user) {
        CCFAtalhosDlg dialog;
        dialog.InicializaDlgSemDoModal(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, false);
        dialog.SetConexoes(&company.Server());
        // Handed over before InicializaDlg, since that call comes back only after the dialog has
        // closed.
        screen.OnNextModal([&](QWidget&) { user(); });
        return dialog.InicializaDlg();
    }
    // Goes to the first item and steps down to the name. The loop also ends after as many steps as
    // there are items, so an unknown name fails the assertion instead of looping for ever. A
    // failed assertion leaves this helper, not the test that called it.
    void Choose(std::string_view screenName) {
        auto& screens = screen.Find<QComboBox>("telas");
        screens.setFocus();
        screen.Press(Qt::Key_Home);
        for (int i = 0; i < screens.count() && DeQt(screens.currentText()) != screenName; ++i)
            screen.Press(Qt::Key_Down);
        ASSERT_EQ(DeQt(screens.currentText()), screenName);
    }
    CCFGrid& Grid() { return screen.Find<CCFGrid>("grade"); }
    // Rows count from 1, as in the grid's own GetLinhaSelecionada, and columns from 0: Cell(1, 0)
    // reads the model's index (0, 0).
    std::string Cell(int row, int column) { return DeQt(Grid().model()->index(row - 1, column).data().toString()); }
    void SelectRow(int row) {
        CCFGrid& grid = Grid();
        // The rectangle of a cell is in the coordinates of the viewport, so the click goes to the
        // viewport and not to the grid.
        screen.Click(*grid.viewport(), grid.visualRect(grid.model()->index(row - 1, 0)).center());
    }
    void PressInKeyField(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // The focus is set without a click, so the next key press is the one that the field
        // records as the shortcut.
        screen.Find("tecla").setFocus();
        screen.Press(key, modifiers);
    }
    // After the idle moment in which the dialog enables its buttons.
    void Click(std::string_view name) {
        // The cast to a reference throws when the top window is no CCFDialog, so a stray window
        // shows up here rather than as a missing button.
        dynamic_cast<CCFDialog&>(screen.Top()).OnIdleUpdateCmdUI();
        screen.Click(screen.Find(name));
    }
    // The stored shortcut of that command of the cheque screen; none when there is none.
    std::optional<CCFDadosAtalho> Stored(uint32_t command) {
        CCFArray<CCFDadosAtalho> stored;
        EXPECT_EQ(company.Server().BuscaAtalhos(TelaAtalho::RecebimentoCheque, &stored), S_OK);
        for (const CCFDadosAtalho& shortcut : stored) {
            if (shortcut.GetComando() == command)
                return shortcut;
        }
        return std::nullopt;
    }
    // A command without a record and one stored without a key both give Nenhuma, so a test that
    // must tell them apart has to ask Stored.
    uint8_t StoredKey(uint32_t command) {
        const auto stored = Stored(command);
        return stored ? stored->GetTecla() : uint8_t{TeclaAtalho::Nenhuma};
    }
    // As a table stored before any check, or by a peer, may hold it.
    void StoreKey(uint32_t command, uint8_t key) {
        // Starts from the record that the command already has, so the other fields stay as they
        // were, and goes straight to the server, past the checks that the dialog makes when it
        // stores.
        auto stored = Stored(command);
        ASSERT_TRUE(stored);
        stored->SetTecla(key);
        stored->SetModificador(0);
        CCFArray<CCFDadosAtalho> list;
        list.Add(*stored);
        ASSERT_EQ(company.Server().GravaAtalhos(&list), S_OK);
    }
    // Gives Adicionar the key Ctrl+Q, and OK.
    void StoreCtrlQ() {
        Run([&] {
            Choose(kChequeScreen);
            SelectRow(1);
            PressInKeyField(Qt::Key_Q, Qt::ControlModifier);
            // The button puts the key into the grid alone; the table gets it from OK.
            Click("alterar");
            Click("ok");
        });
    }

    // Members are built in this order and destroyed in reverse, so the screen is there before the
    // shop and the recorder and outlives both.
    Screen screen;
    DemoShop company;
    MessageRecorder messages;
};

TEST_F(Shortcuts, ListsTheScreensByNameAndShowsACommandWithoutKeyWithItsDefault) {
    Run([&] {
        const auto& screens = screen.Find<QComboBox>("telas");
        // No screen is chosen at first, so the grid has no rows until Choose picks one.
        EXPECT_EQ(screens.currentIndex(), -1);
        EXPECT_EQ(Grid().model()->rowCount(), 0);
        std::vector<std::string> names;
        for (int i = 0; i < screens.count(); ++i)
            names.push_back(DeQt(screens.itemText(i)));
        EXPECT_TRUE(std::ranges::is_sorted(names));
        EXPECT_EQ(names.size(), 20u);
        Choose(kChequeScreen);
        ASSERT_EQ(Grid().model()->rowCount(), 6);
        EXPECT_EQ(Cell(1, 0), "Adicionar");
        EXPECT_EQ(Cell(1, 1), "F9");
        SelectRow(1);
        EXPECT_EQ(DeQt(screen.Find<CCFEdit>("tecla").text()), "F9");
        EXPECT_TRUE(screen.Find<QCheckBox>("mostraAtalho").isChecked());
        screen.Shoot("Atalhos");
        Click("cancelar");
    });
}

TEST_F(Shortcuts, EachControlIsReachedByItsLetter) {
    // Starting from Ctrl+Q makes each step visible: removing turns the cell empty and restoring
    // turns it to F9, which differs from what was stored.
    StoreCtrlQ();
    const auto press = [&](Qt::Key letter) {
        // A disabled button does not answer to its letter, so the buttons are brought up to date
        // before the key.
        dynamic_cast<CCFDialog&>(screen.Top()).OnIdleUpdateCmdUI();
        screen.PressMnemonic(letter);
    };
    Run([&] {
        press(Qt::Key_A);
        EXPECT_EQ(screen.Focus(), "telas");
        Choose(kChequeScreen);
        SelectRow(1);
        press(Qt::Key_M);
        EXPECT_EQ(Cell(1, 1), "");
        SelectRow(1);
        press(Qt::Key_L);
        // The removal left no key to give, so the change is refused with a message and the cell
        // stays empty until the defaults are restored.
        EXPECT_THAT(messages.Texts(), ElementsAre(LeTextoMensagem(491)));
        press(Qt::Key_R);
        EXPECT_EQ(Cell(1, 1), "F9");
        press(Qt::Key_P);
        // Read while the dialog is still open, which shows that this button stores without
        // closing.
        EXPECT_EQ(StoredKey(kAdd), TeclaAtalho::F9);
        press(Qt::Key_T);
        EXPECT_EQ(screen.Focus(), "tecla");
        Click("cancelar");
    });
}

TEST_F(Shortcuts, AKeyMustBeGivenAndFreeOnItsScreen) {
    Run([&] {
        Choose(kChequeScreen);
        SelectRow(1);
        screen.Find<CCFEditAtalho>("tecla").Limpar();
        Click("alterar");
        EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("Pressione")));
        // F11 is Alterar's.
        SelectRow(1);
        PressInKeyField(Qt::Key_F11);
        Click("alterar");
        ASSERT_EQ(messages.Texts().size(), 2u);
        EXPECT_THAT(messages.Texts()[1], HasSubstr("já é usada"));
        // The refusal moves the selection to the command that holds the key, Alterar in row 2, and
        // empties the field, while Adicionar keeps F9.
        EXPECT_EQ(Grid().GetLinhaSelecionada(), 2);
        EXPECT_EQ(DeQt(screen.Find<CCFEdit>("tecla").text()), "");
        EXPECT_EQ(Cell(1, 1), "F9");
        // Every screen keeps Ctrl+M for the fiscal menu.
        SelectRow(1);
        PressInKeyField(Qt::Key_M, Qt::ControlModifier);
        Click("alterar");
        ASSERT_EQ(messages.Texts().size(), 3u);
        EXPECT_THAT(messages.Texts()[2], HasSubstr("Ctrl+M abre o Menu Fiscal"));
        EXPECT_EQ(Cell(1, 1), "F9");
        Click("cancelar");
    });
    EXPECT_NE(StoredKey(kAdd), 'Q');
}

TEST_F(Shortcuts, AChangeIsStoredByOkAndNotByCancel) {
    Run([&] {
        Choose(kChequeScreen);
        SelectRow(1);
        PressInKeyField(Qt::Key_Q, Qt::ControlModifier);
        Click("alterar");
        EXPECT_EQ(Cell(1, 1), "Ctrl+Q");
        Click("cancelar");
    });
    // The grid already showed Ctrl+Q, so this proves that the edit lived in the dialog alone and
    // went with it.
    EXPECT_NE(StoredKey(kAdd), 'Q');

    StoreCtrlQ();
    const auto stored = Stored(kAdd);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetTecla(), 'Q');
    // Ctrl is stored as 4, apart from the key, which is the plain letter.
    EXPECT_EQ(stored->GetModificador(), 4);
    EXPECT_EQ(stored->GetMostraAtalho(), 1);
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
}

TEST_F(Shortcuts, ARemovedKeyIsStoredWithoutKeyThenShowsAndStoresItsDefault) {
    StoreCtrlQ();
    Run([&] {
        Choose(kChequeScreen);
        EXPECT_EQ(Cell(1, 1), "Ctrl+Q");
        SelectRow(1);
        Click("remover");
        EXPECT_EQ(Cell(1, 1), "");
        // Stores and leaves the dialog open, so the table and the grid can be compared before OK
        // stores again.
        Click("aplicar");
        // Stored without a key, and shown with its default once more, which a further store keeps.
        EXPECT_EQ(StoredKey(kAdd), TeclaAtalho::Nenhuma);
        EXPECT_EQ(Cell(1, 1), "F9");
        Click("ok");
    });
    EXPECT_EQ(StoredKey(kAdd), TeclaAtalho::F9);
}

TEST_F(Shortcuts, RemovingStoringAndRestoringAgainAndAgainRewritesTheSameRecord) {
    StoreCtrlQ();
    const std::string file = company.Folder() + "CFATALHO.DAT";
    // Measured after Ctrl+Q was stored, so the file already holds the record that the cycles
    // should reuse.
    const uintmax_t size = std::filesystem::file_size(file);
    Run([&] {
        Choose(kChequeScreen);
        // Ten stores in one opening: a record added by any of them, instead of rewritten, would
        // make the file grow.
        for (int cycle = 0; cycle < 5; ++cycle) {
            SelectRow(1);
            Click("remover");
            Click("aplicar");
            Click("restaurar");
            Click("aplicar");
        }
        Click("ok");
    });
    EXPECT_EQ(std::filesystem::file_size(file), size);
    EXPECT_EQ(StoredKey(kAdd), TeclaAtalho::F9);
}

// Each opening finds the removed key's record hidden, so the default that it stores has no position of its own.
TEST_F(Shortcuts, RemovingAndStoringTheDefaultInSeparateOpeningsRewritesTheSameRecord) {
    StoreCtrlQ();
    const std::string file = company.Folder() + "CFATALHO.DAT";
    const uintmax_t size = std::filesystem::file_size(file);
    for (int cycle = 0; cycle < 3; ++cycle) {
        // The first opening stores the command without a key. The second changes nothing by hand:
        // the default that it shows is what OK stores.
        Run([&] {
            Choose(kChequeScreen);
            SelectRow(1);
            Click("remover");
            Click("ok");
        });
        EXPECT_EQ(StoredKey(kAdd), TeclaAtalho::Nenhuma);
        Run([&] {
            Choose(kChequeScreen);
            EXPECT_EQ(Cell(1, 1), "F9");
            Click("ok");
        });
        EXPECT_EQ(StoredKey(kAdd), TeclaAtalho::F9);
        // Checked in every cycle, so a failure names the first one in which the file grew.
        EXPECT_EQ(std::filesystem::file_size(file), size) << cycle;
    }
}

TEST_F(Shortcuts, ADefaultThatAnotherCommandTookStaysWithoutAKey) {
    Run([&] {
        Choose(kChequeScreen);
        SelectRow(1);
        Click("remover");
        // F9 is free by now, because the removal counts at once within the dialog, before anything
        // is stored.
        SelectRow(2);
        PressInKeyField(Qt::Key_F9);
        Click("alterar");
        EXPECT_EQ(Cell(2, 1), "F9");
        // Coming back to the screen gives Adicionar no default, since F9 is Alterar's now.
        Choose("Sangria");
        // Nothing was stored yet, so the grid is filled again from the edits that the dialog holds
        // for this screen.
        Choose(kChequeScreen);
        EXPECT_EQ(Cell(1, 1), "");
        EXPECT_EQ(Cell(2, 1), "F9");
        screen.Shoot("Atalhos-sem-padrao");
        Click("aplicar");
        EXPECT_EQ(Cell(1, 1), "");
        Click("ok");
    });
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
    EXPECT_EQ(StoredKey(kAdd), TeclaAtalho::Nenhuma);
    EXPECT_EQ(StoredKey(kChange), TeclaAtalho::F9);
}

TEST_F(Shortcuts, ATableWithAKeyTwiceOnAScreenIsNotStoredAndNamesBothCommands) {
    // The dialog would refuse this key, so it is put into the table behind its back: Adicionar and
    // Alterar both have F9.
    StoreKey(kChange, TeclaAtalho::F9);
    const int result = Run([&] {
        Choose(kChequeScreen);
        EXPECT_EQ(Cell(1, 1), "F9");
        EXPECT_EQ(Cell(2, 1), "F9");
        for (const std::string_view button : {"aplicar", "ok"}) {
            // Cleared for each button, so that each has to give the warning itself.
            messages.Clear();
            Click(button);
            EXPECT_THAT(messages.Texts(), ElementsAre(testing::AllOf(HasSubstr("\"Adicionar\" e \"Alterar\""),
                                                                     HasSubstr(kChequeScreen), HasSubstr("(F9)"))))
                << button;
            // OK is refused like Aplicar and must leave the dialog open, since the user still has
            // to free one of the two keys.
            EXPECT_TRUE(screen.Top().isVisible());
        }
        // Stored as it was until one of the two gives the key up.
        EXPECT_EQ(StoredKey(kAdd), TeclaAtalho::F9);
        SelectRow(2);
        Click("remover");
        messages.Clear();
        Click("ok");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
    EXPECT_EQ(StoredKey(kAdd), TeclaAtalho::F9);
    EXPECT_EQ(StoredKey(kChange), TeclaAtalho::Nenhuma);
}

TEST_F(Shortcuts, EveryScreensDefaultsCanBeStored) {
    Run([&] {
        auto& screens = screen.Find<QComboBox>("telas");
        for (int i = 0; i < screens.count(); ++i) {
            Choose(DeQt(screens.itemText(i)));
            // Takes the defaults of each screen in turn, and one OK stores them together. A
            // default used twice on a screen would be refused there with a message, so this also
            // guards the table of defaults.
            Click("restaurar");
        }
        Click("ok");
    });
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
}

TEST_F(Shortcuts, RestoreGivesEveryCommandOfTheScreenItsDefault) {
    StoreCtrlQ();
    Run([&] {
        Choose(kChequeScreen);
        // The stored Ctrl+Q gives way to F9 in the grid first, and in the table with OK.
        Click("restaurar");
        EXPECT_EQ(Cell(1, 1), "F9");
        Click("ok");
    });
    EXPECT_EQ(StoredKey(kAdd), TeclaAtalho::F9);
}

TEST_F(Shortcuts, AFailedStoreIsToldAndKeepsTheChanges) {
    Run([&] {
        FailingWrites disk("CFATALHO");
        // The first write fails, and so do those after it until Heal, so trying again inside the
        // store does not help it.
        disk.FailWrite(1, {.lasting = true});
        Choose(kChequeScreen);
        SelectRow(1);
        PressInKeyField(Qt::Key_Q, Qt::ControlModifier);
        Click("alterar");
        Click("ok");
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_THAT(messages.Texts()[0], HasSubstr("disco"));
        // The dialog is still open with the edit in it, so after Heal a second OK stores Ctrl+Q
        // without typing it again.
        EXPECT_EQ(Cell(1, 1), "Ctrl+Q");
        disk.Heal();
        Click("ok");
    });
    EXPECT_EQ(StoredKey(kAdd), 'Q');
}

TEST_F(Shortcuts, ATableThatCantBeLoadedIsNeverStored) {
    const std::string file = company.Folder() + "CFATALHO.DAT";
    std::filesystem::remove(file);
    // A directory under the file's name keeps the table from being opened, and also from being
    // created anew in its place.
    std::filesystem::create_directory(file);
    Run([&] {
        // The failure was told while the dialog opened, before the user's first step.
        EXPECT_EQ(messages.Texts().size(), 1u);
        // With both storing buttons off, a grid that was never filled can't replace the table.
        EXPECT_FALSE(screen.Find("ok").isEnabled());
        EXPECT_FALSE(screen.Find("aplicar").isEnabled());
        Click("cancelar");
    });
}

}  // namespace
