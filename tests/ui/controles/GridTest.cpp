/*
 * Checks the grids and their cell painters by driving them as a user would: most tests load
 * records into a grid in a dialog, show it, send keys or a mouse press, and read back the
 * selection, texts, widths or focus. A grid is handed the address of a list and takes its rows
 * from it when OnCarregarArray is called, so a changed list needs another call. Selected rows
 * count from 1, with -1 for none, while cell texts and model indexes count from 0. The cell
 * painters are also called directly, with a rectangle or an image in place of a screen.
 */
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>

#include "base/settings/Registro.h"
#include "tests/support/FakeClock.h"
#include "tests/ui/controles/Form.h"
#include "ui/framework/grades/CFCelulas.h"
#include "ui/framework/grades/CFGridsCadastro.h"

namespace {

// A customers' grid of a dialog, over a list that the test fills, with a box after it.
class Grid : public testing::Test {
protected:
    // The strings given to Controle are what Screen::Focus reports, so the focus checks depend on
    // them. Both members are built before the constructor's body runs, so Monta receives finished
    // controls.
    struct Dialog : CCFDialog {
        Dialog() { Monta(Coluna({Controle(grid, "grade"), Controle(next, "next"), BotoesOkCancelar()})); }
        CCFGridCliente grid;
        CCFEdit next;
    };

    // Adds the named codes first, in the order given, then the numbered customers, which have a
    // code and no name. Fill({}, 100) gives Z1001 to Z1100; counting from 1000 keeps these codes
    // equally long, so their order as text is also their order as numbers.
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
    // The list must be set before the load, and the load must come before row 1 can be selected.
    // Passing false to SelecionaLinha selects without telling the owner; the count of notices in
    // the test of several rows relies on that.
    void Open(Dialog& dialog) {
        dialog.grid.SetListaRegistros(&list);
        dialog.grid.OnCarregarArray();
        screen.Show(dialog);
        dialog.grid.setFocus();
        dialog.grid.SelecionaLinha(1, false);
    }

    // Lets a pause in typing pass at once, by Advance, instead of by waiting.
    FakeClock clock;
    Screen screen;
    // Belongs to the fixture, so it outlives each dialog that is local to a test's body and points
    // to it.
    CCFArray<CCFDadosCliente> list;
};

TEST_F(Grid, TypingFindsTheFirstColumnWhateverItsCaseAndAccents) {
    Fill({"ABACATE", "Abacaxi", "BANANA", "Bergamota", "Cebola", "Ção"});
    Dialog dialog;
    Open(dialog);
    // A new search begins below the selected row, and goes round.
    screen.Press(Qt::Key_End);
    // End left row 6 selected, so the search has to go round to reach ABACATE in row 1.
    screen.Type("aba");
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 1);
    // No time has passed, so these letters extend the search to "abacax", which ABACATE no longer
    // matches and Abacaxi does.
    screen.Type("cax");
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 2);
    // After a pause the search begins again; the same letter again goes on to the next that begins with it.
    clock.Advance(std::chrono::seconds(2));
    screen.Type("b");
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 3);
    // No name begins with "bb", so the repeated letter steps from BANANA to Bergamota instead of
    // extending the search.
    screen.Type("b");
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 4);
    clock.Advance(std::chrono::seconds(2));
    // Cebola in row 5 shares just the first letter, so reaching row 6 shows that "CAO" matches
    // "Ção".
    screen.Type("CAO");
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 6);
    // Nothing begins with "caoz" or with "z", and a search that finds nothing leaves the selection
    // where it was.
    screen.Type("z");
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 6);
}

