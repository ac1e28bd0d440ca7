// The unit price of a sale.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/money/Moeda.h"
#include "data/files/MsgArquivos.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosProdutoServicoIPI.h"
#include "data/records/produto/CFDadosTabelaPreco.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "data/records/produto/LeituraProduto.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "tests/data/services/talvo/RegistersFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using Item = REG_CF_TABELA_PRECO_ITEM;
using Ipi = REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI;
using Component = REG_CF_PRODUTO_SERVICO_COMPOSICAO;

constexpr uint32_t kBranch = 1;
// The IPI test sets its clock to this day, so the two must change together.
constexpr uint32_t kToday = 20260310;

// Stores products and price tables record by record, then asks the data service for the price. Key
// positions follow the order of the AddProduct calls, and some tests name them as plain numbers.
class Price : public RegistersFixture, public testing::Test {
protected:
    explicit Price(Road road = Road::Replica) : RegistersFixture(road) {}

    // Gives the key's position. The ERP knows the product as 50 plus that, with grade items 3, 7 and 9.
    uint32_t AddProduct(REG_CF_PRODUTO_SERVICO product = {}, const std::vector<Ipi>& ipi = {},
                        const std::vector<Component>& components = {}) {
        product.cTipoProdutoServico = product.cTipoProdutoServico != 0 ? product.cTipoProdutoServico : 'P';
        // Children are stored first, because the product holds the position where its run starts
        // and the length of it.
        product.ulPonteiroAliquotasIPI = tables.AddRun(Catalogo::ProdutoServicoIPI, ipi);
        product.ulQtdAliquotasIPI = static_cast<uint32_t>(ipi.size());
        product.cEhKitProduto = !components.empty();
        const uint32_t position = tables.Add(Catalogo::ProdutoServico, product);
        // The components hang from the key, not from the product, which only carries the flag that
        // it is a kit.
        return tables.Add(Catalogo::ProdutoServicoChave,
                          {position, 50 + position, tables.AddRun(Catalogo::ProdutoServicoComposicao, components),
                           static_cast<uint32_t>(components.size()), 3, 7, 9});
    }

    // Deleted and expired, which pricing must not mind.
    uint32_t AddTable(const std::vector<Item>& items, bool withIpi = true) {
        return tables.Add(Catalogo::TabelaPreco, {.ulPonteiroItens = tables.AddRun(Catalogo::TabelaPrecoItem, items),
                                                  .ulDataValidadeLimite = 20000101,
                                                  .ulQuantidadeItens = static_cast<uint32_t>(items.size()),
                                                  .cConsiderarIPI = withIpi,
                                                  .ucExcluido = 1});
    }

    // A product without a price is no failure: the call answers S_OK with a value of 0.
    CCFDadosTabelaPrecoValor PriceOf(uint32_t key, uint32_t table, uint32_t branch = kBranch) {
        CCFDadosTabelaPrecoValor price;
        EXPECT_EQ(data.GetPrecoUnitarioVenda(branch, key, table, &price), S_OK);
        return price;
    }

    static Component Of(uint32_t key, CURRENCY quantity, uint32_t branch = kBranch) {
        return {.vQuantidade = quantity, .ulPonteiroFilial = branch, .ulPonteiroProdutoServicoChave = key};
    }
};

class HostPrice : public Price {
protected:
    HostPrice() : Price(Road::Host) {}
};

}  // namespace

