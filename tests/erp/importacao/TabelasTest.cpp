// What an import leaves in the tables.

#include "data/files/MsgArquivos.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/empresa/CFDadosUsuarioPermissao.h"
#include "tests/erp/importacao/ImportTest.h"
#include "tests/support/data/StoredRecords.h"

using namespace sim::erp;

namespace {

// The main branch has the first stock control record.
constexpr ArquivoDe<REG_CF_SALDO_ESTOQUE> kMainStock{"CFSLDES0001.DAT"};

// Adds a lookup in the main branch's stock file, whose records name their item by the position of
// its key record, not by the ERP's key.
struct Importacao : ImportTest {
    // 0 when the item has no balance.
    uint32_t BalanceOf(uint32_t key) {
        // Where the file holds two balances of one item, the first one counts. The test of an item
        // delivered twice counts the records itself for that reason.
        const auto all = All(kMainStock);
        const auto found = std::ranges::find(all, key, &REG_CF_SALDO_ESTOQUE::ulPonteiroProdutoServicoChave);
        // The list starts with the record at position 1, so index 0 gives 1 and index 4 gives 5.
        // That leaves 0 free for an item without a balance, and the result goes straight into Get,
        // Edit and Put.
        return found == all.end() ? 0 : static_cast<uint32_t>(found - all.begin()) + 1;
    }
};

// Runs no import of its own: it reads the tables as the demo shop sets them up. Each expected link
// is a position that the shop looks up, so the test holds wherever a record lies.
TEST_F(Importacao, TurnsTheErpKeysOfPeopleAndRegistersIntoPositions) {
    EXPECT_EQ(VeCampo(Get(Catalogo::Empresa, 0).szRazaoSocial), demo::kCompanyName);
    EXPECT_STREQ(Get(Catalogo::Configuracoes, 0).szFonteVlrAproxTributos, "IBPT");
    EXPECT_EQ(Get(Catalogo::Filial, shop.Branch()).ulPonteiroClienteIntegracao, shop.Customer(demo::kWalkInCustomer));

    // Users are read at the ERP's key itself, while the other registers here are looked up for
    // their position first.
    const auto supervisor = Get(Catalogo::Usuario, demo::kSupervisor.key);
    // A user's branches lie in one run that starts at ulPonteiroFiliais, so the second is at + 1.
    // With fewer than two, that position could belong to another user's run, hence the assertion
    // before the read.
    ASSERT_EQ(supervisor.usQuantidadeFiliais, 2);
    EXPECT_EQ(Get(Catalogo::UsuarioFilial, supervisor.ulPonteiroFiliais + 1).ulPonteiroFilial,
              shop.Branch(demo::kSecondBranch));
    EXPECT_EQ(Get(Catalogo::Usuario, demo::kCashier.key).ulPonteiroVendedor, shop.Seller());
    EXPECT_EQ(Get(Catalogo::Vendedor, shop.Seller(demo::kSecondSeller)).ulPonteiroFilial,
              shop.Branch(demo::kSecondBranch));

    const auto customer = Get(Catalogo::Cliente, shop.Customer(demo::kCompanyCustomer));
    // The seal is checked on a record that carries four links to other tables: a link written
    // after the sealing, without a new seal, would fail here.
    EXPECT_TRUE(TemSeloValido(customer));
    EXPECT_EQ(customer.ulPonteiroTabPrecoProduto, shop.PriceTable(demo::kWholesalePrices));
    EXPECT_EQ(customer.ulPonteiroTabPrecoServico, shop.PriceTable(demo::kServicePrices));
    EXPECT_EQ(customer.ulPonteiroFormaPagamento, shop.PaymentForm(demo::kBankSlip));
    EXPECT_EQ(customer.ulPonteiroCondicaoPagamento, shop.Condition(demo::kTwoInstalments));

    EXPECT_EQ(Get(Catalogo::FormaPagto, shop.PaymentForm(demo::kCreditCard)).ulPonteiroAdminSacado,
              shop.Customer(demo::kCardOperator));
    // This form is marked as deleted, and yet the customer above links to it: the mark does not
    // keep a position from being resolved.
    EXPECT_EQ(Get(Catalogo::FormaPagto, shop.PaymentForm(demo::kBankSlip)).ucExcluido, 1);
    EXPECT_EQ(Get(Catalogo::EmissoraECF, shop.Printer(demo::kSecondPrinter)).ulPonteiroFilial,
              shop.Branch(demo::kSecondBranch));

    const auto freezer = Get(Catalogo::Equipamento, shop.Equipment());
    // Brand and model are two records of one table, each reached through its own link, so their
    // ERP keys, 111 and 112, show that the two links were not swapped.
    EXPECT_EQ(Get(Catalogo::MarcaModelo, freezer.ulPonteiroMarca).ulPonteiroTalvoMarcaModelo, 111u);
    EXPECT_EQ(Get(Catalogo::MarcaModelo, freezer.ulPonteiroModelo).ulPonteiroTalvoMarcaModelo, 112u);
}

// A register that the ERP no longer has is marked as deleted in its place; one changed outside the system keeps its
// broken seal, so that the check still reports it.
TEST_F(Importacao, ADroppedRegisterChangedOutsideTheSystemStaysReported) {
    const uint32_t dropped = shop.Customer();
    // The change hits the name, while the import has to write the deletion mark into the same
    // record. That is the moment at which a careless new seal would hide the change.
    Tamper<REG_CF_CLIENTE>(shop.Tables().PathOf(Catalogo::Cliente), dropped, offsetof(REG_CF_CLIENTE, szNome));
    Change([](Json& company) { Remove(company["customers"], "PonteiroCliente", demo::kCustomer.key); });
    shop.Import();
    const REG_CF_CLIENTE stored = Get(Catalogo::Cliente, dropped);
    EXPECT_EQ(stored.ucExcluido, 1);
    EXPECT_FALSE(TemSeloValido(stored));
}

// A printer that the ERP delivers again keeps what it told about itself from the stored record: where that record was
// changed outside the system, the new one keeps its broken seal, and a sound one is sealed again.
TEST_F(Importacao, APrinterChangedOutsideTheSystemStaysReportedAfterAnImport) {
    const std::string file = shop.Tables().PathOf(Catalogo::EmissoraECF);
    shop.Import();
    // Shows that an ordinary import leaves this printer with a sound seal. Without it, a printer
    // that was not sealed at all would pass the last check.
    ASSERT_TRUE(TemSeloValido(Get(Catalogo::EmissoraECF, shop.Printer())));
    // The version is one of the fields that the import takes over from the stored record, so the
    // changed byte ends up in the new one too.
    Tamper<REG_CF_EMISSOR_ECF>(file, shop.Printer(), offsetof(REG_CF_EMISSOR_ECF, szVersaoSB));
    shop.Import();
    EXPECT_FALSE(TemSeloValido(Get(Catalogo::EmissoraECF, shop.Printer())));
}

TEST_F(Importacao, LinksProductsToUnitsClassesCategoriesAndComponents) {
    const auto cheese = Product(shop.Item(demo::kCheese));
    EXPECT_TRUE(TemSeloValido(cheese));
    EXPECT_STREQ(Get(Catalogo::UnidadeMedida, cheese.ulPonteiroUnidadeMedida).szCodigo, "KG");
    // The classification is a tree: the product links to its leaf, and ulPonteiroPai leads from
    // there to the parent, here from Perecíveis to Alimentos.
    const auto fresh = Get(Catalogo::ProdutoServicoClassificacao, cheese.ulPonteiroClassificacao);
    EXPECT_STREQ(fresh.szNomeClassificacao, "Perecíveis");
    EXPECT_STREQ(Get(Catalogo::ProdutoServicoClassificacao, fresh.ulPonteiroPai).szNomeClassificacao, "Alimentos");
    // The category is two steps away, through the extra information record, so a wrong link in
    // either step fails the next line.
    const auto extra = Get(Catalogo::ProdutoServicoInfoExtra, cheese.ulPonteiroInfoExtra);
    EXPECT_EQ(Get(Catalogo::Categoria, extra.ulPonteiroCategoria1).ulPonteiroTalvoCategoria, 82u);
    // PIS and COFINS rates share one table and differ by the product's two links: 0.65 behind the
    // one, 3.0 behind the other.
    EXPECT_EQ(Get(Catalogo::ProdutoServicoPisCofins, cheese.ulPonteiroAliquotasPIS).vAliquota, 0.65_cy);
    EXPECT_EQ(Get(Catalogo::ProdutoServicoPisCofins, cheese.ulPonteiroAliquotasCOFINS).vAliquota, 3.0_cy);

    const auto basket = Key(shop.Item(demo::kBasket));
    // Two components times two branches give 4 lines. The main branch's come first, so + 1 below
    // is its second component, the coffee.
    ASSERT_EQ(basket.ulQtdComposicao, 4u) << "two in each branch";
    const auto coffee = Get(Catalogo::ProdutoServicoComposicao, basket.ulPonteiroComposicao + 1);
    EXPECT_EQ(coffee.ulPonteiroProdutoServicoChave, shop.Item(demo::kCoffee));
    EXPECT_EQ(coffee.ulPonteiroFilial, shop.Branch());

    // Each grid item has a key record of its own, and the items of one shirt share the header: two
    // different positions here, with one ulPonteiroProdutoServico.
    const uint32_t small = shop.Item(demo::kShirtSmallBlue), medium = shop.Item(demo::kShirtMediumWhite);
    EXPECT_NE(small, medium);
    EXPECT_EQ(Key(small).ulPonteiroProdutoServico, Key(medium).ulPonteiroProdutoServico);
    EXPECT_EQ(Get(Catalogo::ProdutoServicoISS, Product(shop.Item(demo::kDelivery)).ulPonteiroAliquotasISS).vAliquotaISS,
              5.0_cy);
}

TEST_F(Importacao, ConvertsTextsThatDoNotFitOrBreakLines) {
    Change([](Json& company) {
        Json& rice = sim::erp::Product(company, demo::kRice.key);
        // The line break goes and the blank after it stays, which gives "Arroz tipo 1" with a
        // single blank.
        rice["NomeProdutoServico"] = "Arroz\r\n tipo 1";
        // Seventeen characters, of which the first sixteen are stored.
        rice["RefereciaProdutoServico"] = "12345678901234567";
        // The item type 255 is stored as 0 and the line itself stays, so the 4 is still found in
        // the second line of the run.
        rice["ListaInfoFiscal"] = Json::parse(R"([{"CodigoTipoItem": 255}, {"CodigoTipoItem": 4}])");
        // Nine characters, of which eight are kept.
        company["equipment"][0]["Codigo"] = "123456789";
    });
    shop.Import();
    const auto rice = Product(shop.Item(demo::kRice));
    EXPECT_STREQ(rice.szNomeProdutoServico, "Arroz tipo 1");
    EXPECT_STREQ(rice.szReferenciaPrincipal, "1234567890123456");
    // The reference cut to sixteen characters is also the code by which the item is found, and it
    // leads to the same key record as before the change.
    EXPECT_EQ(shop.Item({.key = demo::kRice.key, .code = "1234567890123456"}), shop.Item(demo::kRice));
    EXPECT_EQ(Get(Catalogo::ProdutoServicoInfoFiscal, rice.ulPonteiroInfoFiscal).usCodigoTipoItem, 0);
    EXPECT_EQ(Get(Catalogo::ProdutoServicoInfoFiscal, rice.ulPonteiroInfoFiscal + 1).usCodigoTipoItem, 4);
    EXPECT_EQ(VeCampo(Get(Catalogo::Equipamento, shop.Equipment()).szCodigo), "12345678");
}

TEST_F(Importacao, ChangedDroppedAndAddedRegistersKeepTheirPositions) {
    // The positions are taken before the change, since the test is about what lies at these same
    // places afterwards.
    const uint32_t kept = shop.Customer(demo::kCompanyCustomer), dropped = shop.Customer(), seller = shop.Seller();
    const uint32_t customers = shop.Tables().Count(Catalogo::Cliente);
    // Kept whole, so that the second half can bring back the dropped records and see whether they
    // return to their old places.
    const Json before = Inspect();
    Change([](Json& company) {
        Customer(company, demo::kCompanyCustomer.key)["Nome"] = "Outro Nome";
        Remove(company["customers"], "PonteiroCliente", demo::kCustomer.key);
        // Put first in the ERP's list on purpose: the new customer must still go behind the stored
        // ones, at customers + 1, and move nobody.
        company["customers"].insert(company["customers"].begin(), Json{{"PonteiroCliente", 299}, {"Nome", "Novo"}});
        // The first seller is replaced by another key in the same place of the list. Records are
        // matched by key, so the old one is marked and key 29 gets a new record, the third.
        company["sellers"][0] = {{"PonteiroVendedor", 29}, {"Codigo", "V09"}};
        company["categories"].erase(0);
    });
    shop.Import();
    EXPECT_STREQ(Get(Catalogo::Cliente, kept).szNome, "Outro Nome");
    EXPECT_EQ(Get(Catalogo::Cliente, kept).ucExcluido, 0);
    EXPECT_EQ(Get(Catalogo::Cliente, dropped).ucExcluido, 1);
    // The mark is a change to the record, so an untampered one has to be sealed again with it.
    EXPECT_TRUE(TemSeloValido(Get(Catalogo::Cliente, dropped)));
    EXPECT_EQ(shop.Customer({.key = 299}), customers + 1);
    EXPECT_EQ(Get(Catalogo::Vendedor, seller).ucExcluido, 1);
    EXPECT_EQ(shop.Seller({.key = 29}), 3u);
    // The first category is marked in its place and not taken out, so the next one stays at
    // position 2 with its key, 81.
    EXPECT_EQ(Get(Catalogo::Categoria, 1).ucExcluido, 1);
    EXPECT_EQ(Get(Catalogo::Categoria, 2).ulPonteiroTalvoCategoria, 81u);

    Change([&](Json& company) { company = before; });
    shop.Import();
    // A key that comes back revives its old record: the mark is cleared and nothing is appended.
    // The count stays at customers + 1, as customer 299, now gone from the ERP, still takes up its
    // place.
    EXPECT_EQ(Get(Catalogo::Cliente, dropped).ucExcluido, 0);
    EXPECT_EQ(Get(Catalogo::Vendedor, seller).ucExcluido, 0);
    EXPECT_EQ(shop.Tables().Count(Catalogo::Cliente), customers + 1);
}

// A live record's positions follow the ERP's keys beside them, so that the till sells at the price table and in the
// branch that the ERP gives now. A form that the ERP takes off the till is passed over by the relinking, yet the card
// sales of earlier days still name their administrator through it, for the tax books.
TEST_F(Importacao, LinksFollowTheErpButAFormTakenOffTheTillKeepsItsOwn) {
    const uint32_t card = shop.PaymentForm(demo::kCreditCard), customer = shop.Customer(demo::kCompanyCustomer);
    const uint32_t seller = shop.Seller(demo::kSecondSeller);
    const uint32_t administrator = Get(Catalogo::FormaPagto, card).ulPonteiroAdminSacado;
    // With 0 here, a link that the import had wiped would still equal the remembered one, and the
    // check in the loop would prove nothing.
    ASSERT_NE(administrator, 0u);
    Change([](Json& company) {
        sim::erp::Get(company["paymentForms"], "PonteiroFormaPagto", demo::kCreditCard.key)["UtilizarNoECF"] = false;
        Customer(company, demo::kCompanyCustomer.key)["PonteiroTabPrecoProduto"] = demo::kRetailPrices.key;
        sim::erp::Get(company["sellers"], "PonteiroVendedor", demo::kSecondSeller.key)["PonteiroFilial"] =
            demo::kMainBranch.key;
    });
    // The first import marks the form as deleted, while the second starts from a form that is
    // already marked. The administrator has to survive both.
    for (int run = 0; run < 2; ++run) {
        shop.Import();
        const auto form = Get(Catalogo::FormaPagto, card);
        EXPECT_EQ(form.ucExcluido, 1);
        // The form's link stays although it is marked, while the customer's price table and the
        // seller's branch, in live records, move to the new keys.
        EXPECT_EQ(form.ulPonteiroAdminSacado, administrator);
        EXPECT_TRUE(TemSeloValido(form));
        EXPECT_EQ(Get(Catalogo::Cliente, customer).ulPonteiroTabPrecoProduto, shop.PriceTable(demo::kRetailPrices));
        EXPECT_EQ(Get(Catalogo::Vendedor, seller).ulPonteiroFilial, shop.Branch(demo::kMainBranch));
    }
}

// A seller of branch 0 sells in every branch, and a card form's administrator is declared in the tax books: a key that
// the shop does not hold keeps the link that there was, or keeps a new seller from being offered, while the key 0 that
// the ERP means still gives 0.
TEST_F(Importacao, AKeyThatTheShopDoesNotHoldNeverWidensNorDropsALink) {
    const uint32_t card = shop.PaymentForm(demo::kCreditCard), seller = shop.Seller(demo::kSecondSeller);
    const uint32_t administrator = Get(Catalogo::FormaPagto, card).ulPonteiroAdminSacado;
    const uint32_t second = shop.Branch(demo::kSecondBranch);
    ASSERT_NE(administrator, 0u);
    // Gives one branch key to an old seller and to seller 30, and one client key to the card form,
    // then imports. The three calls build on each other, as each starts from the links that the
    // last one left.
    const auto give = [&](uint32_t branch, uint32_t client) {
        Change([&](Json& company) {
            sim::erp::Get(company["sellers"], "PonteiroVendedor", demo::kSecondSeller.key)["PonteiroFilial"] = branch;
            sim::erp::Get(company["paymentForms"], "PonteiroFormaPagto", demo::kCreditCard.key)["PonteiroAdminSacado"] =
                client;
            // Seller 30 is added in the first call and just gets another branch in the later ones,
            // so the test can follow one record from refused to offered.
            if (sim::erp::Find(company["sellers"], "PonteiroVendedor", 30) == nullptr)
                company["sellers"].push_back({{"PonteiroVendedor", 30}, {"Codigo", "V30"}});
            sim::erp::Get(company["sellers"], "PonteiroVendedor", 30)["PonteiroFilial"] = branch;
        });
        shop.Import();
    };
    // The shop has no branch and no customer of key 999. The old seller stays live at the second
    // branch and the form keeps its administrator; the new seller has no earlier link to keep and
    // is stored as deleted.
    give(999, 999);
    EXPECT_EQ(Get(Catalogo::FormaPagto, card).ulPonteiroAdminSacado, administrator);
    EXPECT_TRUE(TemSeloValido(Get(Catalogo::FormaPagto, card)));
    EXPECT_EQ(Get(Catalogo::Vendedor, seller).ulPonteiroFilial, second);
    EXPECT_EQ(Get(Catalogo::Vendedor, seller).ucExcluido, 0);
    const auto added = Get(Catalogo::Vendedor, shop.Seller({.key = 30}));
    EXPECT_EQ(added.ucExcluido, 1) << "a new seller of an unknown branch would sell in every branch";
    EXPECT_TRUE(TemSeloValido(added));

    // Once the keys are known, the links follow them, and seller 30 loses its mark without any
    // repair by hand.
    give(demo::kMainBranch.key, demo::kCompanyCustomer.key);
    EXPECT_EQ(Get(Catalogo::FormaPagto, card).ulPonteiroAdminSacado, shop.Customer(demo::kCompanyCustomer));
    EXPECT_EQ(Get(Catalogo::Vendedor, seller).ulPonteiroFilial, shop.Branch(demo::kMainBranch));
    EXPECT_EQ(Get(Catalogo::Vendedor, shop.Seller({.key = 30})).ucExcluido, 0);

    // Here 0 is what the ERP says, not a failed lookup, so it replaces links that were set a
    // moment ago. This is the case that a plain test for "position is 0" would confuse with key
    // 999.
    give(0, 0);
    EXPECT_EQ(Get(Catalogo::FormaPagto, card).ulPonteiroAdminSacado, 0u);
    EXPECT_EQ(Get(Catalogo::Vendedor, seller).ulPonteiroFilial, 0u);
    EXPECT_EQ(Get(Catalogo::Vendedor, shop.Seller({.key = 30})).ulPonteiroFilial, 0u);
}

// A product's line of branch 0 holds in every branch, so one of a branch that the shop does not hold is left out,
// while the lines of the branches that it holds and of every branch stay, in their order.
TEST_F(Importacao, AProductLineOfABranchThatTheShopDoesNotHoldIsLeftOut) {
    Change([](Json& company) {
        Json& rice = sim::erp::Product(company, demo::kRice.key);
        // Of the three lines the one for 999 is dropped. What remains is 5 for every branch and 7
        // for branch 12, the second one, in that order.
        rice["ListaIPI"] = Json::parse(R"([{"PonteiroFilial": 999, "AliquotaValorIPI": 10},
            {"PonteiroFilial": 0, "AliquotaValorIPI": 5}, {"PonteiroFilial": 12, "AliquotaValorIPI": 7}])");
        // The one line given is of an unknown branch, so the product ends with a count of 0.
        rice["ListaInfoFiscal"] = Json::parse(R"([{"PonteiroFilial": 999, "CodigoTipoItem": 4}])");
        sim::erp::Product(company, demo::kBasket.key)["ListaComposicao"].push_back(
            {{"PonteiroFilial", 999}, {"PonteiroProdutoComposicao", 1003}, {"Quantidade", 1}});
    });
    shop.Import();
    const auto rice = Product(shop.Item(demo::kRice));
    // The count comes first, since with a single line the read at + 1 would leave this product's
    // run.
    ASSERT_EQ(rice.ulQtdAliquotasIPI, 2u);
    const auto everyBranch = Get(Catalogo::ProdutoServicoIPI, rice.ulPonteiroAliquotasIPI);
    const auto second = Get(Catalogo::ProdutoServicoIPI, rice.ulPonteiroAliquotasIPI + 1);
    EXPECT_EQ(everyBranch.vAliquotaValorIPI, 5_cy);
    EXPECT_EQ(everyBranch.ulPonteiroFilial, 0u);
    EXPECT_EQ(second.vAliquotaValorIPI, 7_cy);
    EXPECT_EQ(second.ulPonteiroFilial, shop.Branch(demo::kSecondBranch));
    EXPECT_EQ(rice.ulQtdInfoFiscal, 0u);
    // The basket had two lines in each of two branches; the fifth, of branch 999, is left out, so
    // the count is still 4.
    EXPECT_EQ(Key(shop.Item(demo::kBasket)).ulQtdComposicao, 4u);
    // Looks at the four lines one by one: the count alone would not show a line that had been
    // stored with branch 0, and such a line would hold everywhere.
    for (uint32_t line = 1; line <= 4; ++line)
        EXPECT_NE(Get(Catalogo::ProdutoServicoComposicao, Key(shop.Item(demo::kBasket)).ulPonteiroComposicao + line - 1)
                      .ulPonteiroFilial,
                  0u);
}

