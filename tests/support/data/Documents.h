#pragma once

// Documents that are ready to be stored, with totals that add up. Change a copy for anything else:
//
//     const Till till{.branch = shop.Branch(), .printer = shop.Printer(), .products = {shop.Item(demo::kRice)}};
//     CCFDadosCupom coupon = CashCoupon(till, 12);
//     shop.Replica().GravaCupomFiscal(&coupon);

#include <vector>

#include "base/Codigos.h"
#include "base/Tipos.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "data/records/pvdav/SituacaoPVDAV.h"

class CCFBufferDados;

// Where and when the documents are made, and of what. The defaults are the first record of each table.
struct Till {
    uint32_t branch = 1;
    uint32_t printer = 1;
    uint32_t day = 20260310;            // FakeClock's
    std::vector<uint32_t> products{1};  // one item of each: two units at 5.00
    uint32_t seller = 1;
    uint32_t condition = 1;
    uint32_t cashForm = 1;
    uint32_t chequeForm = 2;
    uint32_t cardForm = 3;
};

// Paid exactly, in cash.
CCFDadosCupom CashCoupon(const Till& till, uint32_t coo);
// Closes a coupon whose items were given other values, discounts or surcharges, as the sale does: each item's final
// value and tax at its rate, then the coupon's totals, the payment condition that the subtotal's discount and surcharge
// beyond the special discount come from, and its first payment and form.
void Settle(CCFDadosCupom& coupon);

// Has every kind of child and text. One payment with three forms: 3.00 by cheque, 4.00 by card, and the rest in cash
// with 1.00 of change.
CCFDadosCupom FullCoupon(const Till& till, uint32_t coo);

// `kind` is a TipoPVDAV. Items and one instalment; a DAV-OS also has its vehicle.
CCFDadosPVDAV PlainPreSale(const Till& till, uint8_t kind = TipoPVDAV::PreVenda);

// Has every kind of child and text. Its last item is two kits, each of one and a half of the first product.
CCFDadosPVDAV FullPreSale(const Till& till, uint8_t kind = TipoPVDAV::PreVenda);

// Reduction `crz` of the till's day: COOs from crz * 100 - 99 to crz * 100, 1,000.00 gross, with all four lists.
CCFDadosMapaResumo DailySummary(const Till& till, uint32_t crz);

// The same reduction of a day whose coupons the test stores and counts into it: no fiscal sale yet, its rates with
// nothing on them, the non-fiscal totaliser and the counters as DailySummary has them.
CCFDadosMapaResumo CountedSummary(const Till& till, uint32_t crz);
// Adds a coupon to a summary as its printer counts it: a cancelled coupon or item adds to the gross sales and the
// cancellations; every other item to its totaliser, its discounts and surcharges, and the net sales.
void CountCoupon(CCFDadosMapaResumo& summary, const CCFDadosCupom& coupon);

// A stored summary kept in step with the coupons of its printer and day that are stored after it.
// A coupon that its printer numbered and counts, which its till logged as it finished: none of the manual-sale
// screen, a loose invoice or a manual note.
bool NumberedByThePrinter(const _REG_CF_CUPOMPS& coupon);

class CountedDay {
public:
    HRESULT Begin(CCFBufferDados& server, CCFDadosMapaResumo summary);
    // Counts in a coupon that the summary's printer numbered on its day, and saves the summary again, with the coupon's
    // CCF where the summary keeps the printer's counters.
    HRESULT Count(CCFBufferDados& server, const CCFDadosCupom& coupon);
    // Whether Count counts the coupon in: one that the summary's printer numbered on its day, once Begin stored it.
    bool Counts(const CCFDadosCupom& coupon) const;

    const CCFDadosMapaResumo& Summary() const { return summary_; }
    // Logs the reduction in the printer's COO log as the till does once it has read the printer's summary: its COO,
    // CRZ, CRO and grand total. Given the printer's last entry before the reduction, it logs the rest of the counters
    // that the printer answers after it: the CCF that the summary gives or else that entry's, the entry's GNF and GRG,
    // the day's gross sales and CDC cleared.
    HRESULT LogReduction(CCFBufferDados& server, std::string_view serial,
                         const _REG_CF_CTRL_EMISSOR_ECFPS* before = nullptr) const;
    // The printer numbered a coupon of that CCF before its reduction, which a summary that keeps the printer's counters
    // then gives as its CCF: saved again where it moves the CCF on.
    HRESULT CountCCF(CCFBufferDados& server, uint32_t ccf);
    // Logs the day as its till did: each coupon counted, by COO, as finished, with the counters that the printer
    // answers after it (its CCF, the CRZ and CRO before the reduction, the day's gross sales so far and the grand total
    // moved on by them), then the reduction with the counters after the last of them.
    HRESULT LogCounted(CCFBufferDados& server, std::string_view serial) const;
    // Whether Begin stored the summary.
    bool Begun() const { return key_ != 0; }

private:
    struct Counted {
        uint32_t coo, ccf;
        CURRENCY gross;  // what the coupon added to the day's gross sales
    };

    CCFDadosMapaResumo summary_;
    uint64_t key_ = 0;
    std::vector<Counted> counted_;
};

// A data object from the fields of its record: Make<CCFDadosCupomParcela>({.vVlrParcela = 10_cy}).
template <class Data>
Data Make(const typename Data::Registro& fields) {
    Data data;
    data.GetDados() = fields;
    return data;
}