TEST_F(Grid, ACpfOrACnpjShowsAsPeopleWriteIt) {
    // Eleven digits are punctuated as a CPF and fourteen as a CNPJ. Other text comes back as
    // stored, be it empty, a word, ten digits or a number that already has its punctuation.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"12345678909", "123.456.789-09"},
        {"11222333000181", "11.222.333/0001-81"},
        {"", ""},
        {"ISENTO", "ISENTO"},
        {"1234567890", "1234567890"},                  // neither
        {"11.222.333/0001-81", "11.222.333/0001-81"},  // already so
    };
    // The customers are added in the order of the cases, so row n of the grid shows case n.
    for (const auto& [stored, shown] : cases) {
        CCFDadosCliente customer;
        customer.SetCnpjCpf(stored);
        list.Add(customer);
    }
    Dialog dialog;
    Open(dialog);
    for (int32_t row = 0; row < static_cast<int32_t>(std::size(cases)); ++row)
        EXPECT_EQ(dialog.grid.GetTextoCelula(row, 2), cases[row].second) << cases[row].first;
    // A CNPJ so written still fits its column.
    EXPECT_GT(dialog.grid.columnWidth(2), dialog.grid.fontMetrics().horizontalAdvance(u"11.222.333/0001-81"_qs));
}

TEST(PrinterGrid, ShowsAMakerAModelAndASerialNumberWhole) {
    Screen screen;
    struct Dialog : CCFDialog {
        Dialog() { Monta(Coluna({Controle(grid, "grade"), BotoesOkCancelar()})); }
        CCFGridECF grid;
    } dialog;
    CCFArray<CCFDadosEmissorECF> printers;
    CCFDadosEmissorECF printer;
    printer.SetMarca("BEMATECH");
    printer.SetModelo("MP-4000 TH FI");
    printer.SetNumeroSerial("BE101610100000012345");
    printers.Add(printer);
    dialog.grid.SetListaRegistros(&printers);
    dialog.grid.OnCarregarArray();
    screen.Show(dialog);
    // Each width is compared with the text that the grid itself returns for the cell, in the
    // grid's own font, and must exceed it by at least a pixel.
    for (int column = 1; column <= 3; ++column) {
        const QString text = ParaQt(dialog.grid.GetTextoCelula(0, column));
        EXPECT_GT(dialog.grid.columnWidth(column), dialog.grid.fontMetrics().horizontalAdvance(text)) << column;
    }
}

TEST_F(Grid, ThePageKeysMoveTheSelectionAndEnterLeavesTheGrid) {
    Fill({}, 100);
    Dialog dialog;
    Open(dialog);
    screen.Press(Qt::Key_PageDown);
    const int32_t page = dialog.grid.GetLinhaSelecionada();
    // How many rows make a page depends on the font and the height of the grid, so the pages are
    // compared with each other and not with fixed numbers.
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
    // Enter moves on to the next control here, and does not press the dialog's OK.
    screen.Press(Qt::Key_Return);
    EXPECT_EQ(screen.Focus(), "next");
    // Pressed in the box, PageUp goes back to the previous control, where in the grid it moves the
    // selection.
    screen.Press(Qt::Key_PageUp);
    EXPECT_EQ(screen.Focus(), "grade");
}

TEST_F(Grid, TheUsersColumnsAreKeptAndAnImpossibleLayoutGivesTheDefault) {
    Fill({"A1"});
    {
        // The block ends this dialog before the next one opens, so what the second shows must come
        // from the stored layout.
        Dialog dialog;
        Open(dialog);
        // Moves the second column to the front, so Nome precedes Código. Widths go by logical
        // column, which a move does not change: column 3 is the same column before and after.
        dialog.grid.horizontalHeader()->moveSection(1, 0);
        dialog.grid.setColumnWidth(3, 210);
        // A width below the column's own minimum is refused.
        const int before = dialog.grid.columnWidth(4);
        dialog.grid.setColumnWidth(4, dialog.grid.GetInformacaoColuna(4).larguraMinima - 1);
        EXPECT_EQ(dialog.grid.columnWidth(4), before);
    }
    {
        Dialog dialog;
        Open(dialog);
        EXPECT_EQ(dialog.grid.GetPosNaGrid("Nome"), 0);
        EXPECT_EQ(dialog.grid.GetPosNaGrid("Código"), 1);
        EXPECT_EQ(dialog.grid.columnWidth(3), 210);
    }
    // One impossible entry discards the whole stored layout, not just its own column: the order
    // returns to Código, Nome, and column 3 goes from 210 back to 160.
    GravaPerfil("GridCliente", "Coluna 2", "7, 100");
    Dialog dialog;
    Open(dialog);
    EXPECT_EQ(dialog.grid.GetPosNaGrid("Código"), 0);
    EXPECT_EQ(dialog.grid.GetPosNaGrid("Nome"), 1);
    EXPECT_EQ(dialog.grid.columnWidth(3), 160);
}