// An import that marks a stored record that was tampered with leaves it reported; what the ERP delivers again it seals.
TEST_F(Importacao, AMarkKeepsATamperedRecordsSealBroken) {
    const uint32_t dropped = shop.Seller(), delivered = shop.Seller(demo::kSecondSeller);
    // Both records are changed in the same way, so the different ends can come just from the ERP
    // dropping the one and delivering the other.
    for (const uint32_t seller : {dropped, delivered})
        Tamper<REG_CF_VENDEDOR>(shop.Tables().PathOf(Catalogo::Vendedor), seller, offsetof(REG_CF_VENDEDOR, szNome));
    Change([](Json& company) { Remove(company["sellers"], "PonteiroVendedor", demo::kSeller.key); });
    shop.Import(FlagCadastro::Vendedores);
    EXPECT_EQ(Get(Catalogo::Vendedor, dropped).ucExcluido, 1);
    EXPECT_FALSE(TemSeloValido(Get(Catalogo::Vendedor, dropped)));
    EXPECT_TRUE(TemSeloValido(Get(Catalogo::Vendedor, delivered)));
}

// A seller whose branch was changed on the disk, while the ERP gives one that the shop does not hold, keeps that branch
// through the import: the record carries it, so it keeps its broken seal and the check still reports it.
TEST_F(Importacao, ABranchCarriedFromATamperedSellerStaysReported) {
    const uint32_t seller = shop.Seller(demo::kSecondSeller);
    const uint32_t first = shop.Branch(demo::kMainBranch);
    Change([&](Json& company) {
        sim::erp::Get(company["sellers"], "PonteiroVendedor", demo::kSecondSeller.key)["PonteiroFilial"] = 999;
    });
    shop.Import(FlagCadastro::Vendedores);
    // An unknown branch alone does not break a seal: the link is carried over from a sound record,
    // and the new one is sealed. The broken seal at the end is therefore due to the change on the
    // disk.
    ASSERT_TRUE(TemSeloValido(Get(Catalogo::Vendedor, seller)));
    const uint32_t stored = Get(Catalogo::Vendedor, seller).ulPonteiroFilial;
    // Picks whichever of the two branches is not stored, so that the write below really changes
    // the record.
    const uint32_t other = stored == first ? shop.Branch(demo::kSecondBranch) : first;
    std::string bytes = platform::ReadFile(shop.Tables().PathOf(Catalogo::Vendedor));
    // Position n starts n record lengths into the file, as positions count from a record 0.
    // Writing the bytes directly leaves the old seal in place, which a write through the tables
    // might not.
    std::memcpy(bytes.data() + seller * sizeof(REG_CF_VENDEDOR) + offsetof(REG_CF_VENDEDOR, ulPonteiroFilial), &other,
                sizeof other);
    WriteTestFile(shop.Tables().PathOf(Catalogo::Vendedor), bytes);
    shop.Import(FlagCadastro::Vendedores);
    const REG_CF_VENDEDOR after = Get(Catalogo::Vendedor, seller);
    // The carried branch is the changed one, which shows that the import did read it from the
    // stored record and had reason to withhold the seal.
    EXPECT_EQ(after.ulPonteiroFilial, other);
    EXPECT_FALSE(TemSeloValido(after)) << "the import sealed a branch that the ERP never gave";
}