TEST_F(Price, TheMostSpecificItemWinsAndAmongEqualsTheFirst) {
    const uint32_t key = AddProduct({.vValorUnitario = 99_cy});
    // 51 is the ERP's number of the first product, 50 plus position 1, so these items reach it
    // without naming its key.
    const auto grade = [](uint16_t one, uint16_t two, uint16_t three) { return Item{0, 0, 0, 51, one, two, three}; };
    // More matching grade items win over fewer. An item that names the key ranks with one that
    // matches all three, so the earlier of those two wins, and its ERP number, such as 77, is not
    // compared. In the sixth case the 8 after an empty second grade does no harm, while in the
    // seventh each item fails on a grade or on the product.
    const struct {
        std::vector<Item> items;
        int winner;  // from 1; 0 for none
    } cases[] = {
        {{grade(0, 0, 0), grade(0, 0, 0)}, 1},
        {{grade(0, 0, 0), grade(3, 0, 0), grade(3, 0, 0), grade(0, 0, 0)}, 2},
        {{grade(3, 0, 0), grade(3, 7, 0), grade(3, 0, 0)}, 2},
        {{grade(3, 7, 0), grade(3, 7, 9), {0, 0, key}}, 2},
        {{grade(3, 7, 0), {0, 0, key, 77}, grade(3, 7, 9)}, 2},
        {{grade(0, 0, 0), grade(3, 0, 8)}, 2},
        {{grade(0, 7, 0), grade(0, 0, 9), grade(4, 0, 0), grade(3, 8, 0), grade(3, 7, 8), {0, 0, 2, 52}}, 0},
        {{}, 0},
    };
    for (auto [items, winner] : cases) {
        // Each item's price and discount are its own place in the list, so a price of 2 says that
        // the second item won, and 0 that none did.
        for (size_t i = 0; i < items.size(); ++i)
            items[i].vPrecoVenda = items[i].vDescontoMaximo = InteiroParaCY(i + 1);
        const uint32_t table = AddTable(items);
        const CCFDadosTabelaPrecoValor price = PriceOf(key, table);
        EXPECT_EQ(price.GetVlrUnitarioAplicado(), InteiroParaCY(winner)) << "table " << table;
        EXPECT_EQ(price.GetDescontoMaximo(), InteiroParaCY(winner)) << "table " << table;
    }
    EXPECT_EQ(PriceOf(0, 1).GetVlrUnitario(), 0) << "no product has no price";
    CCFDadosTabelaPrecoValor price;
    // One past the last key and a table that was never added both end in the end of the file,
    // unlike key 0 above.
    EXPECT_EQ(data.GetPrecoUnitarioVenda(kBranch, key + 1, 1, &price), Falha(Msg::FimDeArquivo));
    EXPECT_EQ(data.GetPrecoUnitarioVenda(kBranch, key, 99, &price), Falha(Msg::FimDeArquivo));
}

TEST_F(Price, TheIpiIsThatOfTheBranchAndLosesItsDecimalsStepByStep) {
    // Whether a reduction still holds depends on the current day, so the clock must stand still.
    FakeClock clock({2026, 3, 10, 12, 0, 0});
    const auto amount = [](CURRENCY value, uint32_t branch) { return Ipi{value, 0, 0, branch, 0, TipoIPI::Valor}; };
    const auto percent = [](CURRENCY rate, CURRENCY reduction = 0, uint32_t until = 0) {
        return Ipi{rate, reduction, 0, 0, until, TipoIPI::Percentual};
    };
    // Among fixed amounts, the first line of the branch beats those for branch 0, of which the
    // last counts; a line of another branch is ignored. A reduction holds through its last day, so
    // 10% less half is 5% today and 10% a day later, and without a date it does not hold at all.
    // The rate is cut to two decimals first: 10.009% of 1000 gives 100, not 100.09.
    const struct {
        CURRENCY price;
        std::vector<Ipi> lines;
        CURRENCY ipi;
    } cases[] = {
        {100_cy, {amount(1_cy, 0), amount(2.3456_cy, kBranch), amount(3_cy, 0), amount(4_cy, kBranch)}, 2.3456_cy},
        {100_cy, {amount(1_cy, 0), amount(3_cy, 0), amount(2_cy, 2)}, 3_cy},
        {100_cy, {amount(2_cy, 2)}, 0},
        {100_cy, {percent(10_cy, 50_cy, kToday - 1)}, 10_cy},
        {100_cy, {percent(10_cy, 50_cy, kToday)}, 5_cy},
        {100_cy, {percent(10_cy, 50_cy, 0)}, 10_cy},
        {1000_cy, {percent(10.009_cy)}, 100_cy},
        {0.995_cy, {percent(0.5_cy)}, 0.01_cy},  // on a base of 1.00
        {0.62_cy, {percent(0.8_cy)}, 0.01_cy},   // 0.00496 is 0.0050 before it is rounded to cents
        {100_cy, {{10_cy, 0, 0, 0, 0, TipoIPI::Valor, 1}}, 0},
        {100_cy, {{10_cy, 0, 0, 0, 0, TipoIPI::Percentual, 0, 1}}, 0},
        {100_cy, {{10_cy}}, 0},
        {0, {amount(1_cy, 0)}, 0},
    };
    for (const auto& [price, lines, ipi] : cases) {
        const uint32_t key = AddProduct({}, lines);
        // Each case has a product and a table of its own, so no line of another case can take
        // part.
        const CCFDadosTabelaPrecoValor value = PriceOf(key, AddTable({{price, 0, key}}));
        EXPECT_EQ(value.GetVlrUnitarioIPI(), ipi) << "case " << key;
        EXPECT_EQ(value.GetVlrUnitario(), price) << "case " << key;
        EXPECT_EQ(value.GetVlrUnitarioAplicado(), price + ipi) << "case " << key;
    }
    // Key 1 has IPI lines from the first case, so the 0 comes from the table, which is told to
    // leave the tax out.
    EXPECT_EQ(PriceOf(1, AddTable({{100_cy, 0, 1}}, false)).GetVlrUnitarioIPI(), 0);
    // A service pays no IPI even when a line for it is stored.
    const uint32_t service = AddProduct({.cTipoProdutoServico = 'S'}, {amount(1_cy, 0)});
    EXPECT_EQ(PriceOf(service, AddTable({{100_cy, 0, service}})).GetVlrUnitarioIPI(), 0);
}

