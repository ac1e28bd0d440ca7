/*
 * Gives a test one sale with the rules, shop and clock it needs, and ways to change the shop's
 * data under it. A change goes to the ERP or the server, then to the replica, and the rules
 * reconnect to see it, while the open coupon stays. EXPECT_REFUSED uses the names rules and
 * coupon, so it works where both are in scope.
 */
#pragma once

#include <gtest/gtest.h>

#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "rules/MsgVenda.h"
#include "rules/cupom/MsgRegrasCupom.h"
#include "sim/erp/Company.h"
#include "tests/rules/Amounts.h"
#include "tests/rules/Refusal.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/Documents.h"
#include "tests/support/data/Sale.h"

// The call must answer false with that message and field, and leave the coupon as it was.
#define EXPECT_REFUSED(call, message, field)                        \
    do {                                                            \
        const CCFDadosCupom before = coupon;                        \
        EXPECT_EQ(RefusalOf(rules, call), Refusal(message, field)); \
        EXPECT_TRUE(coupon == before);                              \
    } while (false)

class SaleFixture : public testing::Test {
protected:
    // Each of these reaches the replica and restarts the rules' connection.
    void ChangeErp(const std::function<void(sim::erp::Json&)>& change) {
        sim::erp::Change(change);
        shop.Import();
        Reconnect();
    }

    void ChangeSettings(const std::function<void(CCFDadosMestre&, CCFDadosMestreFilial&)>& change) {
        CCFDadosMestre company;
        CCFDadosMestreFilial branch;
        // Both records are read whole and written back, so settings that change leaves alone keep
        // their values. A failed ASSERT ends only this method, not the test that called it.
        ASSERT_EQ(shop.Server().LeMestre(&company), S_OK);
        ASSERT_EQ(shop.Server().LeMestreFilial(shop.Branch(), &branch, 0xFFFF), S_OK);
        change(company, branch);
        ASSERT_EQ(shop.Server().GravaMestre(&company), S_OK);
        ASSERT_EQ(shop.Server().GravaMestreFilial(shop.Branch(), &branch), S_OK);
        shop.CopyToReplica();
        Reconnect();
    }

    const CCFDadosCupomPagamento& Payment() const { return coupon.GetRefPagamento(0); }
    Amounts Due() const { return Each(Payment().GetRefListaParcela(), &CCFDadosCupomParcela::GetVlrParcela); }
    Amounts Received() const { return Each(Payment().GetRefListaParcela(), &CCFDadosCupomParcela::GetVlrRecebido); }
    Amounts Items(auto field) const { return Each(coupon.GetRefListaItem(), field); }

    FakeClock clock;
    DemoShop shop;
    // Has to stand before the two references, which bind to its members, and after the shop it is
    // made from.
    Sale sale{shop};
    CCFTrataDadosCupomFiscal& rules = sale.rules;
    CCFDadosCupom& coupon = sale.coupon;

private:
    void Reconnect() {
        // Copied first, since Inicializa needs it after Finaliza has closed the connection.
        const CCFDadosInicializa identity = rules.GetDadosInicializa();
        rules.Finaliza();
        ASSERT_EQ(rules.Inicializa(identity), S_OK);
    }
};