TEST_F(Importacao, AKeyDeliveredTwiceUpdatesWithTheFirstAndAppendsTheSecond) {
    Change([](Json& company) {
        // Message 92 is already stored at position 2. The first delivery updates it there, and the
        // second finds its match taken and is appended at 3.
        company["messages"] = Json::parse(
            R"([{"PonteiroMensagem": 92, "TextoMensagem": "a"}, {"PonteiroMensagem": 92, "TextoMensagem": "b"}])");
        // Gives the key 31 to a unit of services as well. Were units matched by key alone, rice
        // could end up measured in H instead of UN.
        company["units"].push_back({{"PonteiroUnidadeMedida", 31}, {"Codigo", "H"}, {"TipoProdutoServico", "S"}});
    });
    shop.Import();
    EXPECT_STREQ(Get(Catalogo::Mensagem, 2).szTextoMensagem, "a");
    EXPECT_STREQ(Get(Catalogo::Mensagem, 3).szTextoMensagem, "b");
    // A unit of services is another record, whatever its key.
    EXPECT_STREQ(Get(Catalogo::UnidadeMedida, Product(shop.Item(demo::kRice)).ulPonteiroUnidadeMedida).szCodigo, "UN");
}

// The ERP delivered a branch and a price table twice, then once: the copy left behind is dead and no longer updated,
// so whatever points at the key is linked to the live record, whether its own table is imported again (the printer
// always is) or only the branches and price tables are.
TEST_F(Importacao, AKeyOnceDeliveredTwiceLinksToTheLiveRecord) {
    Change([](Json& company) {
        // The copies go to the end of their lists, so branch 1 gets a twin at position 3, and the
        // price table at position 2 gets one behind the others.
        company["branches"].push_back(company["branches"][0]);
        company["priceTables"].push_back(company["priceTables"][1]);
    });
    shop.Import();
    ASSERT_EQ(Get(Catalogo::Vendedor, shop.Seller()).ulPonteiroFilial, 3u) << "of two live ones, the later";
    Change([](Json& company) {
        // Takes the copies away again. The first record of each key is live from now on, and the
        // links that went to the later one have to come back.
        company["branches"].erase(company["branches"].size() - 1);
        company["priceTables"].erase(company["priceTables"].size() - 1);
    });
    // Written as plain positions, since a lookup by key might itself pick the dead copy.
    const uint32_t branch = 1, wholesale = 2;
    // The narrow set goes first, while sellers, users and customers still point at the copies:
    // their own tables are not imported in that run, so the relinking alone must correct them.
    // After a full import there would be nothing left to correct.
    for (const uint32_t tables :
         {FlagCadastro::Filiais | FlagCadastro::TabelasPreco | FlagCadastro::EmissoresECF, sim::demo::kAllTables}) {
        shop.Import(tables);
        // Makes sure that the trap is still there: position 3 holds the same ERP key as branch 1
        // and differs by its mark.
        ASSERT_EQ(Get(Catalogo::Filial, 3).ulPonteiroTalvoFilial, demo::kMainBranch.key);
        ASSERT_EQ(Get(Catalogo::Filial, 3).ucExcluido, 1);
        EXPECT_EQ(Get(Catalogo::EmissoraECF, shop.Printer()).ulPonteiroFilial, branch);
        EXPECT_EQ(Get(Catalogo::Vendedor, shop.Seller()).ulPonteiroFilial, branch);
        const auto cashier = Get(Catalogo::Usuario, demo::kCashier.key);
        EXPECT_EQ(Get(Catalogo::UsuarioFilial, cashier.ulPonteiroFiliais).ulPonteiroFilial, branch);
        EXPECT_EQ(Get(Catalogo::Cliente, shop.Customer(demo::kCompanyCustomer)).ulPonteiroTabPrecoProduto, wholesale);
    }
}

