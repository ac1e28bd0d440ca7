/*
 * Checks the binding that copies a record into a page's controls and back. The page ties each
 * control to a member of the record once, in its constructor; after that Carrega shows a record
 * and Guarda writes one. Guarda returns null when everything was stored, or else the control whose
 * value does not fit. The tests fill the target record beforehand, to tell members that were
 * written from those left as they were.
 */
#include <QCheckBox>
#include <QRadioButton>
#include <array>

#include "tests/support/ui/Screen.h"
#include "ui/framework/dialogo/CFDialog.h"
#include "ui/framework/dialogo/CFVinculoPagina.h"

namespace {

struct Settings {
    uint8_t used;
    uint8_t kind;
    uint8_t side;
    uint8_t digits;
    uint32_t flags;
    CURRENCY limit;
    uint32_t day;
    // Room for five characters and the closing zero.
    char name[6];
    uint8_t demand;
    uint8_t profile;
};

// A page with one control of each kind, and two sets of buttons side by side.
class Page : public CCFDialog {
public:
    Page() {
        Monta(Coluna({Controle(used, "usado"), Linha({Controle(kindA, "tipoA"), Controle(kindB, "tipoB")}),
                      Linha({Controle(left, "esquerda"), Controle(right, "direita")}), Controle(digits, "digitos"),
                      Controle(flag, "bit"), Controle(limit, "limite"), Controle(day, "dia"), Controle(name, "nome"),
                      Controle(demand, "exigencia"), Controle(profile, "perfil")}));
        binding.Marca(used, &Settings::used);
        // Each button stands for a stored value, not for its place in the set: the sides below
        // start at 1.
        binding.Opcoes<uint8_t>({{&kindA, 0}, {&kindB, 1}}, &Settings::kind);
        binding.Opcoes<uint8_t>({{&left, 1}, {&right, 2}}, &Settings::side);
        binding.Numero(digits, &Settings::digits);
        // Bound to the bit of value 4 alone; the rest of the flags are not this control's to
        // change.
        binding.Bit(flag, &Settings::flags, 4u);
        binding.Valor(limit, &Settings::limit);
        binding.Data(day, &Settings::day);
        binding.Texto(name, &Settings::name);
        binding.TresEstados(demand, &Settings::demand);
        binding.Lista(profile, &Settings::profile);
        profile.Adiciona("ND", 0);
        // The list is bound by the value given here, so the second entry stores 5 and not its
        // index.
        profile.Adiciona("R", 5);
        digits.SetDecimais(0);
    }

    QCheckBox used, flag, demand;
    CCFComboBox profile;
    QRadioButton kindA, kindB, left, right;
    CCFEditValor digits;
    CCFEditValor limit;
    CCFEditData day;
    CCFEdit name;
    CCFVinculoPagina<Settings> binding;
};

class PageBinding : public testing::Test {
protected:
    Screen screen;
    Page page;
};

TEST_F(PageBinding, StoresWhatItShowedAndLeavesTheOtherBitsAlone) {
    screen.Show(page);
    // A CURRENCY counts ten-thousandths, so 1234500 is 123,45. The day is written as year, month
    // and day.
    const Settings loaded{1, 1, 2, 44, 0x8005, 1234500, 20270315, "AB"};
    page.binding.Carrega(loaded);
    Settings stored{};
    // Set first because storing changes one bit: 0x8005 has bit 4 set, and unchecking the box
    // leaves 0x8001.
    stored.flags = 0x8005;
    ASSERT_EQ(page.binding.Guarda(stored), nullptr);
    EXPECT_EQ(stored.used, 1);
    EXPECT_EQ(stored.kind, 1);
    EXPECT_EQ(stored.side, 2);
    EXPECT_EQ(stored.digits, 44);
    EXPECT_EQ(stored.flags, 0x8005u);
    EXPECT_EQ(stored.limit, 1234500);
    EXPECT_EQ(stored.day, 20270315u);
    EXPECT_STREQ(stored.name, "AB");

    page.flag.setChecked(false);
    ASSERT_EQ(page.binding.Guarda(stored), nullptr);
    EXPECT_EQ(stored.flags, 0x8001u);
}

TEST_F(PageBinding, ASetOfButtonsCanHaveNoneCheckedAndKeepsItsValueThen) {
    screen.Show(page);
    // No button stands for 7, so neither is checked, and storing leaves the 7 in place instead of
    // putting a button's value there.
    page.binding.Carrega(Settings{.kind = 7, .side = 1});
    EXPECT_FALSE(page.kindA.isChecked());
    EXPECT_FALSE(page.kindB.isChecked());
    EXPECT_TRUE(page.left.isChecked());
    Settings stored{.kind = 7};
    ASSERT_EQ(page.binding.Guarda(stored), nullptr);
    EXPECT_EQ(stored.kind, 7);

    // A click checks one button of its own set only.
    for (QRadioButton* button : {&page.kindB, &page.right, &page.kindA})
        screen.Click(*button, {6, button->height() / 2});
    // The last click was on kindA. It released kindB but not right, which belongs to the other
    // set.
    EXPECT_TRUE(page.kindA.isChecked());
    EXPECT_FALSE(page.kindB.isChecked());
    EXPECT_TRUE(page.right.isChecked());
    EXPECT_FALSE(page.left.isChecked());
}

TEST_F(PageBinding, ANumberTooBigForItsFieldIsRefusedNotCut) {
    screen.Show(page);
    page.binding.Carrega(Settings{.digits = 12});
    // A uint8_t ends at 255. Cut to eight bits, 300 would be stored as 44 without notice; instead
    // the control is returned and the 12 stays.
    page.digits.SetValor(InteiroParaCY(300));
    Settings stored{.digits = 12};
    EXPECT_EQ(page.binding.Guarda(stored), &page.digits);
    EXPECT_EQ(stored.digits, 12);
}

// Stored states run unchecked, checked, indeterminate; Qt's run unchecked, indeterminate, checked.
TEST_F(PageBinding, AThreeStateBoxKeepsEachStoredStateAndAListKeepsAValueItLacks) {
    screen.Show(page);
    for (const uint8_t state : {0, 1, 2}) {
        page.binding.Carrega(Settings{.demand = state, .profile = 5});
        // Indexed by the stored state: 2 is shown as partially checked, which has the value 1 in
        // Qt.
        constexpr std::array kShown{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        EXPECT_EQ(page.demand.checkState(), kShown[state]);
        // A 9 is no valid state, so finding the expected one proves that it was written.
        Settings stored{.demand = 9};
        ASSERT_EQ(page.binding.Guarda(stored), nullptr);
        EXPECT_EQ(stored.demand, state);
        EXPECT_EQ(stored.profile, 5);
    }
    // The list has no entry for 10, so nothing is selected and the stored 10 is kept.
    page.binding.Carrega(Settings{.profile = 10});
    EXPECT_EQ(page.profile.currentIndex(), -1);
    Settings stored{.profile = 10};
    ASSERT_EQ(page.binding.Guarda(stored), nullptr);
    EXPECT_EQ(stored.profile, 10);
}

}  // namespace
