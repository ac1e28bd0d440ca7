/*
 * Checks the screen that sums a day's payments and cash movements per register. Sales and
 * movements are first written to the demo shop's replica; the dialog then reads them when it
 * opens, when another node of the tree is selected and when the date is edited. The tests read the
 * result back as text from the grid, the tree and the total. The fake clock and the date on the
 * movements have to name the same day, or the opening screen would not find them.
 */
#include <QLabel>

#include <nlohmann/json.hpp>

#include "base/Codigos.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "platform/FileSystem.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/Sale.h"
#include "tests/support/ui/Screen.h"
#include "ui/devices/totalizadores/CFTotalizadoresDlg.h"
#include "ui/framework/controles/edicao/CFEditData.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Marks a row that is taken off the total with " -". The grid's list is indexed by the row number,
// so both must be in the same order.
std::vector<std::string> Rows(CCFGridTotalizadores& grid) {
    std::vector<std::string> rows;
    for (int32_t row = 0; row < grid.GetQuantidadeLinhas(); ++row)
        rows.push_back(grid.GetTextoCelula(row, 0) + " " + grid.GetTextoCelula(row, 1) +
                       (grid.GetLista()[row].lSubtrai ? " -" : ""));
    return rows;
}

// Lists the item and then its descendants, depth first, with two more spaces for each level down.
std::vector<std::string> Tree(const QTreeWidgetItem& item, std::string indent = {}) {
    std::vector<std::string> lines{indent + DeQt(item.text(0))};
    for (int i = 0; i < item.childCount(); ++i)
        for (std::string& line : Tree(*item.child(i), indent + "  "))
            lines.push_back(std::move(line));
    return lines;
}

// The demo shop's replica on the last day of 2026.
class Totalisers : public testing::Test {
protected:
    static constexpr uint32_t kToday = 20261231;

    // Records one movement on the shop's printer for today. The assertion ends this helper alone,
    // not the test that called it.
    void Move(CURRENCY amount, uint8_t kind) {
        CCFDadosCupomMovimentoCaixa movement;
        movement.SetVlrAcumulado(amount);
        movement.SetPonteiroECF(shop.Printer());
        movement.SetData(kToday);
        movement.SetTipo(kind);
        ASSERT_EQ(shop.Replica().AcumulaMovimentoCaixa(&movement), S_OK);
    }
    void Open() {
        // The dialog needs its connection before it is initialised. It is opened without a modal
        // loop, so the test goes on and can work the controls.
        dialog.SetConexoes(&shop.Replica());
        dialog.InicializaDlgSemDoModal(shop.Identity().GetEmpresa(), shop.Identity().GetUsuario(),
                                       shop.Identity().GetNumeroSessao(), true);
        screen.Show(dialog);
    }
    CCFGridTotalizadores& Grid() { return screen.Find<CCFGridTotalizadores>("grade"); }
    std::string Total() { return DeQt(screen.Find<QLabel>("total").text()); }

    // Members are built in this order and destroyed in reverse: the date is fixed before the shop
    // exists, and the dialog goes before the replica it points to.
    FakeClock clock{{2026, 12, 31, 9, 0, 0}};
    DemoShop shop;
    Screen screen;
    MessageRecorder messages;
    CCFTotalizadoresDlg dialog;
};