TEST_F(Importacao, AVanishedRecordLeadsToNobodyElsesChildren) {
    // Delivered as deleted, it still has items of its own.
    Change([](Json& company) { company["priceTables"][0]["Excluido"] = true; });
    // Stores the first price table as deleted but with its items. The next import then drops a
    // record that already carries the mark, and its links have to be cleared all the same.
    shop.Import();
    const uint32_t rice = shop.Item(demo::kRice), basket = shop.Item(demo::kBasket);
    Change([](Json& company) {
        // Each list loses its first entry, so the runs of children behind it move forward. A dead
        // record that kept its old start and count would now point into the children of another.
        for (const char* list : {"paymentConditions", "priceTables", "printers", "equipment", "brandsAndModels"})
            company[list].erase(0);
        Remove(company["users"], "PonteiroUsuario", demo::kCashier.key);
        Remove(company["products"], "PonteiroProdutoServico", demo::kRice.key);
        Remove(company["products"], "PonteiroProdutoServico", demo::kBasket.key);
    });
    shop.Import();

    // Takes the record and pointers to its link and count fields. The fold adds 1 for each field
    // that is not 0, so one forgotten link gives a sum of 1 and fails.
    const auto expectDead = [](const auto& record, auto... links) {
        EXPECT_EQ(record.ucExcluido, 1) << typeid(record).name();
        EXPECT_EQ((0 + ... + (record.*links != 0)), 0) << typeid(record).name();
    };
    expectDead(Get(Catalogo::CondicaoPagto, 1), &REG_CF_CONDICAO_PAGAMENTO::ulPonteiroParcelas,
               &REG_CF_CONDICAO_PAGAMENTO::ulNumeroParcelas);
    expectDead(Get(Catalogo::TabelaPreco, 1), &REG_CF_TABELA_PRECO::ulPonteiroItens,
               &REG_CF_TABELA_PRECO::ulQuantidadeItens);
    expectDead(Get(Catalogo::EmissoraECF, 1), &REG_CF_EMISSOR_ECF::ulPonteiroAliquotas,
               &REG_CF_EMISSOR_ECF::ulQuantAliquotas);
    expectDead(Get(Catalogo::Equipamento, 1), &REG_CF_EQUIPAMENTO::llPonteiroDescricao);
    expectDead(Get(Catalogo::MarcaModelo, 1), &REG_CF_MARCA_MODELO::llPonteiroCodigo,
               &REG_CF_MARCA_MODELO::llPonteiroDescricao);
    // The user is read at his key, as users lie there; the records above were the first of their
    // tables, at position 1.
    expectDead(Get(Catalogo::Usuario, demo::kCashier.key), &REG_CF_USUARIO::ulPonteiroFiliais,
               &REG_CF_USUARIO::usQuantidadeFiliais);
    expectDead(Key(basket), &REG_CF_PRODUTO_SERVICO_CHAVE::ulPonteiroComposicao,
               &REG_CF_PRODUTO_SERVICO_CHAVE::ulQtdComposicao);

    // A product has its deletion mark in the key record, and the header that the key still names
    // is emptied of its runs. It is sealed again after that.
    const auto header = Product(rice);
    EXPECT_TRUE(TemSeloValido(header));
    // The counts are unsigned, so a sum of 0 over these five small numbers means that each of them
    // is 0.
    EXPECT_EQ(header.ulQtdAliquotasICMS + header.ulQtdAliquotasPIS + header.ulQtdAliquotasCOFINS +
                  header.ulQtdInfoFiscal + header.usQtdInfoExtra,
              0u);
    // The survivors' runs have moved.
    EXPECT_EQ(
        Get(Catalogo::ProdutoServicoICMS, Product(shop.Item(demo::kCoffee)).ulPonteiroAliquotasICMS).vAliquotaICMS,
        12.0_cy);
    // The condition in front of this one is gone, so its instalments have moved too. The first
    // being due after 30 days shows that the link moved with them.
    const auto condition = Get(Catalogo::CondicaoPagto, shop.Condition(demo::kTwoInstalments));
    EXPECT_EQ(Get(Catalogo::CondicaoParcelas, condition.ulPonteiroParcelas).ulQtdDias, 30u);
}

