/*
 * Gives the integration tests a shop that is ready to sell and short ways to store coupons and
 * daily summaries through the server, each giving back a key. The fixture builds on it: it sets up
 * the clock, then the shop, then shorthands that refer into the shop. What the ERP received is
 * read from the simulator's records, not from the server.
 */
#pragma once

#include <gtest/gtest.h>

#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/integracao/PedidoIntegracao.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "sim/erp/Received.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

using sim::erp::Json;

// The demo shop, with a till that sells rice and one size of shirt.
struct SellingShop : DemoShop {
    using DemoShop::DemoShop;

    // These give the key.
    uint64_t Store(CCFDadosCupom coupon) {
        // The coupon is a copy because the server is given a writable pointer to it. The call
        // doesn't hand out a key, so the coupon is searched again by its COO as a range of one
        // number. That number must be unique among the stored coupons, or the first match may be
        // another one.
        EXPECT_EQ(Server().GravaCupomFiscal(&coupon), S_OK);
        CCFArray<CCFDadosCupom> found;
        EXPECT_EQ(Server().BuscaCupomFiscal(
                      {.ulNumeroCOOInicial = coupon.GetNumeroCOO(), .ulNumeroCOOFinal = coupon.GetNumeroCOO()}, &found,
                      LeituraCupom::Cabecalho),
                  S_OK);
        return found[0].GetChaveCompostaCupomFiscal();
    }
    // A summary as the terminal's synchronisation brings it, with the printer's entry of its reduction, which the till
    // logs once it has read the summary.
    uint64_t Store(const CCFDadosMapaResumo& summary) {
        uint64_t key = 0;
        EXPECT_EQ(Server().GravaMapaResumo(0, &summary, &key), S_OK);
        // The summary knows its printer only by key, while the log entry is filed under the serial
        // number, so the printer's header is read first.
        CCFDadosEmissorECF printer;
        EXPECT_EQ(Server().LeBufferEmissorECF(summary.GetPonteiroECF(), &printer, LeituraCadastro::Cabecalho), S_OK);
        auto entry = Make<CCFDadosControleEmissorECF>({.vGrandeTotal = summary.GetTotalizadorGeral(),
                                                       .ulPonteiroECF = summary.GetPonteiroECF(),
                                                       .ulNumeroCOO = summary.GetCOOReducaoZ(),
                                                       .ulNumeroCRO = summary.GetCRO(),
                                                       .ulNumeroCRZ = summary.GetCRZ(),
                                                       .ulDataMovimentacao = summary.GetDataMovimentacao(),
                                                       .ulDataRegistro = summary.GetDataEmissao(),
                                                       .ulHoraRegistro = summary.GetHoraEmissao(),
                                                       .usTipoOperacao = TipoOperacao::InformacaoMapaResumo});
        entry.SetNumeroSerial(printer.GetNumeroSerial());
        EXPECT_EQ(Server().GravaControleECF(printer.GetNumeroSerial(), &entry), S_OK);
        return key;
    }

    CCFDadosCupom Coupon(uint64_t key) {
        CCFArray<CCFDadosCupom> found;
        // Reads the complete coupon, where Store needs only the header to learn the key.
        EXPECT_EQ(Server().LePonteirosCupomFiscal(std::array{PosicaoDoCupom(key)}, &found, LeituraCupom::Completa),
                  S_OK);
        return found[0];
    }

    // The values come from the base class, which is fully built by the time this member is set.
    // Tests may change the till, for instance to move to the next day.
    Till till{.branch = Branch(),
              .printer = Printer(),
              .products = {Item(demo::kRice), Item(demo::kShirtMediumWhite)},
              .seller = Seller(),
              .condition = Condition(),
              .cashForm = PaymentForm(),
              .chequeForm = PaymentForm(demo::kCheque),
              .cardForm = PaymentForm(demo::kCreditCard)};
};

class Integration : public testing::Test {
protected:
    // The order of these members matters: the clock must stand before the shop is built, and the
    // two references need a shop to refer to.
    FakeClock clock;
    SellingShop shop;
    CCFBufferDados& server = shop.Server();
    Till& till = shop.till;
    CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS> errors;
};

// One member of every document of a kind that the ERP has taken.
inline Json Taken(std::string_view kind, const char* member) {
    // Values keep the order in which the ERP received the documents, and the array is empty if
    // there were none. A document without the member makes at() throw.
    Json values = Json::array();
    for (const Json& document : sim::erp::Received(kind))
        values.push_back(document.at(member));
    return values;
}
