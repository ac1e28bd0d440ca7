// The grid that edits the fields of an export layout, section by section.

#include <QHeaderView>

#include "rules/configuracao/CFTrataDadosExportacao.h"
#include "tests/support/data/Documents.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/exportacao/CFGridCamposExportacao.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Each size is the id plus 100, so a drawn size tells which field it came from: id 2 shows 102.
CCFArray<CCFDadosExportacaoCampo> Fields(std::initializer_list<uint32_t> ids) {
    CCFArray<CCFDadosExportacaoCampo> fields;
    for (uint32_t id : ids)
        fields.Add(Make<CCFDadosExportacaoCampo>({.ulCampo = id, .usTamanho = static_cast<uint16_t>(id + 100)}));
    return fields;
}

// Puts a grid on screen with its rules set and its sections built, but with no fields yet. Load
// fills it, Ids reads the data back and Rows reads what is drawn.
template <class Grid>
class Shown {
public:
    explicit Shown(bool showSize = true) {
        // The rules and the column choice are given before OnInitialUpdate, so the first layout is
        // already made with them.
        grid.SetTrataDados(&rules);
        grid.SetMostrarColunaTamanho(showSize);
        grid.resize(340, 200);  // room for both columns at their initial widths
        screen.Show(grid);
        grid.OnInitialUpdate();
    }

    // The array is a local that ends with this call, so what Ids and Rows read later has to come
    // from the grid itself.
    void Load(std::initializer_list<uint32_t> ids) {
        const auto fields = Fields(ids);
        grid.SetDados(&fields);
        grid.OnCarregarArray();
    }
    // Section headers are not part of this result: a new coupon grid has three rows and yields no
    // ids.
    std::vector<uint32_t> Ids() const {
        CCFArray<CCFDadosExportacaoCampo> fields;
        grid.GetDados(&fields);
        std::vector<uint32_t> ids;
        for (int i = 0; i < fields.GetSize(); ++i)
            ids.push_back(fields.GetAt(i).GetCampo());
        return ids;
    }
    // Each row as its two cells, as the grid draws them.
    std::vector<std::string> Rows() {
        // A header has an empty second cell, so its text ends in the bar, as in "Item|".
        std::vector<std::string> rows;
        for (int r = 0; r < grid.model()->rowCount(); ++r)
            rows.push_back(DeQt(grid.model()->index(r, 0).data().toString()) + "|" +
                           DeQt(grid.model()->index(r, 1).data().toString()));
        return rows;
    }

    // Members are destroyed in reverse order, so the grid goes before the rules whose address it
    // was given and before the screen that shows it.
    Screen screen;
    CCFTrataDadosExportacao rules;
    Grid grid;
};

// The expected names come from the rules class itself, so the tests check that the grid shows that
// name and do not depend on its wording.
std::string CouponName(uint32_t id) {
    return CCFTrataDadosExportacao::GetNomeCampo(static_cast<CampoExportacaoCupom::CamposCupom>(id));
}

TEST(ExportLayoutGrid, SectionsHoldTheirFieldsInOrderAndAFieldOfNoSectionStopsTheLoad) {
    Shown<CCFGridCamposExportacaoCupom> shown;
    EXPECT_THAT(shown.Rows(), ElementsAre("Cupom|", "Item|", "Pagamento|"));
    // The total counts header rows too, hence 3 while there is no field.
    EXPECT_EQ(shown.grid.GetQtdTotal(), 3);
    EXPECT_THAT(shown.Ids(), testing::IsEmpty());

    // The ids arrive mixed on purpose: 2 and 5 gather under Cupom, 40 goes under Item and 65 under
    // Pagamento.
    shown.Load({40, 2, 65, 5});
    EXPECT_THAT(shown.Ids(), ElementsAre(2, 5, 40, 65));
    EXPECT_THAT(shown.Rows(), ElementsAre("Cupom|", CouponName(2) + "|102", CouponName(5) + "|105", "Item|",
                                          CouponName(40) + "|140", "Pagamento|", CouponName(65) + "|165"));
    shown.screen.Shoot("GridCamposExportacaoCupom");

    // Field 68 belongs to no section. The load throws on reaching it, so 2 is already in place, 5
    // is never added, and the fields of the earlier load are gone.
    EXPECT_THROW(shown.Load({2, 68, 5}), std::invalid_argument);
    EXPECT_THAT(shown.Ids(), ElementsAre(2));
    // Adding the same field singly does not throw while sections exist; it is just left out.
    shown.grid.AdicionaCampo(Fields({68}).GetAt(0));
    EXPECT_THAT(shown.Ids(), ElementsAre(2));
    // 31 is added first but read last, because 3 joins 2 in the first section and 31 goes into a
    // later one.
    shown.grid.AdicionaCampo(Fields({31}).GetAt(0));
    shown.grid.AdicionaCampo(Fields({3}).GetAt(0));
    EXPECT_THAT(shown.Ids(), ElementsAre(2, 3, 31));
}