TEST_F(Importacao, ANewFirstGridItemMovesTheProductButNoKey) {
    // The old header's position is read before the import, as afterwards the key leads to another
    // one.
    const uint32_t small = shop.Item(demo::kShirtSmallBlue), oldHeader = Key(small).ulPonteiroProdutoServico;
    Change([](Json& company) {
        Json& grid = sim::erp::Product(company, demo::kShirt.key)["ListaGrade"];
        grid.insert(grid.begin(),
                    Json{{"PonteiroItemGrade1", 1}, {"PonteiroItemGrade2", 4}, {"ReferenciaGrade", "CAM-P-BR"}});
    });
    shop.Import();
    // The new item comes first in the grid but its key record goes to the end of the table. Keys
    // of items sold before must stay where other records point at them.
    const uint32_t added = shop.Item({.key = demo::kShirt.key, .code = "CAM-P-BR"});
    EXPECT_EQ(added, shop.Tables().Count(Catalogo::ProdutoServicoChave));
    EXPECT_EQ(shop.Item(demo::kShirtSmallBlue), small);
    // The header does move: a new one is appended, and the old and the new item both name it.
    EXPECT_EQ(Key(small).ulPonteiroProdutoServico, shop.Tables().Count(Catalogo::ProdutoServico));
    EXPECT_EQ(Key(added).ulPonteiroProdutoServico, Key(small).ulPonteiroProdutoServico);
    // The header left behind gives up its tax lines, so that it does not point into runs that are
    // no longer its own.
    EXPECT_EQ(Get(Catalogo::ProdutoServico, oldHeader).ulQtdAliquotasICMS, 0u);
}

