// The questions that go on to the simulated ERP. The shop's tables hold only part of what the ERP has.

#include "platform/FileSystem.h"
#include "sim/erp/Simulator.h"
#include "tests/data/services/talvo/GoodsFixture.h"
#include "tests/support/data/Documents.h"
#include "tests/support/data/StoredRecords.h"

namespace {

using testing::ElementsAre;
namespace demo = sim::erp::demo;

// Ties the shop's tables to the simulated ERP. The members link a branch and two items to demo
// records by their ERP keys. The tests expect the shop's own keys back in the answers, or 0 where
// the shop has no matching record.
class ErpGoods : public GoodsFixture {
protected:
    // The base class and the members below are built before this body runs, so the branch and both
    // items are already stored when the simulator is installed.
    ErpGoods() { sim::erp::Install(TestCompany::kName); }

    // Asks for one day, 2026-01-12, as both ends of the range, which therefore includes its ends.
    // A nonzero withoutPositions goes into cIgnorarDadosCupom and leaves the shop's positions out
    // of the invoice.
    CCFDono<_REG_CF_NOTA_FISCALPS> GoodsInvoice(uint8_t withoutPositions) {
        const _REG_CF_FILTRO_NOTA_FISCALPS filter{.ulPonteiroFilial = branch,
                                                  .ulDataInicial = 20260112,
                                                  .ulDataFinal = 20260112,
                                                  .cIgnorarDadosCupom = withoutPositions};
        CCFArray<CCFDadosNotaFiscal> invoices;
        EXPECT_EQ(data.BuscaListaNotaFiscal(&filter, &invoices), S_OK);
        EXPECT_EQ(invoices.size(), 1u);
        return CCFDono<_REG_CF_NOTA_FISCALPS>(invoices[0]);
    }

