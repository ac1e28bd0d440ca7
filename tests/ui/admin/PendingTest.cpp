// What a terminal's local base has not yet sent to the server, on the demo shop's replica.

#include <QAbstractItemModel>

#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "base/settings/Registro.h"
#include "data/access/remote/RegistroHost.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/pendentes/CFSincronizacoesPendentesDlg.h"

namespace {

// Opens the dialog that lists what a terminal's replica still has to send, one grid to a page, and
// checks pages, cells and messages. The fixture's tests store records directly in the replica, run
// the dialog on that same connection and read the grids from inside the callback. Two values with
// no match in the demo data, a user and a movement, show what a page does with a key it can't
// name. The last test stands apart from the fixture: it kills a real host before the dialog opens,
// to see a failed query told.
constexpr uint32_t kUnknownUser = 999;
// A movement of this kind has no description, so its cell is expected to be blank while the amount
// beside it is still shown.
constexpr uint8_t kUnknownMovement = 3;

class Pending : public testing::Test {
protected:
    // Reads the branch, printer and product from the shop, so the shop has to be built by then.
    Pending() : till{.branch = shop.Branch(), .printer = shop.Printer(), .products = {shop.Item(demo::kRice)}} {}

    int Run(const std::function<void()>& user) {
        CCFSincronizacoesPendentesDlg dialog;
        // The replica and not the server, since the records are stored there and nowhere else.
        dialog.SetConexoes(&shop.Replica());
        dialog.InicializaDlgSemDoModal(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, false);
        screen.OnNextModal([&](QWidget&) { user(); });
        return dialog.InicializaDlg();
    }
    // Like Grid, it returns a widget of the open dialog, so the reference is good only inside
    // Run's callback.
    CCFTabCtrl& Tabs() { return screen.Find<CCFTabCtrl>("pastas"); }
    CCFGrid& Grid(std::string_view id) { return screen.Find<CCFGrid>(id); }
    // Rows count from 1 and columns from 0: Cell(id, 1, 2) reads the model at (0, 2). A cell that
    // doesn't exist can read as empty text too, so check the row count before expecting "".
    std::string Cell(std::string_view id, int row, int column) {
        return DeQt(Grid(id).model()->index(row - 1, column).data().toString());
    }
    // The previous operator is unknown and the current one is the demo cashier, so one row shows
    // both a blank name and a filled one. The time is an hhmmss number: 101500 is shown as
    // 10:15:00.
    void StoreOperatorChange() {
        auto change = Make<CCFDadosTrocaOperador>({});
        change.SetDataTroca(till.day);
        change.SetHoraTroca(101500);
        change.SetPonteiroECF(till.printer);
        change.SetPonteiroUsuarioAnterior(kUnknownUser);
        change.SetPonteiroUsuarioAtual(demo::kCashier.key);
        uint64_t key = 0;
        ASSERT_EQ(shop.Replica().GravaTrocaOperador(0, &change, &key), S_OK);
    }

    Screen screen;
    DemoShop shop;
    MessageRecorder messages;
    // Must stay below shop, because members are initialized in the order of their declaration and
    // this one is filled from it.
    Till till;
};

TEST_F(Pending, WithNothingPendingEveryPageIsEmptyAndThePagesComeInOrder) {
    Run([&] {
        QStringList titles;
        for (int i = 0; i < Tabs().count(); ++i)
            titles << Tabs().tabText(i);
        EXPECT_EQ(titles, QStringList({u"Cupons Fiscais"_qs, u"Movimentos Caixa"_qs, u"Cheques Retirados"_qs,
                                       u"Log COO"_qs, u"Troca Operador"_qs, u"Mapa Resumo"_qs}));
        for (std::string_view id :
             {"GridCuponsFiscaisPendentes", "GridMovtCaixaPendentes", "GridChequesRetiradosPendentes",
              "GridLogCOOPendentes", "GridTrocaOperadorPendente", "GridMapaResumoPendentes"})
            EXPECT_EQ(Grid(id).model()->rowCount(), 0) << id;
        // Ctrl+Tab and Ctrl+Shift+Tab turn the pages round, and Escape on a page closes the dialog.
        Tabs().setCurrentIndex(5);
        // The focus is put in the grid, where a user would have it, since keys go first to the
        // focused widget and a table handles Tab itself. From page 5, the last of six, the next
        // one is page 0.
        Grid("GridMapaResumoPendentes").setFocus();
        screen.Press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Tabs().currentIndex(), 0);
        Grid("GridCuponsFiscaisPendentes").setFocus();
        // Qt reports Tab with Shift as Key_Backtab, so Key_Tab with the Shift modifier would not
        // be the same key press.
        screen.Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Tabs().currentIndex(), 5);
        screen.Press(Qt::Key_Escape);
    });
    // Nothing pending is a normal state and is not announced.
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
}