TEST_F(Importacao, AKeyThatNamesNoStoredProductGetsANewOne) {
    const uint32_t rice = shop.Item(demo::kRice), products = shop.Tables().Count(Catalogo::ProdutoServico);
    // A position beyond the end of the table, as the product count is taken just before. The
    // import may not write to it, nor follow it.
    Edit(Catalogo::ProdutoServicoChave, rice, [](auto& key) { key.ulPonteiroProdutoServico = 9'999; });
    shop.Import();
    // One header is appended and the key record, still at its place, is linked to it. So the item
    // keeps its position and just its broken link is replaced.
    EXPECT_EQ(shop.Tables().Count(Catalogo::ProdutoServico), products + 1);
    EXPECT_EQ(shop.Item(demo::kRice), rice);
    EXPECT_EQ(Key(rice).ulPonteiroProdutoServico, products + 1);
    EXPECT_TRUE(TemSeloValido(Product(rice)));
    EXPECT_EQ(Product(rice).ulPonteiroTalvoProdutoServico, demo::kRice.key);
}

TEST_F(Importacao, AnInactiveProductHasNoLiveKeyEvenWhenNew) {
    Change([](Json& company) {
        sim::erp::Product(company, demo::kRice.key)["Inativo"] = true;
        company["products"].push_back(
            {{"PonteiroProdutoServico", 1500}, {"like", "goods"}, {"CodigoProdutoServico", "150"}, {"Inativo", true}});
    });
    // Covers both ways to an inactive key: rice had a live one that must be marked, and product
    // 1500 gets its first record already marked.
    shop.Import();
    EXPECT_EQ(Key(shop.Item(demo::kRice)).ucExcluido, 1);
    EXPECT_EQ(Key(shop.Item({.key = 1500, .code = "150"})).ucExcluido, 1);
    // The control: an active product keeps its live key, so the marks above are not simply given
    // to everything.
    EXPECT_EQ(Key(shop.Item(demo::kCoffee)).ucExcluido, 0);
}

TEST_F(Importacao, AnEmptyListDeletesEverythingOfItsKindOnly) {
    // Services come in another list, which stays as it is. Products and services share the key and
    // classification tables, so an empty product list must not reach the services' records in
    // them.
    Change([](Json& company) { company["products"] = company["customers"] = Json::array(); });
    shop.Import();
    for (const auto& customer : All(Catalogo::Cliente))
        EXPECT_EQ(customer.ucExcluido, 1);
    for (const auto& key : All(Catalogo::ProdutoServicoChave)) {
        // Compares the mark with the kind: 1 for a product, 0 for a service. A service marked by
        // mistake fails as surely as a product left live.
        EXPECT_EQ(key.ucExcluido, key.cTipoProdutoServico == TipoProdutoServico::Produto);
        EXPECT_EQ(key.ulQtdComposicao, 0u);
    }
    // Classifications carry their mark in cInativo, with the same split by kind.
    for (const auto& node : All(Catalogo::ProdutoServicoClassificacao))
        EXPECT_EQ(node.cInativo, node.cTipoProdutoServico == TipoProdutoServico::Produto);
}

TEST_F(Importacao, ReadsEveryBatch) {
    const uint32_t customers = shop.Tables().Count(Catalogo::Cliente),
                   keys = shop.Tables().Count(Catalogo::ProdutoServicoChave);
    // Large lists, so that records lost or doubled between two portions of reading would show in
    // the counts below.
    const Generated generated{.products = 5'000, .customers = 10'000};
    Generate(generated);
    shop.Import();
    EXPECT_EQ(shop.Tables().Count(Catalogo::Cliente), customers + generated.customers);
    EXPECT_EQ(shop.Tables().Count(Catalogo::ProdutoServicoChave), keys + generated.products);
    // Indexes start at 0, so the last product is number 4'999. The end of the list is what a
    // reader that stops too early would miss, and its balance also proves that the stock was
    // linked to it.
    const GeneratedProduct last = ProductAt(generated, generated.products - 1);
    EXPECT_EQ(Get(kMainStock, BalanceOf(shop.Item({.key = last.key, .code = last.code}))).vQuantidadeAtual, last.stock);
}

// A supervisor whom the ERP delivers twice in one list still gets one default permission record: the map of those
// with permissions takes each one as soon as its record is written.
TEST_F(Importacao, UsersLieAtTheirKeysAndOnlyNewSupervisorsGetPermissions) {
    // Replaces the supervisor's permissions by a record with nothing granted. If an import gave
    // him the defaults again, the 0 expected below would turn into 1.
    Edit(Catalogo::UsuarioPermissao, 1, [](auto& record) { record = {.ulPonteiroUsuario = demo::kSupervisor.key}; });
    Change([](Json& company) {
        Json user = company["users"][0];
        user["PonteiroUsuario"] = 40;
        company["users"].push_back(user);
        company["users"].push_back(user);
        // User 41 differs from user 40 by having no active branch list, and for that he is stored
        // as deleted and gets no permissions.
        user["PonteiroUsuario"] = 41;
        user.erase("ListaFilialAtiva");
        company["users"].push_back(user);
    });
    shop.Import();
    // The second import finds user 40 with permissions from the first one and must not append
    // another record.
    shop.Import();
    // Since the position is the key, the gap before user 40 has to be filled: position 39 holds a
    // record that counts as deleted.
    EXPECT_EQ(Get(Catalogo::Usuario, 39).ucExcluido, 1);
    EXPECT_EQ(Get(Catalogo::Usuario, 40).ucExcluido, 0);
    EXPECT_EQ(Get(Catalogo::Usuario, 41).ucExcluido, 1);
    const auto permissions = All(Catalogo::UsuarioPermissao);
    // One record for the supervisor and one for user 40, in spite of two deliveries and two
    // imports.
    ASSERT_EQ(permissions.size(), 2u);
    EXPECT_EQ(permissions[0].cPermissao_AtualizarBaseDadosLocal, 0);
    EXPECT_EQ(permissions[1].ulPonteiroUsuario, 40u);
    EXPECT_EQ(permissions[1].cPermissao_AtualizarBaseDadosLocal, 1);
}

TEST_F(Importacao, AskingForAnUnknownUsersPermissionsImportsTheUsers) {
    Change([](Json& company) {
        company["users"].push_back(company["users"][0]);
        company["users"].back()["PonteiroUsuario"] = 9;
    });
    CCFDadosUsuarioPermissao permissions;
    // The replica answers from what is stored and does not fetch the user, although the ERP
    // already has him. The server's answer on the next line therefore comes from an import that it
    // ran itself.
    EXPECT_EQ(shop.Replica().LePermissaoUsuario(9, &permissions), Falha(Msg::FimDeArquivo));
    ASSERT_EQ(shop.Server().LePermissaoUsuario(9, &permissions), S_OK);
    EXPECT_TRUE(permissions.GetPermissao_AtualizarBaseDadosLocal());
    // The ERP does not know user 10 either, so the import brings nothing and the caller gets the
    // same end of file.
    EXPECT_EQ(shop.Server().LePermissaoUsuario(10, &permissions), Falha(Msg::FimDeArquivo));
}

TEST_F(Importacao, StockKeepsWhatIsTheShopsOwn) {
    const uint32_t rice = shop.Item(demo::kRice), coffee = shop.Item(demo::kCoffee);
    EXPECT_EQ(Get(kMainStock, BalanceOf(coffee)).vQuantidadePreBaixadaTalvo, 10.0_cy);
    // Both quantities start at 3, so the difference after the import is its own work:
    // vQuantidadeBaixada goes back to 0 and vQuantidadePreBaixada stays 3.
    Edit(kMainStock, BalanceOf(rice),
         [](auto& balance) { balance.vQuantidadeBaixada = balance.vQuantidadePreBaixada = 3.0_cy; });
    const uint32_t balances = shop.Tables().Count(kMainStock);
    // Puts a balance of branch 2 into the main branch's file, after the count was taken, so that
    // an equal count later means that it was dropped.
    shop.Tables().Add(kMainStock,
                      {.ulPonteiroFilial = 2, .ulPonteiroProdutoServicoChave = rice, .usPonteiroTalvoFilial = 12});
    Change([](Json& company) {
        // Rice goes from 200 to 77 and coffee is no longer listed. The initial quantities, 200 and
        // 150, must both outlive this.
        company["stock"][0]["QuantidadeEstoque"] = 77;
        company["stock"].erase(1);
    });
    shop.Import(FlagCadastro::EstoqueProdutos);

    EXPECT_EQ(shop.Tables().Count(kMainStock), balances) << "another branch's balance is dropped";
    const auto changed = Get(kMainStock, BalanceOf(rice)), vanished = Get(kMainStock, BalanceOf(coffee));
    EXPECT_TRUE(TemSeloValido(changed));
    EXPECT_EQ(changed.vQuantidadeInicial, 200.0_cy);
    EXPECT_EQ(changed.vQuantidadeAtual, 77.0_cy);
    EXPECT_EQ(changed.vQuantidadeBaixada, 0);
    EXPECT_EQ(changed.vQuantidadePreBaixada, 3.0_cy);
    EXPECT_EQ(vanished.vQuantidadeInicial, 150.0_cy);
    // A balance missing from the ERP's list keeps its record and its initial quantity, and its
    // current quantity becomes 0.
    EXPECT_EQ(vanished.vQuantidadeAtual, 0);
}

// The ERP's list holds one balance per item; one delivered twice leaves one record, which the second writes over.
TEST_F(Importacao, AnItemDeliveredTwiceHasOneBalanceThatAnotherImportKeeps) {
    constexpr ArquivoDe<REG_CF_SALDO_ESTOQUE> kSecondStock{"CFSLDES0002.DAT"};
    const uint32_t detergent = shop.Item(demo::kDetergent);
    Change([](Json& company) {
        for (const int quantity : {10, 5})
            for (const int branch : {11, 12})
                company["stock"].push_back({{"PonteiroFilial", branch},
                                            {"PonteiroProduto", demo::kDetergent.key},
                                            {"QuantidadeEstoque", quantity}});
    });
    // The first import creates the record from a doubled list, and the second meets the record
    // that the first one left. Either could append a second balance.
    for (int import = 0; import < 2; ++import) {
        shop.Import(FlagCadastro::EstoqueProdutos);
        for (const auto& file : {kMainStock, kSecondStock}) {
            const auto balances = All(file);
            const auto count =
                std::ranges::count(balances, detergent, &REG_CF_SALDO_ESTOQUE::ulPonteiroProdutoServicoChave);
            // Asserted before the search, whose result is used without a test for the end of the
            // list.
            ASSERT_EQ(count, 1) << file.nome << " import " << import;
            const auto found =
                std::ranges::find(balances, detergent, &REG_CF_SALDO_ESTOQUE::ulPonteiroProdutoServicoChave);
            // The list gives 10 first and 5 later for each branch, so 5 shows that the later
            // delivery wrote over the earlier.
            EXPECT_EQ(found->vQuantidadeAtual, 5.0_cy) << file.nome << " import " << import;
        }
    }

    // A file that an earlier import left with two balances of the item, the later one kept up to date, is healed to
    // that one, so that the sale, which reads the first, no longer finds none.
    REG_CF_SALDO_ESTOQUE stale = Get(kMainStock, BalanceOf(detergent)), kept = stale;
    // The two copies are equal but for this field, 0 in the first and 2 in the second. It is a
    // value that the import keeps, so it tells which copy survived.
    stale.vQuantidadePreBaixada = 0;
    kept.vQuantidadePreBaixada = 2.0_cy;
    // The stale copy takes the old place and the good one goes to the end, so keeping simply the
    // first record found would lose the 2.
    shop.Tables().Put(kMainStock, BalanceOf(detergent), stale);
    shop.Tables().Add(kMainStock, kept);
    shop.Import(FlagCadastro::EstoqueProdutos);
    const auto balances = All(kMainStock);
    ASSERT_EQ(std::ranges::count(balances, detergent, &REG_CF_SALDO_ESTOQUE::ulPonteiroProdutoServicoChave), 1);
    const auto found = std::ranges::find(balances, detergent, &REG_CF_SALDO_ESTOQUE::ulPonteiroProdutoServicoChave);
    EXPECT_EQ(found->vQuantidadeAtual, 5.0_cy);
    EXPECT_EQ(found->vQuantidadePreBaixada, 2.0_cy);
}

TEST_F(Importacao, ImportingOneTableLinksWhatWaitedForIt) {
    const uint32_t rice = shop.Item(demo::kRice), balance = BalanceOf(rice);
    // Cuts the balance off from its item, as if it had been stored before the product was known.
    // BalanceOf would give 0 for rice now.
    Edit(kMainStock, balance, [](auto& record) { record.ulPonteiroProdutoServicoChave = 0; });
    // Asks for the branches alone: the link is restored without the stock or the products being
    // asked for.
    shop.Import(FlagCadastro::Filiais);
    EXPECT_EQ(BalanceOf(rice), balance);

    Change([](Json& company) {
        company["users"][0]["PonteiroVendedor"] = 29;
        company["sellers"].push_back({{"PonteiroVendedor", 29}});
    });
    // The ERP knows seller 29 but the shop does not hold him yet, so the supervisor's link becomes
    // 0 instead of some other seller's position.
    shop.Import(FlagCadastro::Usuarios);
    EXPECT_EQ(Get(Catalogo::Usuario, demo::kSupervisor.key).ulPonteiroVendedor, 0u);
    // The seller's arrival completes the link in the user's record, although the users are not
    // asked for again.
    shop.Import(FlagCadastro::Vendedores);
    EXPECT_EQ(Get(Catalogo::Usuario, demo::kSupervisor.key).ulPonteiroVendedor, shop.Seller({.key = 29}));
}

TEST_F(Importacao, ARegisteredPrinterComesBackWithWhatItToldAboutItself) {
    // Sets two fields that the call below does not give, so they can come back just from the
    // stored record.
    Edit(Catalogo::EmissoraECF, shop.Printer(), [](auto& printer) {
        printer.ulDataSB = 20200102;
        GravaCampo(printer.szVersaoSB, "01.00.02");
    });
    CCFDadosEmissorECF printer;
    // The printer is named by its ERP key. Serial number and till number are what is registered
    // anew.
    printer.SetPonteiroTalvoECF(demo::kPrinter.key);
    printer.SetNroCaixa(7);
    printer.SetNumeroSerial("NOVA123");
    ASSERT_EQ(shop.Server().GravaInformacoesECF(&printer), S_OK);

    const auto stored = Get(Catalogo::EmissoraECF, shop.Printer());
    // The first two values come from the call, the next two from the record that was stored
    // before, and the branch is linked again to its position.
    EXPECT_STREQ(stored.szNumeroSerial, "NOVA123");
    EXPECT_EQ(stored.usNroCaixa, 7);
    EXPECT_EQ(stored.ulDataSB, 20200102u);
    EXPECT_STREQ(stored.szVersaoSB, "01.00.02");
    EXPECT_EQ(stored.ulPonteiroFilial, shop.Branch());

    // Makes the ERP's side of the registration fail: the caller must get that refusal and not a
    // success.
    Inject({.call = "GravaEmissorECF"});
    EXPECT_EQ(shop.Server().GravaInformacoesECF(&printer), kRefused);
}

}  // namespace