// A dialog whose grid may hold several selected rows, and which records what it is told and the keys that reach it.
struct SeveralRows : CCFDialog {
    SeveralRows() {
        grid.SetTipoSelecao(CCFSelecaoGrid::VariasLinhas);
        Monta(Coluna({Controle(grid, "grade"), BotoesOkCancelar()}));
    }
    // The span does not own the rows it refers to, so they are copied to be compared after the
    // call has returned.
    void OnLinhaSelecionadaGrid(uint32_t, bool selected, std::span<const uint32_t> rows) override {
        told.push_back({selected, {rows.begin(), rows.end()}});
    }
    // Notes the key and then lets the base class treat it, so recording does not change what the
    // dialog does.
    bool PreTrataTecla(const MensagemTecla& key) override {
        reached.push_back(key.tecla);
        return CCFDialog::PreTrataTecla(key);
    }
    CCFGridCliente grid;
    // One entry for each notice: whether the row was selected, and the full set of rows selected
    // at that moment.
    std::vector<std::pair<bool, std::vector<uint32_t>>> told;
    std::vector<uint32_t> reached;
};

TEST_F(Grid, SeveralRowsGrowWithShiftOrCtrlAndTheOwnerIsToldOfEach) {
    Fill({}, 100);
    SeveralRows dialog;
    dialog.grid.SetListaRegistros(&list);
    dialog.grid.OnCarregarArray();
    screen.Show(dialog);
    dialog.grid.setFocus();
    dialog.grid.SelecionaLinha(2, false);
    screen.Press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(dialog.grid.GetLinhasSelecionadas(), (std::vector<uint32_t>{2, 3}));
    ASSERT_EQ(dialog.told.size(), 1u);
    EXPECT_EQ(dialog.told.back(), (std::pair<bool, std::vector<uint32_t>>{true, {2, 3}}));
    // Without Shift the block 2 to 3 is dropped, and the selection moves on from its last row, 3,
    // to row 4 alone.
    screen.Press(Qt::Key_Down);
    EXPECT_EQ(dialog.grid.GetLinhasSelecionadas(), (std::vector<uint32_t>{4}));
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 4);

    // A page with Shift keeps the rows passed over and moves on, so that the next page grows the block further (a
    // block that stayed where it began would ask the user to start again for every page).
    screen.Press(Qt::Key_PageDown, Qt::ShiftModifier);
    const int32_t page = dialog.grid.GetLinhaSelecionada();
    ASSERT_GT(page, 5);
    // The block runs from row 4 to the new row, both included: if the page ended at row 14, that
    // would be 14 - 4 + 1 = 11 rows.
    EXPECT_EQ(dialog.grid.GetLinhasSelecionadas().size(), size_t(page - 4 + 1));
    EXPECT_TRUE(dialog.told.back().first);

    // The middle button picks one row out without a word to the owner.
    const size_t told = dialog.told.size();
    // Model row 0 is the grid's row 1. The rectangle is in the viewport's coordinates, so the
    // event goes to the viewport and not to the grid.
    const QRect row = dialog.grid.visualRect(dialog.grid.model()->index(0, 1));
    QMouseEvent press(QEvent::MouseButtonPress, row.center(), dialog.grid.viewport()->mapToGlobal(row.center()),
                      Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.grid.viewport(), &press);
    EXPECT_EQ(dialog.grid.GetLinhasSelecionadas(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 1);
    EXPECT_EQ(dialog.told.size(), told);

    // Delete is the grid's, and never reaches the dialog.
    screen.Press(Qt::Key_Delete);
    EXPECT_THAT(dialog.reached, testing::Not(testing::Contains(Tecla::Delete)));
    EXPECT_EQ(dialog.grid.GetLinhasSelecionadas(), (std::vector<uint32_t>{1}));
}

