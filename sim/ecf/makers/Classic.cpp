#include "sim/ecf/makers/Classic.h"

#include "base/settings/Paths.h"
#include "platform/IniFile.h"
#include "platform/Process.h"

namespace sim::ecf::classic {
namespace {

int32_t Bit(int number, bool set) {
    return set ? 1 << number : 0;
}

std::string Amount(Cents cents) {
    return Digits(cents, 14);
}

}  // namespace

int32_t CodeOf(Reason reason) {
    switch (reason) {
        case Reason::NoAnswer: return 0;
        case Reason::BadArgument: return -2;
        case Reason::RateNotProgrammed: return -3;
        case Reason::FileError: return -8;
        case Reason::PaymentFormNotProgrammed: return -24;
        case Reason::TotaliserNotProgrammed: return -25;
        case Reason::NotPaid: return -36;
        default: return -27;
    }
}

Tax TaxArg(const Printer& printer, std::string_view text) {
    if (text == "FF" || text == "II" || text == "NN")
        return text[0] + std::string("1");
    if (text.size() == 2)
        return printer.TaxInSlot(DigitsArg(text, 2, 2));
    const bool service = text.size() == 5 && ChoiceArg(text.substr(0, 1), "TS") == 'S';
    return printer.TaxAtRate(service, DigitsArg(text.substr(text.size() == 5 ? 1 : 0), 4, 4));
}

Customer CustomerArg(const char* document, size_t maxDocument, const char* name, const char* address) {
    return {TextArg(document, maxDocument), TextArg(name, 30), TextArg(address, 80)};
}

bool SimplifiedArg(std::string_view mode) {
    ChoiceArg(mode, "scSC");
    return SameName(mode, "s");
}

Range DateRange(std::string_view first, std::string_view last, std::string_view pattern) {
    return {Range::By::Date, DateArg(first, pattern), DateArg(last, pattern)};
}

Range CounterRange(Range::By by, std::string_view first, std::string_view last, size_t minDigits, size_t maxDigits) {
    return {by, DigitsArg(first, minDigits, maxDigits), DigitsArg(last, minDigits, maxDigits)};
}

Range DownloadRange(std::string_view type, std::string_view first, std::string_view last, std::string_view pattern) {
    switch (ChoiceArg(type, "012")) {
        case '1': return DateRange(first, last, pattern);
        case '2': return CounterRange(Range::By::Coo, first, last, 1, 6);
        default: Require(first.empty() && last.empty()); return {};
    }
}

void AdjustItem(Printer& printer, std::string_view item, std::string_view kind, std::string_view unit, Cents amount) {
    ChoiceArg(unit, "$");
    const int64_t number = ItemArg(item);
    const bool surcharge = ChoiceArg(kind, "AD") == 'A';
    printer.AdjustItem(number, surcharge ? amount : 0, surcharge ? 0 : amount);
}

void Total(Printer& printer, std::string_view kind, std::string_view unit, std::string_view amount) {
    ChoiceArg(kind, "AD");
    Total(printer, kind, unit, amount, amount);
}

void Total(Printer& printer, std::string_view kind, std::string_view unit, std::string_view surcharge,
           std::string_view discount) {
    ChoiceArg(unit, "$");
    const char which = ChoiceArg(kind, "ADX");
    printer.Total(which == 'D' ? 0 : MoneyArg(surcharge), which == 'A' ? 0 : MoneyArg(discount));
}

void PrintPlainReport(Printer& printer, std::string_view text) {
    if (printer.state.open == Document::None)
        printer.OpenReport(1);
    printer.PrintText(Document::Report, text);
}

int32_t Status1(const Printer& printer) {
    const Faults& faults = printer.state.faults;
    return Bit(7, faults.paperOut) | Bit(6, faults.paperLow) | Bit(5, faults.clockError) |
           Bit(4, faults.mechanismError) | Bit(1, printer.state.open == Document::Coupon);
}

int32_t Status2(const Printer& printer) {
    return Bit(6, printer.state.faults.fiscalMemoryFull) | Bit(5, printer.state.faults.workingMemoryError);
}

int32_t FiscalFlags(const Printer& printer) {
    const State& state = printer.state;
    const bool coupon = state.open == Document::Coupon;
    return Bit(0, coupon) | Bit(1, coupon && state.coupon.totalled) | Bit(2, state.summerTime) |
           Bit(3, printer.DayClosed()) | Bit(5, printer.CanCancelCoupon()) | Bit(7, state.faults.fiscalMemoryFull);
}

std::string Rates(const State& state) {
    return Slots(state.rates.size(), ",", [&](size_t i) { return Digits(state.rates[i].hundredths, 4); });
}

std::string RatePositions(const State& state, bool service, int firstPosition) {
    Lines positions;
    for (const Rate& rate : state.rates) {
        if (rate.hundredths != 0 && rate.service == service)
            positions.push_back(Digits(firstPosition, 2));
        ++firstPosition;
    }
    return Join(positions, ",");
}

std::string PaymentForms(const State& state, size_t amountWidth) {
    return Slots(kMaxPaymentForms, ",", [&](size_t i) {
        const PaymentForm form = At(state.paymentForms, i);
        return Left(form.name, 16) + Digits(At(state.day.payments, form.name), amountWidth) +
               Digits(state.coupon.PaidWith(form.name), amountWidth) + (form.bound ? "1" : "0");
    });
}

std::string NonFiscalNames(const State& state, size_t slots) {
    return Slots(slots, ",", [&](size_t i) { return Left(At(state.nonFiscalTotalisers, i), 19); });
}

std::string Reports(const State& state) {
    return Slots(kMaxReports, ",", [&](size_t i) {
        const std::string name = At(state.reports, i);
        return Digits(At(state.day.reports, name), 4) + Left(name, 17);
    });
}

std::string LastReduction(const Printer& printer) {
    const Reduction z = printer.LastReduction();
    const Day& day = z.day;
    const State& state = printer.state;
    const auto tax = [&](const Tax& name) { return Amount(At(day.taxes, name)); };
    const auto nonFiscal = [&](size_t i) { return At(day.nonFiscal, At(state.nonFiscalTotalisers, i)); };
    // clang-format off
    return Join({
        "00", Digits(z.counters.cro, 4), Digits(z.counters.crz, 4), Digits(z.counters.coo, 6),
        Digits(z.counters.gnf, 6), Digits(z.counters.ccf, 6), Digits(z.counters.grg, 6), Digits(z.counters.cfd, 6),
        "0000", Digits(day.cancelledCoupons, 4),
        Slots(30, "", [&](size_t i) { return Digits(nonFiscal(i).count, 4); }),
        Slots(kMaxReports, "", [&](size_t i) { return Digits(At(day.reports, At(state.reports, i)), 4); }),
        Digits(day.cdc, 4), Digits(day.receiptsNotIssued, 4), Digits(day.receiptsCancelled, 4),
        Digits(z.grandTotal, 18),
        Slots(kMaxRates, "", [&](size_t i) { return tax(TaxOfSlot(z.rates, i)); }),
        tax("I1"), tax("N1"), tax("F1"), tax("IS1"), tax("NS1"), tax("FS1"),
        Amount(day.discounts.goods), Amount(day.discounts.services),
        Amount(day.surcharges.goods), Amount(day.surcharges.services),
        Amount(day.cancellations.goods), Amount(day.cancellations.services),
        Slots(28, "", [&](size_t i) { return Amount(nonFiscal(i).amount); }),
        Amount(At(day.nonFiscal, kWithdrawal).amount), Amount(At(day.nonFiscal, kSupply).amount),
        Amount(0), Amount(0), Amount(0),  // no command adjusts or cancels a non-fiscal operation
        Slots(kMaxRates, "", [&](size_t i) { return Digits(At(z.rates, i).hundredths, 4); }),
        DateText(day.movementDate, "ddmmyy"),
    }, ",");
    // clang-format on
}

std::string ReplyFile(std::string_view settingsFile, std::string_view name) {
    const platform::IniFile settings(ConcatenaPath(ExtraiDiretorio(platform::ExecutablePath()), settingsFile));
    const std::string folder = settings.Get("Sistema", "Path").value_or("");
    return ConcatenaPath(folder.empty() ? GetPathInstalacao() : folder, name);
}

Lines Type60(const Printer& printer, bool analytic) {
    const State& state = printer.state;
    const std::string key = Digits(printer.Now().date, 8) + Left(state.identity.serial, 20);
    if (!analytic) {
        return {"60M" + key + Digits(state.identity.till, 3) + "2D" + Digits(state.day.firstCoo, 6) +
                Digits(state.counters.coo, 6) + Digits(state.counters.crz, 6) + Digits(state.counters.cro, 3) +
                Digits(state.day.gross, 16) + Digits(state.grandTotal, 16)};
    }
    Lines lines;
    for (const auto& [tax, amount] : state.day.taxes)
        lines.push_back("60A" + key + Left(tax, 4) + Digits(amount, 12));
    return lines;
}

}  // namespace sim::ecf::classic