TEST_F(Totalisers, SumTheDaysPaymentsAndMovementsPerRegister) {
    // Paying 30,00 for 24,90 leaves 5,10 of change, which gets a row of its own.
    Sale(shop).Sell(demo::kRice).Choose(demo::kAtOnce).Pay(demo::kCash, 30_cy).Close().Store();  // 24,90
    Move(50_cy, TipoMovimentoCaixa::AberturaDia);
    Move(10_cy, TipoMovimentoCaixa::Sangria);
    Move(5_cy, TipoMovimentoCaixa::Sangria);
    Move(20_cy, TipoMovimentoCaixa::Suprimento);
    Open();
    screen.Shoot("totalizadores");
    auto& tree = screen.Find<CCFTreeCaixas>("caixas");
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_THAT(Tree(*tree.topLevelItem(0)),
                ElementsAre("Todos os Caixas", "  01 - Mercado Exemplo Centro", "    Caixa Nº - 1",
                            "  02 - Mercado Exemplo Lagoa", "    Caixa Nº - 2"));

    const std::vector<std::string> all = Rows(Grid());
    // The two withdrawals of 10 and 5 share one row. The total is 50,00 + 30,00 - 15,00 + 20,00 -
    // 5,10 = 79,90.
    EXPECT_THAT(all, ElementsAre("Abertura do dia 50,00", "Dinheiro 30,00", "Sangria 15,00 -", "Suprimento 20,00",
                                 "Troco 5,10 -"));
    EXPECT_EQ(Total(), "79,90");

    QTreeWidgetItem& root = *tree.topLevelItem(0);
    // Everything was recorded on register 1, so its shop and the register itself show the same
    // rows as the root.
    for (QTreeWidgetItem* item : {root.child(0), root.child(0)->child(0)}) {
        tree.setCurrentItem(item);
        EXPECT_EQ(Rows(Grid()), all);
    }
    for (QTreeWidgetItem* item : {root.child(1), root.child(1)->child(0)}) {
        tree.setCurrentItem(item);
        EXPECT_THAT(Rows(Grid()), IsEmpty());
        // A day without movements totals zero, unlike one that can't be read, which leaves the
        // total blank.
        EXPECT_EQ(Total(), "0,00");
    }

    tree.setCurrentItem(&root);
    auto& date = screen.Find<CCFEditData>("data");
    date.SetData(20261230);
    // Setting the date from code is followed by the signal that a user's edit would end with, and
    // the screen reloads for the day before, which has no movements.
    Q_EMIT date.editingFinished();
    EXPECT_THAT(Rows(Grid()), IsEmpty());
}

TEST_F(Totalisers, ShowTheFirst51CharactersOfAPaymentFormsName) {
    const std::string name(60, 'D');
    sim::erp::Change([&](sim::erp::Json& company) { company["paymentForms"][0]["Descricao"] = name; });
    // The changed name reaches the replica through the import, so this comes before the sale.
    shop.Import();
    // Paid without naming an amount, the sale takes exactly 24,90 and there is no row for change.
    Sale(shop).Sell(demo::kRice).Choose(demo::kAtOnce).Pay(demo::kCash).Close().Store();
    Open();
    EXPECT_THAT(Rows(Grid()), ElementsAre(name.substr(0, 51) + " 24,90"));
    EXPECT_EQ(Total(), "24,90");
}

// A day whose movements can't be read, here from a folder in a file's place, is told with the file; the screen shows no
// totals rather than part of them, and stays.
TEST_F(Totalisers, AFileThatCantBeReadIsToldAndTheScreenStays) {
    // Makes the day's file exist, so that its name can be looked up below.
    Move(50_cy, TipoMovimentoCaixa::AberturaDia);
    const std::vector<std::string> files = platform::ListFiles(shop.ReplicaFolder(), "CFCXMC*");
    ASSERT_EQ(files.size(), 1u);
    const std::string file = shop.ReplicaFolder() + files[0];
    platform::RemoveFile(file);
    // A folder of the same name can't be read as a file, whatever rights the test runs with.
    platform::CreateFolder(file);
    Open();
    ASSERT_FALSE(messages.Boxes().empty());
    EXPECT_THAT(messages.Boxes()[0].texto, testing::HasSubstr(file));
    EXPECT_EQ(messages.Boxes()[0].estilo.icone, IconeCaixa::Aviso);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_THAT(Rows(Grid()), IsEmpty());
    EXPECT_EQ(Total(), "");
}

}  // namespace
