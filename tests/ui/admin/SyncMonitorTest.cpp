// The synchronisation monitor, on the demo shop's terminals.

#include <QAbstractItemModel>
#include <QLabel>
#include <QTreeWidget>

#include "data/files/Catalogo.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/CFDadosInfoSincronizacao.h"
#include "data/records/mestre/FlagCadastro.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/sincronizacao/CFMonitoramentoSincronizacaoDlg.h"

namespace {

// A date as the number yyyymmdd: 20261227 is shown as 27/12/2026.
constexpr uint32_t kLastSummary = 20261227;

// The constructor stores one report for the main branch's terminal and none for the second
// branch's, so the tests have one terminal with data and one without. Run then opens the monitor
// on the same server.
class SyncMonitor : public testing::Test {
protected:
    // The main branch's terminal reports that it took the customers and sent its documents to the central base.
    SyncMonitor() {
        CCFDadosInfoSincronizacao report;
        // Clientes dates the first row of the grid, and BaseCentral the date and time above it.
        // The groups that are not named here keep zeros.
        report.SetFlagsAtualizacao(FlagCadastro::Clientes | FlagCadastro::BaseCentral);
        report.SetDataUltimoMovimento(kLastSummary);
        // The report names its terminal by the printer's serial number, and the stored record
        // points to that printer.
        report.SetNumeroSerial(demo::kPrinter.serial);
        // An ASSERT returns from its function and can't be used in a constructor, so a failure
        // here is noted and the test goes on.
        EXPECT_EQ(shop.Server().AtualizaDataSincronizacao(&report), S_OK);
    }
    int Run(const std::function<void()>& user) {
        CCFMonitoramentoSincronizacaoDlg dialog;
        dialog.InicializaDlgSemDoModal(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, true);
        dialog.SetConexoes(&shop.Server());
        // Set before the dialog opens, because InicializaDlg returns after the user's steps have
        // closed it.
        screen.OnNextModal([&](QWidget&) { user(); });
        return dialog.InicializaDlg();
    }
    QTreeWidget& Tree() { return screen.Find<QTreeWidget>("caixas"); }
    void Pick(QTreeWidgetItem* item) {
        ASSERT_TRUE(item);
        // An item out of view has no place to click, so it is scrolled into the viewport first.
        Tree().scrollToItem(item);
        screen.Click(*Tree().viewport(), Tree().visualItemRect(item).center());
        // Catches a click that landed on another item, which would make the later checks read the
        // wrong terminal.
        ASSERT_EQ(Tree().currentItem(), item);
    }
    std::string Text(std::string_view name) { return DeQt(screen.Find<QLineEdit>(name).text()); }
    std::string Label(std::string_view name) { return DeQt(screen.Find<QLabel>(name).text()); }
    std::string Cell(int row, int column) {
        // Rows count from 1 and columns from 0, so Cell(9, 0) reads the model's index (8, 0).
        return DeQt(screen.Find<CCFGrid>("grade").model()->index(row - 1, column).data().toString());
    }
    int Rows() { return screen.Find<CCFGrid>("grade").model()->rowCount(); }

