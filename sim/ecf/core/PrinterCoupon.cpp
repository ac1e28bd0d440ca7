/*
 * Carries a fiscal coupon from opening to closing or cancelling and keeps the day's totals in step
 * with it. OpenCoupon starts a fresh state.coupon, Sell adds items, Total fixes the subtotal
 * adjustments and shuts the item list, Pay takes the money, and CloseCoupon records and ends the
 * document. Amounts enter the tax totals through Post and leave them through Reverse, so
 * CancelCoupon can undo a coupon from the items, shares and payments stored in it.
 */
#include <algorithm>

#include "sim/ecf/core/Printer.h"

namespace sim::ecf {
namespace {

// Item numbers are printed and recorded with three digits, so 999 is the last that fits.
constexpr size_t kMaxItems = 999;
constexpr Cents kMaxItemTotal = 99'999'999'999;

// Rounding is that of ABNT NBR 5891: an exact half goes to the even cent.
Cents ItemTotal(const Item& item, bool truncates) {
    constexpr int kPerCent = 10'000;
    // Both factors are in thousandths, so the product is in millionths and 10,000 of them make a
    // cent. It can outgrow 64 bits, hence the wider type and the limit tested before narrowing to
    // Cents.
    const __int128 exact = static_cast<__int128>(item.quantity) * item.unitPrice;
    Require(exact / kPerCent < kMaxItemTotal);
    const auto cents = static_cast<Cents>(exact / kPerCent);
    const auto rest = static_cast<int>(exact % kPerCent);
    // 1500 x 3330 is 4,995,000: 499 cents and an exact half, and as 499 is odd it becomes 500. 500
    // x 250 is 12 cents and a half, and stays 12.
    const bool up = !truncates && (rest > kPerCent / 2 || (rest == kPerCent / 2 && cents % 2 != 0));
    return cents + (up ? 1 : 0);
}

std::string Price(int64_t thousandths) {
    // The third decimal shows only when it is not zero: 2500 gives "2,50", 2505 gives "2,505".
    return thousandths % 10 == 0 ? Money(thousandths / 10) : Decimal(thousandths, 3);
}

}  // namespace

Cents Coupon::Total() const {
    Cents total = surcharge - discount;
    for (const Item& item : items)
        total += item.cancelled ? 0 : item.Net();
    return total;
}

Cents Coupon::Paid() const {
    Cents paid = 0;
    for (const Payment& payment : payments)
        paid += payment.amount;
    return paid;
}

// Compares the name exactly, so `form` must be spelt as Pay stored it.
Cents Coupon::PaidWith(const std::string& form) const {
    Cents paid = 0;
    for (const Payment& payment : payments)
        paid += payment.form == form ? payment.amount : 0;
    return paid;
}

void Printer::Post(const Item& entry) {
    Day& day = state.day;
    // Discounts do not lower the gross. A gross of 1000 with a discount of 100 adds 1000 to the
    // gross, 900 to the tax and 100 to the discounts, which keeps the equation stated at Day.
    state.grandTotal += entry.gross + entry.surcharge;
    day.gross += entry.gross + entry.surcharge;
    day.taxes[entry.tax] += entry.Net();
    day.discounts.Of(IsService(entry.tax)) += entry.discount;
    day.surcharges.Of(IsService(entry.tax)) += entry.surcharge;
}

// The grand total never goes back: what entered it moves to the cancellations.
void Printer::Reverse(const Item& entry) {
    Day& day = state.day;
    // The day's gross stays too: what the tax and the discounts lose here equals what the
    // cancellations gain. The entry must hold the same amounts that were posted for it.
    day.cancellations.Of(IsService(entry.tax)) += entry.gross + entry.surcharge;
    day.taxes[entry.tax] -= entry.Net();
    day.discounts.Of(IsService(entry.tax)) -= entry.discount;
    day.surcharges.Of(IsService(entry.tax)) -= entry.surcharge;
}

void Printer::OpenCoupon(const Customer& customer) {
    BeginMovement();
    BeginDocument("CUPOM FISCAL", "CCF:" + Digits(CountOn(state.counters.ccf), 6));
    // Must follow BeginDocument, which counts the COO stored here and clears the isLastDocument
    // flag of the previous coupon.
    state.coupon = {.coo = state.counters.coo, .customer = customer, .isLastDocument = true};
    state.open = Document::Coupon;
    if (!customer.document.empty())
        Print("CNPJ/CPF consumidor: " + customer.document);
    if (!customer.name.empty())
        Print("NOME: " + customer.name);
    if (!customer.address.empty())
        Print("END: " + customer.address);
    Print("ITEM CÓDIGO DESCRIÇÃO");
    Print("QTD. UN. VL.UNIT(R$) ST", "VL.ITEM(R$)");
}

void Printer::Sell(Item item) {
    RequireOpen(Document::Coupon);
    Coupon& coupon = state.coupon;
    Require(!coupon.totalled, Reason::WrongState);
    Require(coupon.items.size() < kMaxItems, Reason::NoRoom);
    // Taken out of the item so that Post counts the gross alone; AdjustItem below posts them once
    // the item is in the list.
    const Cents surcharge = std::exchange(item.surcharge, 0);
    const Cents discount = std::exchange(item.discount, 0);
    item.gross = ItemTotal(item, state.truncates);
    Require(item.gross > 0 && !SameName(item.code, "") && !SameName(item.description, ""));

    Post(item);
    coupon.items.push_back(item);
    Print(Digits(std::ssize(coupon.items), 3) + " " + item.code + " " + item.description);
    Print("    " + Decimal(item.quantity, 3) + " " + item.unit + " x " + Price(item.unitPrice) + " " + item.tax,
          Money(item.gross));
    if (surcharge != 0 || discount != 0)
        AdjustItem(0, surcharge, discount);
}

Item& Printer::LiveItem(int64_t number) {
    RequireOpen(Document::Coupon);
    std::vector<Item>& items = state.coupon.items;
    Require(!state.coupon.totalled, Reason::WrongState);
    // 0 means the last item. With no items the subtraction wraps to a huge index, which the next
    // check refuses, as it does a negative number. Cancelled items keep their place, so numbers
    // never shift.
    const size_t index = number == 0 ? items.size() - 1 : number - 1;
    Require(index < items.size() && !items[index].cancelled, Reason::CannotCancel);
    return items[index];
}

void Printer::AdjustItem(int64_t number, Cents surcharge, Cents discount) {
    Item& item = LiveItem(number);
    // The item must stay above zero: at 1000 with a surcharge of 100, the discount may reach 1099.
    // An item takes one surcharge and one discount at most, together or in separate calls.
    Require((surcharge > 0 || discount > 0) && discount < item.Net() + surcharge);
    Require((surcharge == 0 || item.surcharge == 0) && (discount == 0 || item.discount == 0), Reason::WrongState);
    item.surcharge += surcharge;
    item.discount += discount;
    // Only the change is posted, with a gross of 0, because Sell has already posted the item's own
    // gross.
    Post({.tax = item.tax, .discount = discount, .surcharge = surcharge});
    // The place in the list gives the real number even when the caller passed 0.
    const std::string which = " item " + Digits(&item - state.coupon.items.data() + 1, 3);
    if (surcharge != 0)
        Print("    acréscimo" + which, Money(surcharge));
    if (discount != 0)
        Print("    desconto" + which, Money(-discount));
}

void Printer::CancelItem(int64_t number) {
    Item& item = LiveItem(number);
    // Takes back the item's surcharge and discount along with its gross. The flag set next makes
    // LiveItem refuse it from then on, so it is not reversed twice.
    Reverse(item);
    item.cancelled = true;
    Print("cancelamento item " + Digits(&item - state.coupon.items.data() + 1, 3), Money(-item.Net()));
}

// In proportion to each tax totaliser of the coupon; the cents left over go to the largest.
void Printer::Spread(Cents amount, Cents Item::*as) {
    // `as` picks the field to fill, Item::surcharge or Item::discount. At least one live item is
    // needed, or there would be no largest share and the division would be by zero.
    std::map<Tax, Cents> shares;
    Cents subtotal = 0;
    for (const Item& item : state.coupon.items) {
        if (!item.cancelled) {
            shares[item.tax] += item.Net();
            subtotal += item.Net();
        }
    }
    // Chosen before the loop overwrites the net amounts with shares; the reference stays valid
    // because nothing is inserted afterwards.
    Cents& largest = std::ranges::max_element(shares, {}, [](const auto& share) { return share.second; })->second;
    Cents left = amount;
    for (auto& [tax, share] : shares) {
        // Rounds down. 100 over T01 with 200 and F1 with 100 gives 66 and 33, and the cent left
        // makes T01 67.
        share = static_cast<Cents>(static_cast<__int128>(amount) * share / subtotal);
        left -= share;
    }
    largest += left;
    for (const auto& [tax, share] : shares) {
        Item entry{.tax = tax};
        entry.*as = share;
        Post(entry);
        // Kept so that CancelCoupon can reverse exactly these cents.
        state.coupon.shares.push_back(entry);
    }
}

void Printer::Total(Cents surcharge, Cents discount) {
    RequireOpen(Document::Coupon);
    Coupon& coupon = state.coupon;
    Require(coupon.Total() > 0, Reason::WrongState);
    const auto adjust = [&](Cents amount, Cents& given, Cents Item::*as, std::string_view label) {
        // Zero or a repeated amount changes nothing, so Pay can call Total(0, 0) each time and
        // keep the adjustments already given. A different amount is refused, as is a first one
        // after a payment.
        if (amount == 0 || amount == given)
            return;
        Require(given == 0 && coupon.payments.empty(), Reason::WrongState);
        Print("Subtotal R$", Money(coupon.Total()));
        Print(label, Money(as == &Item::discount ? -amount : amount));
        // `given` is the coupon's own field, so it must be set before Total() can test the
        // adjusted value.
        given = amount;
        Require(coupon.Total() > 0);
        Spread(amount, as);
    };
    // The surcharge goes first and so leaves more room for the discount.
    adjust(surcharge, coupon.surcharge, &Item::surcharge, "ACRÉSCIMO R$");
    adjust(discount, coupon.discount, &Item::discount, "DESCONTO R$");
    // From here on Sell and LiveItem refuse, so the items can no longer change under the shares
    // and payments.
    coupon.totalled = true;
}

void Printer::Pay(std::string_view form, Cents amount, int instalments) {
    Total(0, 0);
    Coupon& coupon = state.coupon;
    const PaymentForm& named = FormNamed(form);
    Require(amount > 0);
    // Nothing more is taken once the total is covered, so only the last payment can bring change.
    // With a total of 1000, payments of 600 and 500 count in full and 100 goes to the change.
    Require(coupon.Paid() < coupon.Total(), Reason::WrongState);
    if (coupon.payments.empty())
        Print("TOTAL R$", Money(coupon.Total()));
    coupon.payments.push_back({named.name, amount, instalments});
    state.day.payments[named.name] += amount;
    state.day.receiptsNotIssued += named.bound ? 1 : 0;
    Print(named.name, Money(amount));
    if (const Cents change = coupon.Paid() - coupon.Total(); change > 0) {
        state.day.change += change;
        Print("TROCO R$", Money(change));
    }
}

void Printer::CloseCoupon(std::string_view message) {
    RequireOpen(Document::Coupon);
    Require(state.coupon.totalled && state.coupon.Paid() >= state.coupon.Total(), Reason::NotPaid);
    if (!message.empty())
        Print(message);
    RecordCoupon();
    EndDocument();
}

bool Printer::CanCancelCoupon() const {
    return state.open == Document::Coupon || (state.open == Document::None && state.coupon.isLastDocument);
}

void Printer::CancelCoupon() {
    RequireWorking();
    Require(CanCancelCoupon(), Reason::CannotCancel);
    Coupon& coupon = state.coupon;
    Day& day = state.day;
    for (const auto* entries : {&coupon.items, &coupon.shares}) {
        for (const Item& entry : *entries) {
            // CancelItem has already reversed the cancelled ones.
            if (!entry.cancelled)
                Reverse(entry);
        }
    }
    for (const Payment& payment : coupon.payments) {
        day.payments[payment.form] -= payment.amount;
        if (payment.receiptIssued)
            ++day.receiptsCancelled;
        else if (FormNamed(payment.form).bound)
            --day.receiptsNotIssued;
    }
    // The same excess that Pay added; zero if the coupon was not yet fully paid.
    day.change -= std::max<Cents>(0, coupon.Paid() - coupon.Total());
    ++day.cancelledCoupons;
    coupon.cancelled = true;
    coupon.isLastDocument = false;

    if (state.open == Document::Coupon) {
        Centre("CUPOM FISCAL CANCELADO");
    } else {
        // A closed coupon is cancelled by a new document with its own COO, while coupon.coo still
        // names the old one. An open coupon just ends here.
        BeginDocument("CUPOM FISCAL CANCELADO");
        Print("COO do cupom cancelado:", Digits(coupon.coo, 6));
        Print("Valor da operação R$", Money(coupon.Total()));
    }
    RecordCoupon();
    EndDocument();
}

void Printer::RecordCoupon() {
    const Coupon& coupon = state.coupon;
    // A coupon closed and later cancelled is recorded twice under this key, first with "N" and
    // then with "S".
    const std::string key = Digits(state.counters.ccf, 6) + Digits(coupon.coo, 6);
    Record("E14", key + DateText(now_.date, "yyyymmdd") + Digits(coupon.discount, 13) + Digits(coupon.surcharge, 13) +
                      Digits(coupon.Total(), 14) + (coupon.cancelled ? "S" : "N") + Left(coupon.customer.name, 40));
    int number = 0;
    for (const Item& item : coupon.items) {
        Record("E15", key + Digits(++number, 3) + Left(item.code, 14) + Left(item.description, 100) +
                          Digits(item.quantity, 7) + Left(item.unit, 3) + Digits(item.unitPrice, 8) +
                          Digits(item.discount, 8) + Digits(item.surcharge, 8) + Digits(item.Net(), 14) +
                          Left(item.tax, 7) + (item.cancelled ? "S" : "N"));
    }
    for (const Payment& payment : coupon.payments)
        Record("E21", key + Left(payment.form, 15) + Digits(payment.amount, 13));
}

}  // namespace sim::ecf