TEST_F(Price, TheSuggestedDiscountIsCutAndCappedByTheTable) {
    const uint32_t key =
        AddProduct({.vDescontoSugerido = 10_cy}, {{.vAliquotaValorIPI = 2_cy, .cTipoIPI = TipoIPI::Valor}});
    // The 10% is taken on the price with IPI: 17.99 + 2 = 19.99 gives 1.999, cut to 1.99. A table
    // maximum of 0 sets no cap, while the 1.5 of the next table does.
    EXPECT_EQ(PriceOf(key, AddTable({{17.99_cy, 0, key}})).GetDescontoSugerido(), 1.99_cy);
    EXPECT_EQ(PriceOf(key, AddTable({{17.99_cy, 1.5_cy, key}})).GetDescontoSugerido(), 1.5_cy);
    EXPECT_EQ(PriceOf(key, AddTable({{0.9_cy, 5_cy, key}})).GetDescontoSugerido(), 0.29_cy)
        << "not 0.28 from 0.28999...";

    // Without a price there is neither tax nor suggested discount, although the product has both;
    // only the table's maximum comes through.
    CCFDadosTabelaPrecoValor unpriced;
    unpriced.SetDescontoMaximo(3_cy);
    EXPECT_TRUE(PriceOf(key, AddTable({{0, 3_cy, key}})) == unpriced);
}

TEST_F(HostPrice, AKitWithoutAPriceCostsItsComponentsInTheBranch) {
    const uint32_t cheap = AddProduct();
    const uint32_t taxed = AddProduct({}, {{.vAliquotaValorIPI = 1_cy, .cTipoIPI = TipoIPI::Valor}});
    const uint32_t unpriced = AddProduct();
    // A component counts only in the branch it names. In branch 1 that leaves two of cheap and the
    // unpriced one, which adds 0; the line for branch 0 does not count there.
    const uint32_t pair =
        AddProduct({}, {}, {Of(cheap, 2_cy), Of(taxed, 1_cy, 2), Of(taxed, 3_cy, 0), Of(unpriced, 1_cy)});
    const uint32_t box = AddProduct({}, {{.vAliquotaValorIPI = 10_cy, .cTipoIPI = TipoIPI::Percentual}},
                                    {Of(pair, 1_cy), Of(taxed, 0.333_cy), Of(pair, 1_cy)});
    const uint32_t table = AddTable({{1.999_cy, 1_cy, cheap}, {10_cy, 0, taxed}});

    // The unit price is cut to cents before it is multiplied: 1.999 becomes 1.99, and twice that
    // is 3.98. The kit does not take over the component's maximum discount.
    EXPECT_EQ(PriceOf(pair, table).GetVlrUnitario(), 3.98_cy);
    EXPECT_EQ(PriceOf(pair, table).GetDescontoMaximo(), 0);
    // The same kit may appear twice without being taken for a circle. The taxed part costs 11 with
    // its IPI, and 0.333 of that is 3.663, cut to 3.66. The box's own 10% on the total of 11.62
    // gives 1.16.
    EXPECT_EQ(PriceOf(box, table).GetVlrUnitario(), 3.98_cy + 3.66_cy + 3.98_cy);
    EXPECT_EQ(PriceOf(box, table).GetVlrUnitarioIPI(), 1.16_cy);
    const uint32_t offer = AddTable({{1.999_cy, 0, cheap}, {3_cy, 0, pair}});

    // The cached read tells branches and tables apart.
    for (const auto& [branch, from, expected] :
         {std::tuple{1u, table, 3.98_cy}, {2u, table, 11_cy}, {2u, offer, 3_cy}}) {
        CCFDadosTabelaPrecoValor price;
        ASSERT_EQ(data.LeBufferPrecoUnitario(pair, &price, branch, from), S_OK);
        EXPECT_EQ(price.GetVlrUnitario(), expected);
    }
}

