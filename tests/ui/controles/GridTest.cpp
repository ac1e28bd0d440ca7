#include <QHeaderView>

#include "base/settings/Registro.h"
#include "tests/support/FakeClock.h"
#include "tests/ui/controles/Form.h"
#include "ui/framework/grades/CFGridsCadastro.h"

namespace {

// A customers' grid of a dialog, over a list that the test fills, with a box after it.
class Grid : public testing::Test {
protected:
    struct Dialog : CCFDialog {
        Dialog() { Monta(Coluna({Controle(grid, "grade"), Controle(next, "next"), BotoesOkCancelar()})); }
        CCFGridCliente grid;
        CCFEdit next;
    };

    void Fill(std::initializer_list<std::string_view> codes, int64_t more = 0) {
        for (const std::string_view code : codes) {
            CCFDadosCliente customer;
            customer.SetCodigo(code);
            customer.SetNome(std::string("Nome de ") + std::string(code));
            list.Add(customer);
        }
        for (int64_t i = 1; i <= more; ++i) {
            CCFDadosCliente customer;
            customer.SetCodigo("Z" + std::to_string(1000 + i));
            list.Add(customer);
        }
    }
    void Open(Dialog& dialog) {
        dialog.grid.SetListaRegistros(&list);
        dialog.grid.OnCarregarArray();
        screen.Show(dialog);
        dialog.grid.setFocus();
        dialog.grid.SelecionaLinha(1, false);
    }

    FakeClock clock;
    Screen screen;
    CCFArray<CCFDadosCliente> list;
};

TEST_F(Grid, TypingFindsTheFirstColumnWhateverItsCaseAndAccents) {
    Fill({"ABACATE", "Abacaxi", "BANANA", "Bergamota", "Cebola", "Ção"});
    Dialog dialog;
    Open(dialog);
    // A new search begins below the selected row, and goes round.
    screen.Press(Qt::Key_End);
    screen.Type("aba");
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 1);
    screen.Type("cax");
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 2);
    // After a pause the search begins again; the same letter again goes on to the next that begins with it.
    clock.Advance(std::chrono::seconds(2));
    screen.Type("b");
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 3);
    screen.Type("b");
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 4);
    clock.Advance(std::chrono::seconds(2));
    screen.Type("CAO");
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 6);
    screen.Type("z");
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 6);
}

TEST_F(Grid, ThePageKeysMoveTheSelectionAndEnterLeavesTheGrid) {
    Fill({}, 100);
    Dialog dialog;
    Open(dialog);
    screen.Press(Qt::Key_PageDown);
    const int32_t page = dialog.grid.GetLinhaSelecionada();
    EXPECT_GT(page, 2);
    screen.Press(Qt::Key_PageDown);
    EXPECT_GT(dialog.grid.GetLinhaSelecionada(), page);
    screen.Press(Qt::Key_End);
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 100);
    EXPECT_EQ(dialog.grid.GetRegistroSelecionado()->GetCodigo(), "Z1100");
    screen.Press(Qt::Key_Down);
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 100);
    screen.Press(Qt::Key_PageUp);
    EXPECT_LT(dialog.grid.GetLinhaSelecionada(), 100);
    screen.Press(Qt::Key_Home);
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 1);
    screen.Press(Qt::Key_Return);
    EXPECT_EQ(screen.Focus(), "next");
    screen.Press(Qt::Key_PageUp);
    EXPECT_EQ(screen.Focus(), "grade");
}

TEST_F(Grid, TheUsersColumnsAreKeptAndAnImpossibleLayoutGivesTheDefault) {
    Fill({"A1"});
    {
        Dialog dialog;
        Open(dialog);
        dialog.grid.horizontalHeader()->moveSection(1, 0);
        dialog.grid.setColumnWidth(3, 210);
        // No narrower than the column's own minimum.
        dialog.grid.setColumnWidth(4, 2);
        EXPECT_EQ(dialog.grid.columnWidth(4), dialog.grid.GetInformacaoColuna(4).larguraMinima);
    }
    {
        Dialog dialog;
        Open(dialog);
        EXPECT_EQ(dialog.grid.GetPosNaGrid("Nome"), 0);
        EXPECT_EQ(dialog.grid.GetPosNaGrid("Código"), 1);
        EXPECT_EQ(dialog.grid.columnWidth(3), 210);
    }
    GravaPerfil("GridCliente", "Coluna 2", "7, 100");
    Dialog dialog;
    Open(dialog);
    EXPECT_EQ(dialog.grid.GetPosNaGrid("Código"), 0);
    EXPECT_EQ(dialog.grid.GetPosNaGrid("Nome"), 1);
    EXPECT_EQ(dialog.grid.columnWidth(3), 160);
}

}  // namespace
