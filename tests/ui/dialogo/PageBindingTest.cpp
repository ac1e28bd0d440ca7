#include <QCheckBox>
#include <QRadioButton>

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
    char name[6];
};

// A page with one control of each kind, and two sets of buttons side by side.
class Page : public CCFDialog {
public:
    Page() {
        Monta(Coluna({Controle(used, "usado"), Linha({Controle(kindA, "tipoA"), Controle(kindB, "tipoB")}),
                      Linha({Controle(left, "esquerda"), Controle(right, "direita")}), Controle(digits, "digitos"),
                      Controle(flag, "bit"), Controle(limit, "limite"), Controle(day, "dia"), Controle(name, "nome")}));
        binding.Marca(used, &Settings::used);
        binding.Opcoes<uint8_t>({{&kindA, 0}, {&kindB, 1}}, &Settings::kind);
        binding.Opcoes<uint8_t>({{&left, 1}, {&right, 2}}, &Settings::side);
        binding.Numero(digits, &Settings::digits);
        binding.Bit(flag, &Settings::flags, 4u);
        binding.Valor(limit, &Settings::limit);
        binding.Data(day, &Settings::day);
        binding.Texto(name, &Settings::name);
        digits.SetDecimais(0);
    }

    QCheckBox used, flag;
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
    const Settings loaded{1, 1, 2, 44, 0x8005, 1234500, 20270315, "AB"};
    page.binding.Carrega(loaded);
    Settings stored{};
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
    EXPECT_TRUE(page.kindA.isChecked());
    EXPECT_FALSE(page.kindB.isChecked());
    EXPECT_TRUE(page.right.isChecked());
    EXPECT_FALSE(page.left.isChecked());
}

TEST_F(PageBinding, ANumberTooBigForItsFieldIsRefusedNotCut) {
    screen.Show(page);
    page.binding.Carrega(Settings{.digits = 12});
    page.digits.SetValor(InteiroParaCY(300));
    Settings stored{.digits = 12};
    EXPECT_EQ(page.binding.Guarda(stored), &page.digits);
    EXPECT_EQ(stored.digits, 12);
}

}  // namespace
