/*
 * Turns what the printer does into the lines of output_, either printed ones or data records, each
 * tagged with the current COO and date. BeginDocument and EndDocument frame every document printed
 * through them: the first counts the COO and prints the header, the second prints the footer and
 * marks the printer as having nothing open.
 */
#include <algorithm>

#include "sim/ecf/core/Memory.h"
#include "sim/ecf/core/Printer.h"

namespace sim::ecf {
namespace {

const std::string kRule(kColumns, '-');

}  // namespace

void Printer::Print(std::string_view text) {
    std::string line;
    const auto feed = [&] { output_.push_back({state.counters.coo, now_.date, true, std::exchange(line, {})}); };
    for (const char letter : text) {
        if (letter == '\n') {
            // A line feed ends the line even when it is empty.
            feed();
        } else if (static_cast<unsigned char>(letter) >= ' ') {
            // Wraps only when another character arrives, so a text of exactly kColumns gives one
            // line and no blank one after it.
            if (line.size() == kColumns)
                feed();
            line += letter;
        }
    }
    // Runs for an empty text too, which is how Print("") feeds a blank line.
    feed();
}

void Printer::Print(std::string_view left, std::string_view right) {
    Print(TwoColumns(left, right));
}

void Printer::Centre(std::string_view text) {
    // The minimum keeps the unsigned subtraction from wrapping when the text is wider than the
    // paper; such a text gets no indent and is wrapped by Print.
    Print(std::string((kColumns - std::min(kColumns, text.size())) / 2, ' ') + std::string(text));
}

void Printer::Record(std::string_view type, const std::string& fields) {
    // Marked as not printed and kept whole, without the wrapping that Print does.
    output_.push_back({state.counters.coo, now_.date, false, RecordPrefix(state, type) + fields});
}

void Printer::BeginDocument(std::string_view title, const std::string& counters) {
    // Comes first because Print tags its lines with this counter, so the header already belongs to
    // the new document.
    CountOn(state.counters.coo);
    // Ends the chance to cancel a closed coupon; OpenCoupon sets the flag again for its own.
    state.coupon.isLastDocument = false;
    const Identity& identity = state.identity;
    Centre(identity.owner);
    Centre(identity.address);
    Print("CNPJ:" + identity.cnpj, "IE:" + identity.stateRegistration);
    Print(kRule);
    Print(DateText(now_.date) + " " + TimeText(now_.time) + (state.summerTime ? "V" : ""),
          "COO:" + Digits(state.counters.coo, 6));
    if (!counters.empty())
        Print("", counters);
    Centre(title);
}

// `code` is the tax office's name for a document that is not a coupon.
void Printer::EndDocument(std::string_view code) {
    const Identity& identity = state.identity;
    const Counters& counters = state.counters;
    // Coupons get their records from RecordCoupon instead.
    if (!code.empty()) {
        Record("E16", Digits(counters.coo, 6) + Digits(counters.gnf, 6) + Digits(counters.grg, 6) +
                          Digits(state.day.cdc, 4) + Digits(counters.crz, 6) + std::string(code) +
                          DateText(now_.date, "yyyymmdd") + Digits(now_.time, 6));
    }
    Print(kRule);
    if (!state.application.empty())
        Print(state.application);
    Print(identity.brand + " " + identity.model + " " + identity.kind);
    Print("VERSÃO:" + identity.firmware, "ECF:" + Digits(identity.till, 3) + " LJ:" + Digits(identity.store, 4));
    Print("FAB:" + identity.serial, "BR");
    Print("");
    // CanCancelCoupon then depends on isLastDocument alone.
    state.open = Document::None;
}

void Printer::PrintTotals() {
    const Day& day = state.day;
    Print("Contador de Reinício de Operação:", Digits(state.counters.cro, 3));
    Print("Contador de Reduções Z:", Digits(state.counters.crz, 4));
    Print("Contador de Cupom Fiscal:", Digits(state.counters.ccf, 6));
    Print("Cupons Fiscais Cancelados:", Digits(day.cancelledCoupons, 4));
    Print("TOTALIZADOR GERAL:", Money(state.grandTotal));
    for (const auto& [label, amount] : DayTotals(day, state.rates))
        Print(label, Money(amount));
    Centre("TOTALIZADORES NÃO FISCAIS");
    // Follows the order of the configured list, not the alphabetical one of the day's map; the
    // payment forms below do the same.
    for (const std::string& name : state.nonFiscalTotalisers)
        Print(name + " CON:" + Digits(At(day.nonFiscal, name).count, 4), Money(At(day.nonFiscal, name).amount));
    Centre("MEIOS DE PAGAMENTO");
    for (const PaymentForm& form : state.paymentForms)
        Print(form.name, Money(At(day.payments, form.name)));
    Print("TROCO", Money(day.change));
}

}  // namespace sim::ecf
