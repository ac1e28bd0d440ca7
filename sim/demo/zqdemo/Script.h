#pragma once

#include <random>

#include "sim/demo/till/Cashier.h"
#include "sim/demo/zqdemo/Installation.h"

namespace sim::demo {

// The customers of one day. They take turns at a dozen kinds of sale, with baskets that follow from the seed.
class Script {
public:
    Script(Installation& shop, Cashier& cashier, uint32_t seed, uint32_t day);

    // Exactly one coupon. Throws std::runtime_error.
    void Serve(uint32_t turn);

private:
    void SellByWeight();
    void SellWithItemDiscounts();
    void SellKitByCheque();
    void SellFromDav();
    void SellWithDelivery();
    void SellAfterSecondThoughts();
    void SellWithCashDiscount();
    void LoseTheSale();
    void SellByCardAndCash();
    void SellAndTakeBack();
    void SellInInstalments();
    void SellWholesale();

    CCFDadosPVDAV IssueDav();
    Cashier& Fill();
    void PayCash();
    uint32_t Between(uint32_t least, uint32_t most);
    CURRENCY Units(uint32_t most);
    CURRENCY Weight();

    Installation& shop_;
    Cashier& cashier_;
    std::mt19937 random_;
};

}  // namespace sim::demo
