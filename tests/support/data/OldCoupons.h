#pragma once

// A day of coupons as the layouts before this build wrote them, built byte by byte from the offsets of each layout, so
// that the tests and benchmarks of the conversion share none of its structs:
//
//     WriteOldCoupons(company.Folder(), 1, 20240105, branch, 2);
//
// Coupon i (from 1) has COO 1000 + i and two items: 2i - 1 a product with batch i, 2i a service. Its payment has
// parcels of 60.00 and 40.00 and three form records: a card paid with TEF transaction i that applies 60.00 and 50.00
// to the parcels, a cheque i that applies 30.00 to the first, and a form that no payment lists. Every form was stored
// with 999.00 to pay, and the third keeps its 55.00. Odd coupons moved their stock to the ERP.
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
    uint32_t productTable = 12;
    uint32_t serviceTable = 30;
    CURRENCY cardToPay = 100'0000;
    CURRENCY chequeToPay = 30'0000;
    CURRENCY unlistedToPay = 55'0000;
};
ConvertedCoupon Converted(uint32_t i);
