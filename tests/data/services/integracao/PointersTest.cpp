// How the shop's positions become the ERP's keys in what it is sent, and back.

#include "data/services/integracao/ConversaoDocumentos.h"
#include "data/services/integracao/PonteirosTalvo.h"
#include "erp/records/CFDonoERP.h"
#include "tests/data/services/integracao/Shop.h"

namespace {

// Marks a record of the server's tables deleted.
template <class Reg>
void Delete(StoredTables tables, const ArquivoDe<Reg>& file, uint32_t position) {
    Reg record = tables.Get(file, position);
    record.ucExcluido = 1;
    tables.Put(file, position, record);
}

class Pointers : public Integration {
protected:
    Pointers() {
        till.products = {shop.Item(demo::kShirtMediumWhite)};
        till.cashForm = shop.PaymentForm(demo::kCheque);
        till.condition = shop.Condition(demo::kTwoInstalments);
        till.seller = shop.Seller(demo::kSecondSeller);
    }

    CCFDadosPVDAV PreSale() {
        CCFDadosPVDAV document = PlainPreSale(till, TipoPVDAV::DAVOS);
        auto& header = document.GetDados();
        header.ulPonteiroCliente = shop.Customer();
        header.ulPonteiroTabelaPrecoProduto = shop.PriceTable(demo::kWholesalePrices);
        header.ulPonteiroTabelaPrecoServico = shop.PriceTable(demo::kServicePrices);
        document.GetPtrListaItem()->GetAt(0).SetSituacaoItem(SituacaoItemPVDAV::Gravado);
        document.GetPtrListaInfoOS()->GetAt(0).GetDados().ulPonteiroEquipamento = shop.Equipment();
        return document;
    }

