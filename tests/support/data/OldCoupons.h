#pragma once

// A day of coupons as the layouts before this build wrote them, built byte by byte from the offsets of each layout, so
// that the tests and benchmarks of the conversion share none of its structs:
//
//     WriteOldCoupons(company.Folder(), 1, 20240105, branch, 2);
//
// Coupon i (from 1) has COO 1000 + i, is the printer's (1) CCF i and was sold by the test company's user. Its items are
// 2i - 1, two of product key 1 (price table 1) with batch i, which took the payment condition's discount of 5.00, and
// 2i, the service of key 2 (price table 2): 105.00 less 5.00. Its payment, in condition 2, has parcels of 60.00 due on
// the day and 40.00 due 30 days on, and three form records: a card (form 3) paid with TEF transaction i for the first
// parcel, a cheque i (form 2) for the second, and a cash form (1) of an earlier writing that no payment lists. Each
// form was stored with what remained to pay when it was chosen. Odd coupons moved their stock to the ERP.
//
// What the coupon service reads after a conversion from any layout is Converted(i).

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Tipos.h"

void WriteOldCoupons(const std::string& folder, int layout, uint32_t day, uint32_t branch, uint32_t coupons);

// The values that the builder stored, as the current layout reads them.
struct ConvertedCoupon {
    uint32_t coo;
    uint8_t stockIntegrated;
    uint32_t productTable = 1;
    uint32_t serviceTable = 2;
    CURRENCY cardToPay = 60'0000;
    CURRENCY chequeToPay = 40'0000;
    CURRENCY unlistedToPay = 100'0000;
};
ConvertedCoupon Converted(uint32_t i);