TEST_F(Price, AKitThatContainsItselfIsRefusedUnlessThePriceEndsTheCircle) {
    // Key 2 does not exist yet; it is the product added next, which closes the circle.
    const uint32_t first = AddProduct({}, {}, {Of(2, 1_cy)});
    const uint32_t second = AddProduct({}, {}, {Of(first, 1_cy)});
    CCFDadosTabelaPrecoValor price;
    EXPECT_EQ(data.GetPrecoUnitarioVenda(kBranch, first, AddTable({}), &price), E_INVALIDARG);
    // The price of 5 for the second kit stops the descent before it comes back to the first.
    EXPECT_EQ(PriceOf(first, AddTable({{5_cy, 0, second}})).GetVlrUnitario(), 5_cy);
}

// A sale prices each item more than once, so the price opens only the product files that it reads. The others are
// only looked at: a FIFO in a file's place, which a look cannot tell from a file, would fail an opening.
TEST_F(Price, OpensOnlyTheProductFilesThatItReads) {
    const uint32_t key = AddProduct();
    const uint32_t table = AddTable({{4_cy, 0, key}});
    const std::string icms = tables.PathOf(Catalogo::ProdutoServicoICMS);
    // The file has to go first, since mkfifo fails on a path that exists.
    platform::RemoveFile(icms);
    ASSERT_EQ(mkfifo(platform::NativePath(icms).c_str(), 0600), 0);

    EXPECT_EQ(PriceOf(key, table).GetVlrUnitario(), 4_cy);
    // The full read does open this file. Its failure proves that the FIFO would have stopped the
    // pricing above, had that opened it.
    CCFDadosProdutoServico whole;
    EXPECT_TRUE(Failed(data.LeProdutoServico(key, &whole, LeituraProduto::Tudo)));
}

namespace {

// The runs of children come first in their files here, so a run that starts nowhere would reach them through a damaged
// count.
TEST_F(Price, ARunThatStartsAtNoPositionHoldsNothing) {
    // These are stored first on purpose: they are the records that a wrongly followed run would
    // pick up.
    const uint32_t taxed = AddProduct({}, {{.vAliquotaValorIPI = 1_cy, .cTipoIPI = TipoIPI::Valor}});
    const uint32_t kit = AddProduct({}, {}, {Of(taxed, 1_cy)});
    const uint32_t table = AddTable({{5_cy, 0, taxed}});
    // Changes a stored key and its product together and writes both back in place, so that a count
    // can be set while the start of its run stays empty.
    const auto damaged = [&](uint32_t key, auto change) {
        auto stored = tables.Get(Catalogo::ProdutoServicoChave, key);
        auto product = tables.Get(Catalogo::ProdutoServico, stored.ulPonteiroProdutoServico);
        change(stored, product);
        tables.Put(Catalogo::ProdutoServicoChave, key, stored);
        tables.Put(Catalogo::ProdutoServico, stored.ulPonteiroProdutoServico, product);
        return key;
    };

    const uint32_t noItems = tables.Add(Catalogo::TabelaPreco, {.ulQuantidadeItens = 2});
    CCFDadosTabelaPreco read;
    // The damaged table can still be read in full and reports no items, whatever its stored count
    // says.
    ASSERT_EQ(data.LeTabelaPreco(noItems, &read, LeituraCadastro::Completa), S_OK);
    EXPECT_EQ(read.GetQuantidadeItem(), 0);
    EXPECT_TRUE(PriceOf(taxed, noItems) == CCFDadosTabelaPrecoValor()) << "the item of another table";

    const uint32_t noIpi = damaged(AddProduct(), [](auto&, auto& product) { product.ulQtdAliquotasIPI = 2; });
    // Reading the first IPI lines in the file would have given 1 here.
    EXPECT_EQ(PriceOf(noIpi, AddTable({{9_cy, 0, noIpi}})).GetVlrUnitarioIPI(), 0) << "the IPI of another product";

    const uint32_t noComponents = damaged(AddProduct(), [](auto& key, auto& product) {
        key.ulQtdComposicao = 2;
        product.cEhKitProduto = 1;
    });
    EXPECT_EQ(PriceOf(noComponents, table).GetVlrUnitario(), 0) << "the components of another kit";
    // The intact kit costs 5 + 1 = 6, which is also what the damaged one would have cost with
    // these components.
    EXPECT_EQ(PriceOf(kit, table).GetVlrUnitario(), 6_cy);
}

}  // namespace