TEST_F(Pending, ShowsWhatTheReplicaHasNotSent) {
    CCFDadosCupom coupon = CashCoupon(till, 12);
    // Large enough to need both separators: 1234.5 is shown as "1.234,50".
    coupon.SetVlrTotalAPagar(1234.5_cy);
    ASSERT_EQ(shop.Replica().GravaCupomFiscal(&coupon), S_OK);
    // The values go in by position: the amount, the printer, the day and the kind of movement.
    const auto movement = Make<CCFDadosCupomMovimentoCaixa>({50_cy, till.printer, till.day, kUnknownMovement});
    ASSERT_EQ(shop.Replica().AcumulaMovimentoCaixa(&movement), S_OK);
    StoreOperatorChange();
    auto log = Make<CCFDadosControleEmissorECF>({.ulPonteiroECF = till.printer,
                                                 .ulNumeroCOO = 77,
                                                 .ulDataMovimentacao = till.day,
                                                 .ulDataRegistro = till.day,
                                                 .ulHoraRegistro = 235959,
                                                 .usTipoOperacao = TipoOperacao::RelatorioParametros});
    log.SetNumeroSerial(demo::kPrinter.serial);
    ASSERT_EQ(shop.Replica().GravaControleECF(demo::kPrinter.serial, &log), S_OK);
    Run([&] {
        // With no row, the cells below would have nothing to read, so the count comes first on
        // each page.
        ASSERT_EQ(Grid("GridCuponsFiscaisPendentes").model()->rowCount(), 1);
        // The expected date is formatted from the coupon itself, so the test doesn't repeat the
        // till's day.
        EXPECT_EQ(Cell("GridCuponsFiscaisPendentes", 1, 0), CCFDataEx(coupon.GetDataEmissao()).GetData("/"));
        EXPECT_EQ(Cell("GridCuponsFiscaisPendentes", 1, 2), "12");
        EXPECT_EQ(Cell("GridCuponsFiscaisPendentes", 1, 3), std::to_string(coupon.GetNumeroCCF()));
        EXPECT_EQ(Cell("GridCuponsFiscaisPendentes", 1, 4), "1.234,50");
        screen.Shoot("SincronizacoesPendentes");

        Tabs().setCurrentIndex(1);
        ASSERT_EQ(Grid("GridMovtCaixaPendentes").model()->rowCount(), 1);
        EXPECT_EQ(Cell("GridMovtCaixaPendentes", 1, 1), "");
        EXPECT_EQ(Cell("GridMovtCaixaPendentes", 1, 2), "50,00");

        // The longest kind of operation is read whole.
        Tabs().setCurrentIndex(3);
        CCFGrid& logGrid = Grid("GridLogCOOPendentes");
        ASSERT_EQ(logGrid.model()->rowCount(), 1);
        const std::string kind = Cell("GridLogCOOPendentes", 1, 2);
        EXPECT_EQ(kind, "Rel.Gerencial: Parâmetros Configuração");
        EXPECT_EQ(Cell("GridLogCOOPendentes", 1, 3), "77");
        // The column has to be wider than the text and not just equal to it, since a cell also
        // needs room for its margins.
        EXPECT_GT(logGrid.columnWidth(2), logGrid.fontMetrics().horizontalAdvance(ParaQt(kind)));

        Tabs().setCurrentIndex(4);
        ASSERT_EQ(Grid("GridTrocaOperadorPendente").model()->rowCount(), 1);
        EXPECT_EQ(Cell("GridTrocaOperadorPendente", 1, 1), "10:15:00");
        EXPECT_EQ(Cell("GridTrocaOperadorPendente", 1, 2), "");
        // Only checks that the known operator has a name; the blank beside it belongs to the
        // unknown one.
        EXPECT_NE(Cell("GridTrocaOperadorPendente", 1, 3), "");
        screen.Shoot("SincronizacoesPendentesTroca");
        screen.Press(Qt::Key_Escape);
    });
}

TEST(PendingOnADeadHost, AFailedQueryIsToldOnceInsteadOfLookingLikeNothingPending) {
    Screen screen;
    // The server has to live in a process of its own, so that it can be killed while the test goes
    // on.
    DemoShop shop(Host::Real);
    MessageRecorder messages;
    // The services that the dialog asks lived in the host, which is gone and can't be started again.
    CCFArray<CCFDadosTrocaOperador> changes;
    CCFArray<CCFDadosCupom> coupons;
    // These calls must succeed while the host is alive: they connect to the services, so the
    // dialog later meets connections that have died.
    ASSERT_EQ(shop.Server().BuscaTrocaOperador({}, &changes), S_OK);
    ASSERT_EQ(shop.Server().BuscaCupomFiscal(_REG_CF_FILTRO_CUPOMPS{}, &coupons, 0), S_OK);
    shop.RealHost().Kill();
    // Without its registration the host can't be started again, so the dialog's queries can't
    // quietly succeed on a new one. It must come after the calls above, which need the host.
    RemoveRegistroHost(EscopoRegistro::Maquina);
    CCFSincronizacoesPendentesDlg dialog;
    dialog.SetConexoes(&shop.Server());
    dialog.InicializaDlgSemDoModal(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, false);
    // The dialog still opens after the failure, and Escape is enough to close it.
    screen.OnNextModal([&](QWidget&) { screen.Press(Qt::Key_Escape); });
    dialog.InicializaDlg();
    // There are several pages to fill but only one message, so the user isn't told the same
    // failure page after page. The lines below read index 0 and need it to exist.
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].estilo, kCaixaAviso);
    // Its cause, which the bare code would have told as another message's text: the host that can't be started again,
    // or, where the query went out before this process had seen the dead host's connection close, the host that did
    // not answer it, since a request that may have been done is not sent again.
    EXPECT_THAT(messages.Texts()[0],
                testing::AnyOf(testing::HasSubstr("não está registrado no arquivo de configurações da máquina " +
                                                  GetPathArquivoRegistro()),
                               testing::StartsWith("O servidor de dados não responde (erro 0x800706BA).")));
}

}  // namespace