    // Members are initialised in the order of their declaration, so cheese is stored before
    // coffee. Rice, the customers and the forms of payment are left to the tests that need them,
    // because some tests depend on their absence.
    const uint32_t branch = tables.Add(Catalogo::Filial, {.ulPonteiroTalvoFilial = demo::kMainBranch.key});
    const uint32_t cheese = AddItem(tables, {.ulPonteiroTalvoProdutoServico = demo::kCheese.key});
    const uint32_t coffee = AddItem(tables, {.ulPonteiroTalvoProdutoServico = demo::kCoffee.key});
};

TEST_F(ErpGoods, TheRefreshBringsTheBranchsStockAndKeepsWhatPendingPreSalesHold) {
    tables.AddUser("ANA", {branch});
    const CCFDadosPVDAV preSale = PlainPreSale({.branch = branch, .products = {coffee}});
    uint64_t key = 0;
    uint32_t answer = 0;
    ASSERT_EQ(data.GravaPVDAV(0, &preSale, &key, &answer), S_OK);
    ASSERT_EQ(data.GravaPVDAV(0, &preSale, &key, &answer), S_OK);
    // The second save has overwritten key, so this cancels the second pre-sale and leaves the
    // first one pending.
    ASSERT_EQ(data.AlteraSituacaoPVDAV(key, SituacaoPVDAV::Cancelado, 1), S_OK);

    CCFDadosAtualizaCtrlEstoque day;
    day.GetDados() = {.ulPonteiroFilial = branch, .ulDataAtualizacao = 20260310};
    // The refusal is injected for one call. The first refresh fails with it and the same request
    // then succeeds, so a failed refresh does not use up its day.
    sim::erp::Inject({.call = "GetListaSaldoEstoque", .times = 1});
    EXPECT_EQ(data.AtualizaSaldoEstoque(&day), sim::erp::kRefused);
    ASSERT_EQ(data.AtualizaSaldoEstoque(&day), S_OK);

    CCFArray<CCFDadosSaldoEstoque> balances;
    ASSERT_EQ(data.BuscaSaldoEstoque({.ulPonteiroProdutoServicoChave = coffee}, &balances), S_OK);
    ASSERT_EQ(balances.size(), 1u);
    // 150 and 10 are the ERP's quantities. The 2 is what the shop's own pending pre-sale holds;
    // the cancelled one no longer counts, and the refresh must not wipe the quantity of the other.
    EXPECT_EQ(balances[0].GetQuantidadeAtual(), 150_cy);
    EXPECT_EQ(balances[0].GetQuantidadePreBaixadaTalvo(), 10_cy);
    EXPECT_EQ(balances[0].GetQuantidadePreBaixada(), 2_cy);
}

// The refresh rewrites a balance with the ERP's quantities and keeps its average cost. A balance whose cost was changed
// outside the system keeps its broken seal, so that the check still reports it.
TEST_F(ErpGoods, TheRefreshKeepsTheBrokenSealOfABalanceChangedOutsideTheSystem) {
    tables.AddUser("ANA", {branch});
    CCFDadosAtualizaCtrlEstoque day;
    day.GetDados() = {.ulPonteiroFilial = branch, .ulDataAtualizacao = 20260310};
    ASSERT_EQ(data.AtualizaSaldoEstoque(&day), S_OK);
    const std::string file = company.Folder() + "CFSLDES0001.DAT";
    const REG_CF_SALDO_ESTOQUE refreshed = Stored<REG_CF_SALDO_ESTOQUE>(file, 1);
    // The seal has to be valid here, or the broken seal at the end would prove nothing about the
    // tampering.
    ASSERT_TRUE(TemSeloValido(refreshed));
    Tamper<REG_CF_SALDO_ESTOQUE>(file, 1, offsetof(REG_CF_SALDO_ESTOQUE, vCustoMedio));
    // The quantity is damaged as well as the cost. Without this the quantity would match at the
    // end even if the second refresh had written nothing.
    Tamper<REG_CF_SALDO_ESTOQUE>(file, 1, offsetof(REG_CF_SALDO_ESTOQUE, vQuantidadeAtual));
    day.GetDados().ulDataAtualizacao = 20260311;
    ASSERT_EQ(data.AtualizaSaldoEstoque(&day), S_OK);
    const REG_CF_SALDO_ESTOQUE stored = Stored<REG_CF_SALDO_ESTOQUE>(file, 1);
    // The quantity is back to the ERP's value while the damaged cost stays. Sealing the record
    // anew at this point would make that cost look genuine.
    EXPECT_EQ(stored.vQuantidadeAtual, refreshed.vQuantidadeAtual);
    EXPECT_NE(stored.vCustoMedio, refreshed.vCustoMedio);
    EXPECT_FALSE(TemSeloValido(stored));
}

TEST_F(ErpGoods, TheInventoryIsOfADateAndOfTheItemsThatTheShopHas) {
    const uint32_t rice = AddItem(tables, {.ulPonteiroTalvoProdutoServico = demo::kRice.key});
    CCFArray<CCFDadosInventario> inventory;
    ASSERT_EQ(data.BuscaSaldoEstoquePeriodo(branch, 20260131, &inventory), S_OK);
    // The order is not that of the shop's keys, since rice was added last and comes first. Rice is
    // listed because this test gave the shop a record linked to it.
    ASSERT_THAT(Column(inventory, &CCFDadosInventario::GetPonteiroProdutoServico), ElementsAre(rice, coffee, cheese));
    EXPECT_EQ(inventory[0].GetQuantidade(), 150_cy);
    // Coffee stood at 140 on 2026-01-31, while the refresh for 2026-03-10 in the first test gives
    // 150, so the answer depends on the date asked for.
    EXPECT_EQ(inventory[1].GetQuantidade(), 140_cy);
    EXPECT_EQ(inventory[1].GetQuantidadePreBaixada(), 10_cy);
}

TEST_F(ErpGoods, LotsAreListedForAnItemAndReadAgainByTheirKeys) {
    CCFArray<CCFDadosSaldoLoteEstoque> balances;
    ASSERT_EQ(data.BuscaSaldoLoteEstoque({.ulPonteiroProduto = cheese, .ulPonteiroFilial = branch}, &balances), S_OK);
    ASSERT_THAT(Column(balances, &CCFDadosSaldoLoteEstoque::GetQuantidade), ElementsAre(20_cy, 15.5_cy));
    EXPECT_EQ(balances[1].GetChaveProduto(), cheese);

    CCFArray<CCFDadosKeyLoteEstoque> keys;
    keys.SetSize(2);
    for (int i : {0, 1}) {
        // The keys are asked for in reverse: keys[0] comes from balances[1], the lot of 15.5, and
        // keys[1] from balances[0], the lot of 20. The expected numbers, L2602 before L2601, thus
        // show that the answer follows the order of the keys.
        const CCFDadosSaldoLoteEstoque& lot = balances[1 - i];
        // The five parts are assigned by position, so they must stay in the order of the
        // structure's fields.
        keys[i].GetDados() = {lot.GetPonteiroTalvoLocal(), lot.GetPonteiroTalvoForLote(), lot.GetPonteiroTalvoLote(),
                              lot.GetPonteiroTalvoVolume(), lot.GetPonteiroTalvoControleFCI()};
    }
    CCFArray<CCFDadosLoteEstoque> lots;
    ASSERT_EQ(data.BuscaLoteEstoque(&keys, &lots), S_OK);
    ASSERT_THAT(Column(lots, &CCFDadosLoteEstoque::GetNumeroLote), ElementsAre("L2602", "L2601"));
    EXPECT_EQ(lots[0].GetLoteDataValidade(), 20360116u);

    sim::erp::Inject({.call = "Inicializa", .complaint = {}});
    // The array still holds the two lots of the successful call, so the check after this one shows
    // that a failure empties it.
    EXPECT_TRUE(Failed(data.BuscaLoteEstoque(&keys, &lots)));
    EXPECT_TRUE(lots.IsEmpty());
}

TEST_F(ErpGoods, AnInvoiceGetsThePositionsOfWhateverTheShopHas) {
    tables.Add(Catalogo::FormaPagto, {.ulPonteiroTalvoFormaPagto = demo::kCash.key});
    // The card is stored after cash, so a lookup that simply took the first form of payment would
    // not give the expected key.
    const uint32_t card = tables.Add(Catalogo::FormaPagto, {.ulPonteiroTalvoFormaPagto = demo::kCreditCard.key});
    // This customer has the right ERP key but is marked as deleted, so the invoice must come back
    // with customer 0.
    tables.Add(Catalogo::Cliente, {.ulPonteiroTalvoCliente = demo::kCompanyCustomer.key, .ucExcluido = 1});
    const auto invoice = GoodsInvoice(0);
    ASSERT_EQ(invoice.ulQtdItens, 2u);
    EXPECT_EQ(invoice.ulPonteiroCliente, 0u);
    // The first product sold is not among the shop's items. Its line stays in the invoice with
    // position 0 instead of being dropped or failing the list.
    EXPECT_EQ(invoice.pregItens[0].ulPonteiroProdutoServico, 0u);
    EXPECT_EQ(invoice.pregItens[1].ulPonteiroProdutoServico, coffee);
    EXPECT_EQ(invoice.pregFaturas[1].ulPonteiroFormaPagamento, card);

    // A live record with the same ERP key is now stored behind the deleted one, and the search
    // must pass over the first to reach it.
    const uint32_t customer = tables.Add(Catalogo::Cliente, {.ulPonteiroTalvoCliente = demo::kCompanyCustomer.key});
    EXPECT_EQ(GoodsInvoice(0).ulPonteiroCliente, customer);
    EXPECT_EQ(GoodsInvoice(1).ulPonteiroCliente, 0u);
}

// A customer table that cannot be read fails the whole list, rather than pass the invoices of known customers as of
// unknown ones.
TEST_F(ErpGoods, AnUnreadableCustomerTableFailsTheInvoiceList) {
    tables.Add(Catalogo::Cliente, {.ulPonteiroTalvoCliente = demo::kCompanyCustomer.key});
    const std::string customers = company.Folder() + std::string(Catalogo::Cliente.nome);
    platform::RemoveFile(customers);
    // A folder under the table's name cannot be opened as a file, so the lookup of the customer
    // meets a real read error and not just a missing match.
    platform::CreateFolder(customers);
    // cIgnorarDadosCupom stays 0, so the positions are wanted and the customer table has to be
    // consulted.
    const _REG_CF_FILTRO_NOTA_FISCALPS filter{
        .ulPonteiroFilial = branch, .ulDataInicial = 20260112, .ulDataFinal = 20260112};
    CCFArray<CCFDadosNotaFiscal> invoices;
    EXPECT_TRUE(Failed(data.BuscaListaNotaFiscal(&filter, &invoices)));
    EXPECT_TRUE(invoices.IsEmpty());
    platform::RemoveFolder(customers);
}

TEST_F(ErpGoods, FiscalAndCreditQuestionsCarryTheErpsKeys) {
    CCFDadosNaturezaOperacao nature;
    EXPECT_EQ(data.LeNaturezaOperacao(branch, 0, "5102", &nature), S_OK);
    EXPECT_EQ(nature.GetClassificacao(), "5102");

    CCFDadosAtoCotepe books;
    EXPECT_EQ(data.GetDadosAtoCotepe(branch, &books), S_OK);
    EXPECT_NE(CCFDono<_REG_CF_DADOS_ATO_COTEPEPS>(books).ucQtdContabilistas, 0);

    // The questions below name the debtor by the shop's key. The blocked sale can come back only
    // if that key was exchanged for the ERP's key of the blocked customer.
    const uint32_t debtor = tables.Add(Catalogo::Cliente, {.ulPonteiroTalvoCliente = demo::kBlockedCustomer.key});
    tables.AddUser("CAIXA", {branch});
    CCFDadosPosicaoFinanceira position;
    EXPECT_EQ(data.GetPosicaoFinanceira({.ulPonteiroCliente = debtor}, &position), S_OK);
    EXPECT_NE(CCFDono<_REG_CF_POSICAO_FINANCEIRAPS>(position).ulQtdTitulo, 0u);
    CCFDadosLimiteCredito verdict;
    EXPECT_EQ(data.GetLimiteCredito({.ulPonteiroCliente = debtor, .ucValidarSomenteCliente = 1}, &verdict), S_OK);
    EXPECT_EQ(verdict.GetDados().ucVendaBloqueada, 1);

    // Having no such data is no failure.
    EXPECT_EQ(data.LeNaturezaOperacao(branch, 0, "9999", &nature), S_OK);
    // The same object still held 5102 from the first question, so an unknown code has to clear it
    // as well as return S_OK.
    EXPECT_EQ(nature.GetClassificacao(), "");
}

}  // namespace
