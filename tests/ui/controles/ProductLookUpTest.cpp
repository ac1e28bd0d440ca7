/*
 * Opens the product look-up on a list of 100,000 positions and measures, by the growth of the
 * server's buffer, how many records it reads. The dialog is given positions alone, so records are
 * fetched as their rows come into view: opening costs about one screenful, and End one more.
 */
#include "data/access/CFBufferDados.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "tests/support/data/ManyProducts.h"
#include "tests/support/data/TestCompany.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/consulta/CFConsultaProdutoServicoDlg.h"
#include "ui/framework/grades/CFGrid.h"

namespace {

TEST(ProductLookUp, OfAHundredThousandProductsReadsOnlyTheRowsOnShow) {
    constexpr uint32_t kProducts = 100'000;
    TestCompany company;
    AddPlainProducts(company.Tables(), kProducts, 9.9_cy);
    company.Reconnect();
    CCFBufferDados& server = company.Server();
    CCFArray<uint32_t> positions;
    ASSERT_EQ(server.BuscaPonteirosProdutoServico({.cTipoProdutoServico = 'P'}, &positions), S_OK);
    ASSERT_EQ(positions.GetSize(), kProducts);

    Screen screen;
    CCFConsultaProdutoServicoDlg dialog;
    dialog.InicializaDlgSemDoModal(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, true);
    dialog.SetConexoes(&server);
    dialog.SetListaPonteiros(&positions);
    const size_t before = server.GetQuantidadeNoBuffer();
    screen.Show(dialog);
    auto& grid = screen.Find<CCFGrid>("grade");
    // Besides the products, the caches keep their unit, which they share.
    const auto rowsOnShow = [&] { return static_cast<size_t>(grid.viewport()->height() / grid.rowHeight(0)) + 2; };
    EXPECT_EQ(DeQt(screen.Find<QLabel>("quantidade").text()), "100.000");
    EXPECT_LE(server.GetQuantidadeNoBuffer() - before, rowsOnShow());

    screen.Press(Qt::Key_End);
    // The grid counts its rows from 1 and the model from 0, so the last product is row 100,000
    // here and index 99,999 below.
    EXPECT_EQ(grid.GetLinhaSelecionada(), static_cast<int32_t>(kProducts));
    EXPECT_LE(server.GetQuantidadeNoBuffer() - before, 2 * rowsOnShow());
    EXPECT_EQ(DeQt(grid.model()->index(kProducts - 1, 2).data().toString()), std::to_string(kProducts));
    screen.Press(Qt::Key_Return);
    EXPECT_EQ(dialog.GetPonteiro(), kProducts);
}

}  // namespace