// A position of no row is passed over; a header row, or an edit with no sections, is refused as a wrong argument.
TEST(ExportLayoutGrid, EditsByPositionTouchOnlyFieldRowsAndAFieldKeepsItsPlace) {
    Shown<CCFGridCamposExportacaoCupom> shown;
    shown.Load({1, 2, 40});  // positions: 0 Cupom, 1, 2, 3 Item, 4, 5 Pagamento
    CCFDadosExportacaoCampo field;
    // -1 and 6 lie just outside the six rows, while 0, 3 and 5 are the headers.
    for (int32_t position : {-1, 0, 3, 5, 6}) {
        EXPECT_FALSE(shown.grid.GetCampo(position, &field)) << position;
        EXPECT_FALSE(shown.grid.RemoveCampo(position, &field)) << position;
        EXPECT_FALSE(shown.grid.PodeSubir(position)) << position;
        EXPECT_FALSE(shown.grid.PodeDescer(position)) << position;
    }
    EXPECT_THAT(shown.Ids(), ElementsAre(1, 2, 40));
    // The limits are those of the section, not of the grid: position 2 cannot go down although
    // rows follow it.
    EXPECT_FALSE(shown.grid.PodeSubir(1));
    EXPECT_TRUE(shown.grid.PodeDescer(1));
    EXPECT_TRUE(shown.grid.PodeSubir(2));
    EXPECT_FALSE(shown.grid.PodeDescer(2));
    EXPECT_FALSE(shown.grid.PodeSubir(4) || shown.grid.PodeDescer(4)) << "alone in its section";

    // The filler gets a value other than zero so that the byte comparison below fails if a copy
    // leaves it out.
    auto changed = Make<CCFDadosExportacaoCampo>({.ulCampo = 50, .usTamanho = 7, .usDecimais = 2, .cFiller = {9}});
    EXPECT_THROW(shown.grid.ModificaCampo(0, &changed), std::invalid_argument);
    EXPECT_THROW(shown.grid.ModificaCampo(3, &changed), std::invalid_argument);
    shown.grid.ModificaCampo(6, &changed);
    shown.grid.ModificaCampo(-1, &changed);
    EXPECT_THAT(shown.Ids(), ElementsAre(1, 2, 40));
    shown.grid.ModificaCampo(1, &changed);
    ASSERT_TRUE(shown.grid.GetCampo(1, &field));
    EXPECT_EQ(memcmp(&field.GetDados(), &changed.GetDados(), sizeof(field.GetDados())), 0) << "every member travels";
    EXPECT_THAT(shown.Ids(), ElementsAre(50, 2, 40)) << "an item field stays in the coupon section";

    // The removed record is handed back through the pointer. Its section stays, now with no field
    // under its header.
    ASSERT_TRUE(shown.grid.RemoveCampo(4, &field));
    EXPECT_EQ(field.GetCampo(), 40u);
    EXPECT_THAT(shown.Rows(),
                ElementsAre("Cupom|", CouponName(50) + "|7", CouponName(2) + "|102", "Item|", "Pagamento|"));
    shown.grid.RemoveTodosCampos();
    EXPECT_THAT(shown.Ids(), testing::IsEmpty());

    // Limpar takes the headers as well, so the count is 0 and not 3, and adding or loading a field
    // then throws.
    shown.grid.Limpar();
    EXPECT_EQ(shown.grid.GetQtdTotal(), 0);
    EXPECT_THROW(shown.grid.AdicionaCampo(Fields({1}).GetAt(0)), std::invalid_argument) << "no section takes it";
    const auto fields = Fields({1});
    EXPECT_THROW(shown.grid.SetDados(&fields), std::invalid_argument);
    // With no rows left, position 0 is a position of no row, so the call is ignored, whereas it
    // threw while a header stood there.
    shown.grid.ModificaCampo(0, &changed);
    EXPECT_THAT(shown.Ids(), testing::IsEmpty());
}

