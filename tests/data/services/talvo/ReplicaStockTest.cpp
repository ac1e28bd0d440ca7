/*
 * Checks that stock written off directly on the server reaches the replica through a stock
 * refresh. Each round writes off a quantity of one item, refreshes the local base and then reads
 * both roads with the same helper. The write must come before the refresh and the refresh before
 * the reading, or the replica would still show the old total.
 */
#include <gmock/gmock.h>

#include "data/records/estoque/CFDadosMovimentacaoEstoque.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/records/mestre/FlagCadastro.h"
#include "tests/support/data/DemoShop.h"
#include "ui/sale/util/CFControleSincronizacao.h"

namespace {

CURRENCY WrittenOff(CCFAcesso& road, uint32_t branch, uint32_t item) {
    CCFArray<CCFDadosSaldoEstoque> balances;
    EXPECT_EQ(road.BuscaSaldoEstoque({.ulPonteiroFilial = branch, .ulPonteiroProdutoServicoChave = item}, &balances),
              S_OK);
    // An item without a balance record counts as nothing written off.
    return balances.IsEmpty() ? 0 : balances[0].GetQuantidadeBaixada();
}

// A write-off that a program asks of the server by itself, outside a sale that the server stores, reaches the
// terminal that refreshes its replica's stock after it.
TEST(StockOfTheReplica, HasEveryWriteOffOfTheServerBeforeItsRefresh) {
    DemoShop shop(Host::Real);
    const uint32_t branch = shop.Branch(), rice = shop.Item(demo::kRice);
    CCFControleSincronizacao synchronisation;
    ASSERT_EQ(synchronisation.Inicializa(shop.Identity()), S_OK);
    CURRENCY total = 0;
    // The totals expected are 2 and then 5, so the second round shows that a refresh also brings a
    // change to a balance that an earlier refresh already brought.
    for (const CURRENCY quantity : {2_cy, 3_cy}) {
        CCFArray<CCFDadosMovimentacaoEstoque> movements;
        movements.Adiciona(NovaMovimentacaoEstoque(quantity, rice, TipoMovimentoEstoque::Baixa));
        ASSERT_EQ(shop.Server().MovimentaSaldoEstoque(&movements, branch), S_OK);
        total += quantity;
        ASSERT_EQ(synchronisation.GetBaseLocalFromServidor(demo::kPrinter.serial, FlagCadastro::EstoqueProdutos, false),
                  S_OK)
            << synchronisation.GetFalha();
        EXPECT_EQ(WrittenOff(shop.Replica(), branch, rice), total);
        EXPECT_EQ(WrittenOff(shop.Server(), branch, rice), total);
    }
}

}  // namespace