// The grid's own default for a row chosen: a grid of one row shows no highlight, and still reports that row.
TEST_F(Grid, AGridOfOneRowShowsNoHighlightButReportsItsRow) {
    struct Bare : CCFGrid {
        std::string GetTextoCelula(int32_t, int) override { return "x"; }
    } grid;
    grid.SetColunas({{"Texto", 80}});
    grid.OnInitialUpdate();
    grid.SetQuantidadeLinhas(1);
    screen.Show(grid);
    // Asks for the owner to be told, as a user's choice would. The row must be reported although
    // Qt's selection model holds nothing, so the model alone cannot answer for the selected rows.
    grid.SelecionaLinha(1, true);
    EXPECT_FALSE(grid.selectionModel()->hasSelection());
    EXPECT_EQ(grid.GetLinhasSelecionadas(), (std::vector<uint32_t>{1}));
    // With a second row there is something to tell apart, and the highlight returns.
    grid.SetQuantidadeLinhas(2);
    grid.SelecionaLinha(2, true);
    EXPECT_TRUE(grid.selectionModel()->hasSelection());
    EXPECT_EQ(grid.GetLinhaSelecionada(), 2);
}

// A value is measured with the decimals that its column reserves, so a column too narrow for them shows '#' and tells
// the value in its tip.
TEST_F(Grid, AValueThatShowsAsHashesTellsItselfInItsTip) {
    struct Values : CCFGrid {
        std::string GetTextoCelula(int32_t, int) override { return "12"; }
    } grid;
    grid.SetColunas({{"Valor", 200, AlinhamentoColuna::Direita, TipoColuna::Valor}});
    grid.OnInitialUpdate();
    grid.SetQuantidadeLinhas(1);
    screen.Show(grid);
    const QModelIndex cell = grid.model()->index(0, 0);
    const QFontMetrics font = grid.fontMetrics();
    const int reserved = font.horizontalAdvance(u"12,D888"_qs);
    const auto& delegate = dynamic_cast<CCFCelulaValor&>(*grid.itemDelegateForIndex(cell));
    // The cell must be wider than the reserved width: one pixel more shows the value, and an exact
    // fit already gives hashes.
    EXPECT_EQ(delegate.Dispoe(u"12"_qs, font, QRect(0, 0, reserved + 1, 10), Qt::AlignRight).texto, u"12"_qs);
    EXPECT_TRUE(delegate.Dispoe(u"12"_qs, font, QRect(0, 0, reserved, 10), Qt::AlignRight).texto.startsWith(u'#'));

    // Wide enough for "12" alone, not for its decimals.
    grid.setColumnWidth(0, font.horizontalAdvance(u"12"_qs) + 12);
    // The tip is marked-up text, so the value is looked for between the end of one tag and the
    // start of the next.
    EXPECT_THAT(DeQt(cell.data(Qt::ToolTipRole).toString()), testing::HasSubstr(">12<"));
    grid.setColumnWidth(0, reserved + 20);
    EXPECT_FALSE(cell.data(Qt::ToolTipRole).isValid());
}

// Further decimals are cut, not rounded; without decimals a lone comma still shows.
TEST_F(Grid, AValueShowsTheDecimalsOfItsColumn) {
    const QFontMetrics font(QApplication::font());
    // With two decimals "3,14159" is cut to "3,14", while "1.234,5" is not padded with a zero.
    // With none, "12,5" loses its comma along with the 5, but "12," keeps it.
    const struct {
        int decimals;
        const char* value;
        const char* shown;
    } cases[] = {
        {2, "3,14159", "3,14"}, {2, "1.234,5", "1.234,5"}, {4, "12", "12"}, {0, "12,", "12,"}, {0, "12,5", "12"}};
    for (const auto& c : cases) {
        const CCFCelulaValor cell(nullptr, c.decimals);
        // The rectangle is far wider than any of the values, so hashes cannot replace the text and
        // the decimals alone decide the result.
        EXPECT_EQ(DeQt(cell.Dispoe(ParaQt(c.value), font, QRect(0, 0, 500, 10), Qt::AlignRight).texto), c.shown)
            << c.value;
    }
}