TEST(ExportLayoutGrid, AMoveStaysInsideTheSectionAndTheSelectionFollowsTheField) {
    using B = CCFGridCamposExportacaoBase;
    // The order lists the first section only. UltimoSessao takes field 1 from row 2 to row 4,
    // turning 1, 2, 3 into 2, 3, 1. Moves beyond either end change nothing, the header in row 1
    // does not move, and operation 99 takes row 3 up one place.
    const struct {
        uint32_t selectedRow;  // grid rows count from 1: row 2 is A
        int operation;
        std::vector<uint32_t> order;
        uint32_t rowAfter;
    } cases[] = {
        {2, B::Subir, {1, 2, 3}, 2},  {2, B::UltimoSessao, {2, 3, 1}, 4},
        {4, B::Descer, {1, 2, 3}, 4}, {4, B::PrimeiroSessao, {3, 1, 2}, 2},
        {3, 99, {2, 1, 3}, 2},        {2, B::Descer, {2, 1, 3}, 3},
        {1, B::Descer, {1, 2, 3}, 1},
    };
    for (const auto& c : cases) {
        Shown<CCFGridCamposExportacaoCupom> shown;
        // Field 40 stands in the next section, so a move that crossed the boundary would change
        // the end of the list.
        shown.Load({1, 2, 3, 40});
        shown.grid.SelecionaLinha(c.selectedRow, false);
        shown.grid.MoverLinhaSelecionada(c.operation);
        std::vector<uint32_t> expected = c.order;
        expected.push_back(40);
        EXPECT_THAT(shown.Ids(), ElementsAreArray(expected)) << c.selectedRow << " " << c.operation;
        EXPECT_EQ(shown.grid.GetLinhaSelecionada(), static_cast<int32_t>(c.rowAfter))
            << c.selectedRow << " " << c.operation;
    }
}

TEST(ExportLayoutGrid, TheSizeColumnHiddenBeforeTheWindowGivesTheNameItsRoom) {
    // The name column's width with the size hidden depends on the grid: 270 for the coupon, 170
    // for the product.
    Shown<CCFGridCamposExportacaoCupom> coupon(false);
    EXPECT_TRUE(coupon.grid.isColumnHidden(1));
    EXPECT_EQ(coupon.grid.columnWidth(0), 270);
    coupon.grid.SetMostrarColunaTamanho(true);
    EXPECT_FALSE(coupon.grid.isColumnHidden(1));

    Shown<CCFGridCamposExportacaoProduto> product(false);
    EXPECT_EQ(product.grid.columnWidth(0), 170);
    product.grid.SetMostrarColunaTamanho(true);
    // The product grid accepts 99, a field without a name, and draws its row with an empty first
    // cell. The coupon grid threw on a field it could not place.
    product.Load({1, 99});
    EXPECT_THAT(
        product.Rows(),
        ElementsAre("Produto|",
                    CCFTrataDadosExportacao::GetNomeCampo(CampoExportacaoProduto::CamposProduto{1}) + "|101", "|199"));
    product.screen.Shoot("GridCamposExportacaoProduto");
}

}  // namespace
