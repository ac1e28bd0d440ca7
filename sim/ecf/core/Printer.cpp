#include "sim/ecf/core/Printer.h"

#include <algorithm>

#include "sim/ecf/core/Memory.h"

namespace sim::ecf {
namespace {

constexpr int64_t kHour = 3600;

}  // namespace

bool IsService(const Tax& tax) {
    return tax.find('S') != std::string::npos;
}

Tax TaxOfSlot(const std::vector<Rate>& rates, size_t index) {
    return (At(rates, index).service ? "S" : "T") + Digits(static_cast<int64_t>(index) + 1, 2);
}

Printer::Printer(State& state, Moment systemTime)
    : state(state), now_(FromSeconds(ToSeconds(systemTime) + state.clockOffsetSeconds)) {}

bool Printer::DayClosed() const {
    return !state.reductions.empty() && state.reductions.back().day.movementDate >= now_.date;
}

bool Printer::ReductionPending() const {
    return state.day.movementDate != 0 && ToSeconds(now_) >= ToSeconds({state.day.movementDate, 0}) + 26 * kHour;
}

Reduction Printer::LastReduction() const {
    return state.reductions.empty() ? Reduction{.counters = {.cro = 0}, .day = {.firstCoo = 0}}
                                    : state.reductions.back();
}

Tax Printer::TaxInSlot(int64_t slot) const {
    Require(slot >= 1 && At(state.rates, slot - 1).hundredths != 0, Reason::RateNotProgrammed);
    return TaxOfSlot(state.rates, slot - 1);
}

Tax Printer::NthTax(bool service, int64_t ordinal) const {
    for (size_t i = 0; i < state.rates.size(); ++i) {
        if (state.rates[i].hundredths != 0 && state.rates[i].service == service && --ordinal == 0)
            return TaxOfSlot(state.rates, i);
    }
    throw Refusal{Reason::RateNotProgrammed};
}

Tax Printer::TaxAtRate(bool service, int64_t hundredths) const {
    const auto found = std::ranges::find_if(
        state.rates, [&](const Rate& rate) { return rate.service == service && rate.hundredths == hundredths; });
    return TaxInSlot(found - state.rates.begin() + 1);
}

void Printer::RequireWorking() const {
    const Faults& faults = state.faults;
    Require(!faults.paperOut, Reason::PaperOut);
    Require(!faults.clockError && !faults.mechanismError && !faults.workingMemoryError, Reason::Hardware);
}

void Printer::RequireOpen(Document document) const {
    RequireWorking();
    Require(state.open == document, Reason::WrongState);
}

void Printer::BeginMovement() {
    RequireOpen(Document::None);
    Require(!state.faults.fiscalMemoryFull, Reason::Hardware);
    Require(!DayClosed(), Reason::DayClosed);
    Require(!ReductionPending(), Reason::ReductionPending);
    if (state.day.movementDate == 0)
        state.day.movementDate = now_.date;
}

const PaymentForm& Printer::FormNamed(std::string_view name) const {
    const auto found =
        std::ranges::find_if(state.paymentForms, [&](const PaymentForm& form) { return SameName(form.name, name); });
    Require(found != state.paymentForms.end(), Reason::PaymentFormNotProgrammed);
    return *found;
}

void Printer::MoveCash(const std::string& totaliser, Cents amount) {
    Require(amount > 0);
    BeginMovement();
    BeginDocument("COMPROVANTE NÃO-FISCAL", "GNF:" + Digits(CountOn(state.counters.gnf), 6));
    Tally& tally = state.day.nonFiscal[totaliser];
    tally.amount += amount;
    Print(totaliser + " CON:" + Digits(++tally.count, 4), Money(amount));
}

void Printer::Supply(Cents amount, std::string_view form) {
    const std::string name = form.empty() ? state.paymentForms.at(0).name : FormNamed(form).name;
    MoveCash(kSupply, amount);
    state.day.payments[name] += amount;
    Print(name, Money(amount));
    EndDocument("CN");
}

void Printer::Withdraw(Cents amount) {
    MoveCash(kWithdrawal, amount);
    EndDocument("CN");
}

void Printer::OpenBoundReceipt(std::string_view form, Cents amount, int64_t coo) {
    RequireOpen(Document::None);
    Coupon& coupon = state.coupon;
    const PaymentForm& named = FormNamed(form);
    Require(named.bound && coupon.isLastDocument && (coo == 0 || coo == coupon.coo), Reason::WrongState);
    const auto payment = std::ranges::find_if(coupon.payments, [&](const Payment& candidate) {
        return candidate.form == named.name && candidate.amount == amount && !candidate.receiptIssued;
    });
    Require(payment != coupon.payments.end(), Reason::WrongState);

    payment->receiptIssued = true;
    --state.day.receiptsNotIssued;
    BeginDocument("COMPROVANTE CRÉDITO OU DÉBITO", "GNF:" + Digits(CountOn(state.counters.gnf), 6) +
                                                       " CDC:" + Digits(CountOn(state.day.cdc, kLastOfFourDigits), 4));
    coupon.isLastDocument = true;
    Centre(named.name);
    Print("COO do documento vinculado:", Digits(coupon.coo, 6));
    Print("Valor da compra R$", Money(coupon.Total()));
    Print("Valor do pagamento R$", Money(amount));
    state.open = Document::BoundReceipt;
}

void Printer::OpenReport(int64_t number) {
    RequireOpen(Document::None);
    const std::string name = At(state.reports, number - 1);
    Require(!name.empty(), Reason::ReportNotProgrammed);
    BeginDocument("RELATÓRIO GERENCIAL",
                  "GNF:" + Digits(CountOn(state.counters.gnf), 6) + " GRG:" + Digits(CountOn(state.counters.grg), 6));
    ++state.day.reports[name];
    Centre(name);
    state.open = Document::Report;
}

void Printer::PrintText(Document document, std::string_view text) {
    RequireOpen(document);
    // A long text comes in blocks that end anywhere, so a line is printed only once it is complete.
    std::string& pending = state.unfinishedLine;
    pending += text;
    if (const size_t end = pending.rfind('\n'); end != std::string::npos) {
        Print(std::string_view(pending).substr(0, end));
        pending.erase(0, end + 1);
    }
}

void Printer::CloseDocument(Document document) {
    Require(document == Document::BoundReceipt || document == Document::Report, Reason::WrongState);
    RequireOpen(document);
    if (!state.unfinishedLine.empty())
        Print(state.unfinishedLine);
    state.unfinishedLine.clear();
    EndDocument(document == Document::Report ? "RG" : "CC");
}

void Printer::PrintSettings() {
    OpenReport(1);
    Print("Cálculo do item", state.truncates ? "TRUNCA" : "ARREDONDA");
    for (size_t i = 0; i < state.rates.size(); ++i)
        Print("Alíquota " + TaxOfSlot(state.rates, i), Money(state.rates[i].hundredths) + "%");
    for (const PaymentForm& form : state.paymentForms)
        Print(form.name, form.bound ? "VINCULADO" : "");
    CloseDocument(Document::Report);
}

void Printer::PrintSlip(std::string_view text) {
    RequireWorking();
    Print(text);
}

void Printer::PrintCheque(int64_t bank, Cents amount, const std::string& payee, const std::string& city, uint32_t date,
                          const std::string& message) {
    PrintSlip("CHEQUE " + Digits(bank, 3) + " R$ " + Money(amount) + "\n" + payee + "\n" + city + ", " +
              DateText(date) + "\n" + message);
}

void Printer::ReadX() {
    RequireOpen(Document::None);
    BeginDocument("LEITURA X");
    PrintTotals();
    EndDocument();
}

void Printer::ReduceZ() {
    RequireOpen(Document::None);
    Require(!state.faults.fiscalMemoryFull, Reason::Hardware);
    Require(!DayClosed(), Reason::DayClosed);
    if (state.day.movementDate == 0)
        state.day.movementDate = now_.date;
    CountOn(state.counters.crz, kLastOfFourDigits);
    BeginDocument("REDUÇÃO Z", "CRZ:" + Digits(state.counters.crz, 4));
    Print("MOVIMENTO DO DIA:", DateText(state.day.movementDate));
    PrintTotals();
    EndDocument("RZ");
    state.reductions.push_back({now_, state.counters, state.grandTotal, state.rates, state.day});
    state.day = {.firstCoo = NextOf(state.counters.coo)};
}

void Printer::PrintFiscalMemory(const Range& range, bool simplified) {
    RequireOpen(Document::None);
    const std::vector<std::string> reading = FiscalMemoryReading(state, range, simplified);
    BeginDocument(reading.front());
    for (size_t i = 1; i < reading.size(); ++i)
        Print(reading[i]);
    EndDocument();
}

void Printer::AddRate(Rate rate, size_t slot) {
    Require(rate.hundredths > 0 && rate.hundredths <= 9999);
    Require(state.open == Document::None, Reason::WrongState);
    std::vector<Rate>& rates = state.rates;
    if (std::ranges::any_of(rates,
                            [&](Rate r) { return r.hundredths == rate.hundredths && r.service == rate.service; }))
        return;
    const size_t index = slot != 0 ? slot - 1 : std::ranges::find(rates, 0, &Rate::hundredths) - rates.begin();
    Require(index < kMaxRates && At(rates, index).hundredths == 0, Reason::NoRoom);
    rates.resize(std::max(rates.size(), index + 1));
    rates[index] = rate;
}

void Printer::AddPaymentForm(const PaymentForm& form) {
    Require(!SameName(form.name, ""));
    Require(state.open == Document::None, Reason::WrongState);
    if (std::ranges::any_of(state.paymentForms, [&](const PaymentForm& f) { return SameName(f.name, form.name); }))
        return;
    Require(state.paymentForms.size() < kMaxPaymentForms, Reason::NoRoom);
    state.paymentForms.push_back(form);
}

void Printer::NameReport(int64_t number, const std::string& name) {
    Require(!SameName(name, ""));
    Require(state.open == Document::None, Reason::WrongState);
    std::vector<std::string>& reports = state.reports;
    if (std::ranges::any_of(reports, [&](const std::string& report) { return SameName(report, name); }))
        return;
    const size_t index = number != 0 ? number - 1 : std::ranges::find(reports, "") - reports.begin();
    Require(index < kMaxReports && At(reports, index).empty(), Reason::NoRoom);
    reports.resize(std::max(reports.size(), index + 1));
    reports[index] = name;
}

void Printer::SetTruncation(bool truncates) {
    Require(truncates == state.truncates || state.day.movementDate == 0, Reason::WrongState);
    state.truncates = truncates;
}

void Printer::SetSummerTime(bool on) {
    Require(on != state.summerTime && state.day.movementDate == 0, Reason::WrongState);
    state.summerTime = on;
    state.clockOffsetSeconds += on ? kHour : -kHour;
}

}  // namespace sim::ecf
