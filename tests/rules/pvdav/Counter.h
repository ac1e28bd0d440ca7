/*
 * Provides the fixture for tests of sales documents: a fixed clock, the demo shop and three rules
 * objects connected to the shop's server. A test builds a document with Document or Ready, RulesOf
 * picks the rules by its kind, and Store validates it, saves it and returns it as the server reads
 * it back. Outcome passes preSales to RefusalOf whichever of the three gave the answer, so the
 * three should stay on one server unless a test moves preSales on purpose.
 */
#pragma once

#include <gtest/gtest.h>

#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "rules/CodigosVenda.h"
#include "rules/pvdav/CFTrataDadosDAVOS.h"
#include "rules/pvdav/CFTrataDadosPV.h"
#include "tests/rules/Refusal.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

// The sales counter of the demo shop's main branch on 10 March 2026, with the three kinds of rules.
class Counter : public testing::Test {
protected:
    Counter() {
        // ASSERT_EQ cannot be used in a constructor, as it returns from the function; a failure
        // here is recorded and the test still runs.
        for (CCFTrataDados* rules : std::initializer_list<CCFTrataDados*>{&preSales, &quotes, &orders}) {
            EXPECT_EQ(rules->Inicializa(DemoShop::Identity()), S_OK);
            rules->SetConexoes(&shop.Server());
        }
    }

    // Every kind other than PreVenda and DAV gets the order rules. The kind is read at the time of
    // the call, so a test that changes it must fetch the rules first.
    CCFTrataDadosPVDAV& RulesOf(const CCFDadosPVDAV& document) {
        if (document.GetTipoPVDAV() == TipoPVDAV::PreVenda)
            return preSales;
        return document.GetTipoPVDAV() == TipoPVDAV::DAV ? quotes : orders;
    }

    Refusal Outcome(bool answer) { return RefusalOf(preSales, answer); }
    const CCFDadosErro& Error() { return *shop.Server().GetUltimoErro(); }

    // Reads the stored record before changing it, so settings that the change does not name are
    // written back as they were.
    void Configure(const std::function<void(_REG_CF_MESTREPS&)>& change) {
        CCFDadosMestre settings;
        ASSERT_EQ(shop.Server().LeMestre(&settings), S_OK);
        change(settings.GetDados());
        ASSERT_EQ(shop.Server().GravaMestre(&settings), S_OK);
        shop.Server().LimparBuffer();
    }

    // Without items.
    CCFDadosPVDAV Document(uint8_t kind = TipoPVDAV::PreVenda) {
        auto document = Make<CCFDadosPVDAV>({.ulPonteiroTabelaPrecoProduto = shop.PriceTable(),
                                             .ulPonteiroTabelaPrecoServico = shop.PriceTable(demo::kServicePrices),
                                             .ulPonteiroCliente = shop.Customer(),
                                             .ulPonteiroVendedor = shop.Seller(),
                                             .ulPonteiroFilial = shop.Branch(),
                                             .ulDataGravacao = 20260310,
                                             .cTipoPVDAV = kind});
        // Only this kind carries a vehicle record. Its fields are filled in so that a test can
        // blank one at a time and get the refusal for that field.
        if (kind == TipoPVDAV::DAVOS) {
            document.AdicionaInfoOS(Make<CCFDadosPVDAVInfoOS>({.ulPonteiroMarca = 1,
                                                               .ulPonteiroModelo = 2,
                                                               .usAno = 2019,
                                                               .szPlaca = "MKT1A23",
                                                               .szRenavam = "00123456789",
                                                               .ucTipoItemConserto = TipoItemConserto::Veiculo}));
        }
        return document;
    }

    CCFDadosPVDAVItem Item(const demo::Item& product, CURRENCY quantity, CURRENCY discount = 0,
                           uint8_t discountKind = TipoDesconto::Valor) {
        // The delivery is the only product treated as a service here; another service from the
        // demo data would need adding to this test.
        const uint8_t kind =
            product.key == demo::kDelivery.key ? TipoProdutoServico::Servico : TipoProdutoServico::Produto;
        return Make<CCFDadosPVDAVItem>({.vQuantidade = quantity,
                                        .vVlrUnitario = product.price,
                                        .vDescontoUnitarioDigitado = discount,
                                        .ulPonteiroProdutoServicoChave = shop.Item(product),
                                        .cTipoDescontoDigitado = discountKind,
                                        .cTipoProdutoServico = kind});
    }

    // Replaces the product's own price with 100.00, so a discount in percent and one in money come
    // to the same figure.
    CCFDadosPVDAVItem ItemOf100(CURRENCY discount = 0) {
        CCFDadosPVDAVItem item = Item(demo::kRice, 1_cy, discount);
        item.SetVlrUnitario(100_cy);
        return item;
    }

    // The item is taken by value, so what the rules write into it stays out of the caller's copy;
    // the document itself is changed.
    Refusal Insert(CCFDadosPVDAV& document, CCFDadosPVDAVItem item) {
        return Outcome(RulesOf(document).InsereItemPVDAV(&document, &item, true, true));
    }

    // With one item of 100.00, to be paid at once.
    CCFDadosPVDAV Ready(uint8_t kind = TipoPVDAV::PreVenda) {
        // The item goes in before the payment condition, so there is a total of 100.00 for the
        // instalments. Tests that change the items later repeat the condition and payment form
        // steps before storing.
        CCFDadosPVDAV document = Document(kind);
        EXPECT_EQ(Insert(document, ItemOf100()), kAccepted);
        preSales.AtualizaCondicaoPagto(shop.Condition(), &document);
        document.SetPonteiroFormaPagto(shop.PaymentForm());
        return document;
    }

    // The key must name a stored document, because the first entry is returned without looking at
    // the count.
    CCFDadosPVDAV Read(uint64_t key) {
        CCFArray<CCFDadosPVDAV> documents;
        EXPECT_EQ(shop.Server().LePonteirosPVDAV({&key, 1}, &documents, LeituraPVDAV::Completa), S_OK);
        return documents[0];
    }

    // Checks, stores and reads back.
    CCFDadosPVDAV Store(CCFDadosPVDAV document) {
        EXPECT_EQ(Outcome(RulesOf(document).ValidarGravacao(&document)), kAccepted);
        uint64_t key = 0;
        uint32_t refusal = 0;
        EXPECT_EQ(shop.Server().GravaPVDAV(document.GetChaveCompostaPVDAV(), &document, &key, &refusal), S_OK);
        return Read(key);
    }

    static CCFDadosPVDAVItem* ItemAt(CCFDadosPVDAV& document, int64_t index) {
        return &document.GetPtrListaItem()->GetAt(index);
    }

    // Members are built in this order and destroyed in reverse: the clock comes before the shop,
    // and the shop outlives the rules that use its server.
    FakeClock clock;
    DemoShop shop;
    CCFTrataDadosPV preSales;
    CCFTrataDadosDAV quotes;
    CCFTrataDadosDAVOS orders;
};