    // What the ERP is told of the pre-sale: its branch, seller, customer, form, condition, the two price tables, its
    // item's product and grid, and its object.
    std::vector<uint32_t> Sent() {
        shop.Reconnect();
        CCFDonoERP<REG_DF_PVDAV_V08> reg;
        DadosToReg(PreSale(), *reg.Get(), CPonteirosTalvo(server));
        const REG_DF_PVDAV_ITEM_V08& item = reg->ListaItens[0];
        return {reg->PonteiroFilial,
                reg->PonteiroVendedor,
                reg->PonteiroCliente,
                reg->PonteiroFormaPagto,
                reg->PonteiroCondicaoPagto,
                reg->PonteiroTabelaPrecoProduto,
                reg->PonteiroTabelaPrecoServico,
                item.PonteiroProdutoServico,
                item.Grade[0],
                item.Grade[1],
                reg->InfoOS->PonteiroEquipamento};
    }
};

// The ERP deleted these registers, or let the price table expire: it must not be sent keys that it no longer knows.
TEST_F(Pointers, APreSaleNamesNoRegisterThatIsDeletedOrExpired) {
    ASSERT_EQ(Sent(), (std::vector<uint32_t>{demo::kMainBranch.key, demo::kSecondSeller.key, demo::kCustomer.key,
                                             demo::kCheque.key, demo::kTwoInstalments.key, demo::kWholesalePrices.key,
                                             demo::kServicePrices.key, demo::kShirt.key, 2, 4, demo::kFreezer.key}));

    StoredTables tables = shop.Tables();
    Delete(tables, Catalogo::Vendedor, till.seller);
    Delete(tables, Catalogo::Cliente, shop.Customer());
    Delete(tables, Catalogo::FormaPagto, till.cashForm);
    Delete(tables, Catalogo::CondicaoPagto, till.condition);
    REG_CF_TABELA_PRECO wholesale = tables.Get(Catalogo::TabelaPreco, shop.PriceTable(demo::kWholesalePrices));
    wholesale.ulDataValidadeLimite = 20260309;  // the day before the clock's
    tables.Put(Catalogo::TabelaPreco, shop.PriceTable(demo::kWholesalePrices), wholesale);
    Delete(tables, Catalogo::TabelaPreco, shop.PriceTable(demo::kServicePrices));
    Delete(tables, Catalogo::ProdutoServicoChave, till.products[0]);
    // A service order names its object by the record, as it was when the order was made.
    Delete(tables, Catalogo::Equipamento, shop.Equipment());
    EXPECT_EQ(Sent(), (std::vector<uint32_t>{demo::kMainBranch.key, 0, 0, 0, 0, 0, 0, 0, 0, 0, demo::kFreezer.key}));
}

// A coupon is a sale that happened: it goes with the registers it was made with, even if the ERP has deleted them
// since.
TEST_F(Pointers, ACouponKeepsTheRegistersItWasSoldWith) {
    CCFDadosCupom coupon = CashCoupon(till, 1);
    Delete(shop.Tables(), Catalogo::FormaPagto, till.cashForm);
    shop.Reconnect();
    CCFDonoERP<REG_DF_CUPOM_V09> reg;
    ASSERT_EQ(DadosToReg(coupon, *reg.Get(), CPonteirosTalvo(server)), S_OK);
    EXPECT_EQ(reg->ListaPagamentos[0].ListaFormas[0].PonteiroFormaPagto, demo::kCheque.key);

    // One that names a register that was never there cannot be sent.
    coupon.GetPtrListaPagamento()->GetAt(0).GetPtrListaFormaPagamento()->GetAt(0).SetPonteiroFormaPagamento(9999);
    CCFDonoERP<REG_DF_CUPOM_V09> broken;
    EXPECT_TRUE(Failed(DadosToReg(coupon, *broken.Get(), CPonteirosTalvo(server))));
}

// Each translation answers whether the register has an ERP key, and never fails. Position 0 is no register; the
// product, equipment and brand or model ones clear their outputs even then.
TEST_F(Pointers, APositionWithoutRegisterHasNoKey) {
    CPonteirosTalvo pointers(server);
    using Talvo = bool (CPonteirosTalvo::*)(uint32_t, uint32_t&);
    const std::pair<const char*, Talvo> translations[] = {
        {"branch", &CPonteirosTalvo::GetPonteiroFilialTalvo},
        {"customer", &CPonteirosTalvo::GetPonteiroClienteTalvo},
        {"seller", &CPonteirosTalvo::GetPonteiroVendedorTalvo},
        {"form", &CPonteirosTalvo::GetPonteiroFormaPagtoTalvo},
        {"condition", &CPonteirosTalvo::GetPonteiroCondicaoPagtoTalvo},
        {"price table", &CPonteirosTalvo::GetPonteiroTabelaPrecoTalvo},
        {"equipment", &CPonteirosTalvo::GetPonteiroEquipamentoTalvo},
        {"brand or model", &CPonteirosTalvo::GetPonteiroMarcaModeloTalvo},
    };
    for (const auto& [name, translate] : translations) {
        const bool clears = name == std::string_view("equipment") || name == std::string_view("brand or model");
        for (const uint32_t position : {0u, 9999u}) {
            uint32_t key = 7;
            EXPECT_FALSE((pointers.*translate)(position, key)) << name << " " << position;
            EXPECT_EQ(key, position == 0 && !clears ? 7u : 0u) << name << " " << position;
        }
        uint32_t key = 0;
        EXPECT_TRUE((pointers.*translate)(1, key)) << name;
        EXPECT_NE(key, 0u) << name;
    }
    for (const uint32_t position : {0u, 9999u}) {
        uint32_t key = 7;
        GradeERP grid{7, 7, 7};
        EXPECT_FALSE(pointers.GetPonteiroProdutoServicoTalvo(position, key, grid));
        EXPECT_EQ(key, 0u);
        EXPECT_EQ(grid, (GradeERP{}));
    }
}

// A replica holds no equipment nor brands, and its connection answers their reads with success and no record: that is
// no register either.
TEST_F(Pointers, AConnectionThatDoesNotServeTheReadGivesNoKey) {
    CPonteirosTalvo pointers(shop.Replica());
    for (const auto translate :
         {&CPonteirosTalvo::GetPonteiroEquipamentoTalvo, &CPonteirosTalvo::GetPonteiroMarcaModeloTalvo}) {
        uint32_t key = 7;
        EXPECT_FALSE((pointers.*translate)(1, key));
        EXPECT_EQ(key, 0u);
    }
    uint32_t key = 0;
    EXPECT_TRUE(CPonteirosTalvo(server).GetPonteiroMarcaModeloTalvo(1, key));
    EXPECT_NE(key, 0u);
}

// The ERP asks by printer among the printers of the branches that the service's user may see.
TEST_F(Pointers, APrinterIsFoundInTheUsersBranchesOnly) {
    const auto cashier = shop.Connect(false, demo::kCashier.key);
    uint32_t local = 7;
    EXPECT_EQ(CPonteirosTalvo(*cashier).GetPonteiroEmissorCF(demo::kSecondPrinter.key, local), S_OK);
    EXPECT_EQ(local, 0u);
    EXPECT_EQ(CPonteirosTalvo(*cashier).GetPonteiroEmissorCF(demo::kPrinter.key, local), S_OK);
    EXPECT_EQ(local, shop.Printer());
    EXPECT_EQ(CPonteirosTalvo(server).GetPonteiroEmissorCF(demo::kSecondPrinter.key, local), S_OK);
    EXPECT_EQ(local, shop.Printer(demo::kSecondPrinter));
}

}  // namespace

// The ERP is given the first batch of an item and the low byte of their count, whatever their number: an item of many
// batches still converts, and nothing past the one record is named.
TEST_F(Pointers, AnItemSendsItsFirstBatchUnderTheLowByteOfTheirCount) {
    for (const uint32_t batches : {1u, 2u, 255u, 256u, 300u}) {
        CCFDadosPVDAV document = PreSale();
        CCFDadosPVDAVItem& item = document.GetPtrListaItem()->GetAt(0);
        for (uint32_t i = 0; i < batches; ++i) {
            CCFDadosPVDAVItemLote lote;
            lote.GetDados().ulPonteiroLoteES = 1000 + i;
            item.AdicionaLote(lote);
        }
        shop.Reconnect();
        CCFDonoERP<REG_DF_PVDAV_V08> reg;
        DadosToReg(document, *reg.Get(), CPonteirosTalvo(server));
        const REG_DF_PVDAV_ITEM_V08& sent = reg->ListaItens[0];
        EXPECT_EQ(sent.QuantidadeLotes, batches & 0xFF) << batches;
        ASSERT_NE(sent.Lote, nullptr) << batches;
        EXPECT_EQ(sent.Lote->PonteiroLoteES, 1000u) << batches;
    }
}