    Screen screen;
    DemoShop shop;
    MessageRecorder messages;
};

TEST_F(SyncMonitor, ShowsTheBranchesTerminalsAndWhatATerminalLastTook) {
    CCFDadosFilial branch;
    // Read from the server, so the city and state expected below follow the demo data instead of
    // repeating it.
    ASSERT_EQ(shop.Server().LeFilial(shop.Branch(), &branch), S_OK);
    Run([&] {
        QTreeWidgetItem* root = Tree().topLevelItem(0);
        ASSERT_TRUE(root);
        EXPECT_EQ(DeQt(root->text(0)), "Todos os Caixas");
        EXPECT_TRUE(root->isExpanded());
        ASSERT_EQ(root->childCount(), 2);
        QTreeWidgetItem* main = root->child(0);
        EXPECT_EQ(DeQt(main->text(0)), "01 - Mercado Exemplo Centro");
        ASSERT_EQ(main->childCount(), 1);
        EXPECT_EQ(DeQt(main->child(0)->text(0)), "Caixa Nº - 1");
        EXPECT_EQ(Rows(), 0);

        Pick(main->child(0));
        EXPECT_EQ(Text("filial"), "01");
        EXPECT_EQ(Label("filialDescricao"), "Mercado Exemplo Centro");
        EXPECT_EQ(Text("municipio"), branch.GetCidade());
        EXPECT_EQ(Text("uf"), branch.GetEstado());
        EXPECT_EQ(Text("ecf"), demo::kPrinter.code);
        EXPECT_THAT(Label("ecfDescricao"), testing::MatchesRegex(".+ - .+"));
        EXPECT_EQ(Text("caixa"), "1");
        EXPECT_EQ(Text("serial"), demo::kPrinter.serial);
        // The moment of the report is that of the test run, so only its form is checked; the dots
        // stand for any character.
        EXPECT_THAT(Label("dataSincronizacao"), testing::MatchesRegex("../../...."));
        EXPECT_THAT(Label("horaSincronizacao"), testing::MatchesRegex("..:..:.."));
        EXPECT_EQ(Label("dataMapaResumo"), "27/12/2026");
        // The grid has its nine rows whether or not a group was taken: Vendedores, which the
        // report left out, shows zeros for its date and time.
        ASSERT_EQ(Rows(), 9);
        EXPECT_EQ(Cell(1, 0), "Clientes");
        // One report dated both, so the row of the customers and the label must agree.
        EXPECT_EQ(Cell(1, 1), Label("dataSincronizacao"));
        EXPECT_EQ(Cell(2, 0), "Vendedores");
        EXPECT_EQ(Cell(2, 1), "00/00/0000");
        EXPECT_EQ(Cell(2, 2), "00:00:00");
        EXPECT_EQ(Cell(9, 0), "Arquivos de Controle");
        screen.Shoot("MonitoramentoSincronizacao");

        // A branch, and a terminal that never synchronised, show nothing.
        for (QTreeWidgetItem* empty : {root->child(1), root->child(1)->child(0), root}) {
            // Fills the fields again before each empty item, so that every turn proves the
            // clearing and not just an empty start.
            Pick(main->child(0));
            Pick(empty);
            EXPECT_EQ(Text("filial"), "");
            EXPECT_EQ(Text("ecf"), "");
            EXPECT_EQ(Text("serial"), "");
            EXPECT_EQ(Label("dataSincronizacao"), "");
            EXPECT_EQ(Label("dataMapaResumo"), "");
            EXPECT_EQ(Rows(), 0);
        }
        screen.Press(Qt::Key_Escape);
    });
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
}

TEST_F(SyncMonitor, ASynchronisationWithoutItsTimeAndNoDailySummaryShowNoDates) {
    auto record = shop.Tables().Get(Catalogo::Sincronizacao, 1);
    // Makes sure that record 1 is the main terminal's before it is overwritten.
    ASSERT_EQ(record.ulPonteiroECF, shop.Printer());
    // Without this time the date of the synchronisation is hidden too, not only the hour, although
    // the record still has its date.
    record.ulHoraAtualizacaoBaseCentral = 0;
    record.ulDataUltimoMovimento = 0;
    shop.Tables().Put(Catalogo::Sincronizacao, 1, record);
    Run([&] {
        Pick(Tree().topLevelItem(0)->child(0)->child(0));
        EXPECT_EQ(Text("ecf"), demo::kPrinter.code);
        EXPECT_EQ(Label("dataSincronizacao"), "");
        EXPECT_EQ(Label("horaSincronizacao"), "");
        EXPECT_EQ(Label("dataMapaResumo"), "");
        // The terminal has a record, so its rows stay; those without a terminal show none.
        EXPECT_EQ(Rows(), 9);
        screen.Press(Qt::Key_Escape);
    });
}

TEST_F(SyncMonitor, AWiderWindowGivesTheRoomToTheGrid) {
    Run([&] {
        auto& grid = screen.Find<CCFGrid>("grade");
        QWidget& close = screen.Find("cancelar");
        const QSize before = grid.size();
        // From the top of the button to the bottom of the window, measured anew at each call, so
        // it can be compared before and after the resize.
        const auto gapBelow = [&] { return screen.Top().height() - close.mapTo(&screen.Top(), QPoint()).y(); };
        const int gap = gapBelow();
        screen.Top().resize(screen.Top().size() + QSize(200, 150));
        // The layout moves its widgets when the events are handled, so sizes read before this
        // could be the old ones.
        QCoreApplication::processEvents();
        // The grid takes the whole 200 by 150, which leaves nothing for the fields around it, and
        // the button keeps its distance from the bottom.
        EXPECT_EQ(grid.width(), before.width() + 200);
        EXPECT_EQ(grid.height(), before.height() + 150);
        EXPECT_EQ(gapBelow(), gap);
        screen.Press(Qt::Key_Escape);
    });
}

}  // namespace