// The image is drawn from the cell's corner, one pixel in and three down, whatever the cell's size.
TEST_F(Grid, AnImageCellDrawsTheImageOfItsValueAtItsCorner) {
    QImage strip(8, 4, QImage::Format_RGB32);
    strip.fill(Qt::red);
    // The temporary painter ends with this statement, so the strip is finished before the delegate
    // receives it. Its left half stays red, for value 0, and its right half is blue, for value 1.
    QPainter(&strip).fillRect(4, 0, 4, 4, Qt::blue);
    QStandardItemModel model(1, 1);
    CCFBitmapCell delegate(nullptr, strip, 2);
    QStyleOptionViewItem option;
    option.rect = QRect(10, 20, 40, 24);
    option.palette.setColor(QPalette::Base, Qt::white);
    for (const auto& [value, colour] : {std::pair{"1", QColor(Qt::blue)}, {"0", QColor(Qt::red)}, {"-1", QColor()}}) {
        model.setData(model.index(0, 0), QString::fromLatin1(value));
        QImage cell(60, 50, QImage::Format_RGB32);
        // Green is neither the background nor an image colour, so a white pixel shows that the
        // delegate painted there.
        cell.fill(Qt::green);
        QPainter painter(&cell);
        delegate.paint(&painter, option, model.index(0, 0));
        painter.end();
        // With the cell's corner at (10, 20), the 4 by 4 image covers (11, 23) to (14, 26). The
        // corner itself and (15, 27) lie just outside and stay white; for "-1" no image is drawn,
        // and the four points are all white.
        EXPECT_EQ(cell.pixelColor(10, 20), QColor(Qt::white)) << value;
        EXPECT_EQ(cell.pixelColor(11, 23), colour.isValid() ? colour : QColor(Qt::white)) << value;
        EXPECT_EQ(cell.pixelColor(14, 26), colour.isValid() ? colour : QColor(Qt::white)) << value;
        EXPECT_EQ(cell.pixelColor(15, 27), QColor(Qt::white)) << value;
    }
}

TEST_F(Grid, TheMessageGridShowsItsLastMessageAsTheCurrentRow) {
    struct Dialog : CCFDialog {
        Dialog() { Monta(Coluna({Controle(grid, "grade"), BotoesOkCancelar()})); }
        CCFGridTipoMensagem grid;
    } dialog;
    CCFArray<CCFDadosTipoMensagem> messages;
    CCFArray<int> rows;
    for (int i = 0; i < 40; ++i) {
        CCFDadosTipoMensagem message;
        message.SetTipoMensagem(static_cast<uint8_t>(i % 4));
        message.SetMensagem("Mensagem " + std::to_string(i + 1));
        messages.Add(message);
        // The grid has one row for each position in this list, and the position says which message
        // the row shows. Here row i shows message i.
        rows.Add(i);
    }
    dialog.grid.SetListaTipoMensagem(&messages);
    dialog.grid.SetListaPosicaoMensagem(&rows);
    screen.Show(dialog);
    dialog.grid.OnCarregarArray();
    // Lets Qt handle the events still queued by the load before the picture is taken and the rows
    // are read.
    QApplication::processEvents();
    screen.Shoot("mensagens");
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 40);
    EXPECT_EQ(dialog.grid.currentIndex().row(), 39);
    const QModelIndex last = dialog.grid.model()->index(39, 1);
    // The lowest pixel of the viewport must belong to the last row, which proves that the grid has
    // scrolled to its end.
    EXPECT_EQ(dialog.grid.rowAt(dialog.grid.viewport()->height() - 1), 39);
    EXPECT_EQ(DeQt(last.data().toString()), "Mensagem 40");
    dialog.grid.setFocus();
    // Moving up from row 40 to 39 shows that the keys start from the row selected by the load.
    screen.Press(Qt::Key_Up);
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), 39);

    // No position, no row, however many messages there are.
    rows.RemoveAll();
    dialog.grid.OnCarregarArray();
    EXPECT_EQ(dialog.grid.model()->rowCount(), 0);
    EXPECT_EQ(dialog.grid.GetLinhaSelecionada(), -1);
}

}  // namespace
