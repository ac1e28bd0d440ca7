#pragma once

#include "rules/CodigosVenda.h"
#include "rules/cupom/CFTrataDadosCupomFiscal.h"
#include "tests/support/data/DemoShop.h"

// A sale at the demo shop's till, driven through the coupon rules on the replica, without a printer:
//
//     Sale sale(shop);
//     sale.Sell(demo::kRice, 2_cy).Sell(demo::kBasket).Choose(demo::kAtOnce).Pay(demo::kCash).Close().Store();
//
// A step that is refused throws std::runtime_error. For a refusal or an unusual step, call `rules` on `coupon`.
class Sale {
public:
    explicit Sale(DemoShop& shop, uint32_t user = demo::kCashier.key);

    // Starts the next coupon, with the next COO and dated by the clock.
    Sale& Restart();
    Sale& Identify(const demo::Party& customer = demo::kCustomer);

    // A kit is sold as its components. Each of these three applies the chosen condition again.
    Sale& Sell(const demo::Item& item, CURRENCY quantity = 1_cy, CURRENCY discount = 0,
               uint8_t kind = TipoDesconto::Valor);
    Sale& Cancel(int64_t position);
    Sale& Discount(CURRENCY special, uint8_t kind = TipoDesconto::Valor);

    Sale& Choose(const demo::Entry& condition);
    // Amount 0 pays what is open of the down payment, else of the instalments. A cheque pays the first open instalment.
    Sale& Pay(const demo::Entry& form, CURRENCY amount = 0);
    // The final calculations and check; the coupon is then issued.
    Sale& Close();
    // In the replica. With `local` false, on the server. The coupon gets its position and key.
    Sale& Store(bool local = true);

    // As the sale screen hands it to the rules.
    CCFDadosCupomItem NewItem(const demo::Item& item, CURRENCY quantity = 1_cy) const;
    // As suggested, with an approved transaction for a card and a cheque of today for a cheque.
    CCFDadosCupomFormaPagamento NewForm(const demo::Entry& form, CURRENCY amount = 0);

    const CCFDadosErro& Error();

    CCFTrataDadosCupomFiscal rules;
    CCFDadosCupom coupon;

private:
    Sale& Reprice();
    Sale& Require(bool accepted, std::string_view step);
    int64_t FirstOpenInstalment() const;

    DemoShop& shop_;
    CCFDadosCupom blank_;
    uint32_t condition_ = 0;
};
