#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/ecf/core/State.h"
#include "sim/ecf/core/Text.h"

namespace sim::ecf {

inline constexpr size_t kColumns = 48;
inline constexpr size_t kMaxRates = 16;
inline constexpr size_t kMaxPaymentForms = 20;
inline constexpr size_t kMaxReports = 30;

// One line of the detail memory: printed, or a record in the tax office's layout.
struct JournalLine {
    int coo = 0;
    uint32_t date = 0;
    bool printed = true;
    std::string text;
};

struct Range {
    enum class By { Date, Reduction, Coo, Everything };
    By by = By::Everything;
    int64_t first = 0;
    int64_t last = 0;
};

bool IsService(const Tax& tax);
Tax TaxOfSlot(const std::vector<Rate>& rates, size_t index);

// The rules of a fiscal printer, the same for every maker. An object lives for one command: it changes the state that
// it was given and collects what it prints. Every command throws Refusal where a printer would refuse; the caller then
// drops both.
class Printer {
public:
    Printer(State& state, Moment systemTime);

    State& state;

    Moment Now() const { return now_; }
    const std::vector<JournalLine>& Output() const { return output_; }

    bool DayClosed() const;         // today's Z reduction was made
    bool ReductionPending() const;  // the movement is of an earlier day and two o'clock has passed
    bool CanCancelCoupon() const;
    Reduction LastReduction() const;  // all zeros before the first

    // Tax totalisers, as the makers name them. Slots and ordinals count from 1.
    Tax TaxInSlot(int64_t slot) const;
    Tax NthTax(bool service, int64_t ordinal) const;
    Tax TaxAtRate(bool service, int64_t hundredths) const;

    // The coupon. Item 0 is the last one.
    void OpenCoupon(const Customer& customer);
    void Sell(Item item);
    void AdjustItem(int64_t number, Cents surcharge, Cents discount);
    void CancelItem(int64_t number);
    // May be repeated: an adjustment that was already given is not given twice.
    void Total(Cents surcharge, Cents discount);
    void Pay(std::string_view form, Cents amount, int instalments = 1);  // totals first if nobody did
    void CloseCoupon(std::string_view message);
    void CancelCoupon();

    // Non-fiscal documents. A COO of 0 is that of the last coupon.
    void Supply(Cents amount, std::string_view form);
    void Withdraw(Cents amount);
    void OpenBoundReceipt(std::string_view form, Cents amount, int64_t coo);
    void OpenReport(int64_t number);
    void PrintText(Document document, std::string_view text);
    void CloseDocument(Document document);
    void PrintSettings();
    void PrintSlip(std::string_view text);  // an authentication or a cheque: no document, no counter
    void PrintCheque(int64_t bank, Cents amount, const std::string& payee, const std::string& city, uint32_t date,
                     const std::string& message);

    void ReadX();
    void ReduceZ();
    void PrintFiscalMemory(const Range& range, bool simplified);

    // Programming. Naming again what already exists changes nothing.
    void AddRate(Rate rate, size_t slot = 0);
    void AddPaymentForm(const PaymentForm& form);
    void NameReport(int64_t number, const std::string& name);  // number 0 takes the first free one
    void SetTruncation(bool truncates);
    void SetSummerTime(bool on);

private:
    void RequireWorking() const;
    void RequireOpen(Document document) const;
    void BeginMovement();
    const PaymentForm& FormNamed(std::string_view name) const;
    Item& LiveItem(int64_t number);
    void Post(const Item& entry);
    void Reverse(const Item& entry);
    void Spread(Cents amount, Cents Item::*as);
    void MoveCash(const std::string& totaliser, Cents amount);
    void RecordCoupon();

    void BeginDocument(std::string_view title, const std::string& counters = {});
    void EndDocument(std::string_view code = {});
    void PrintTotals();
    void Print(std::string_view text);
    void Print(std::string_view left, std::string_view right);
    void Centre(std::string_view text);
    void Record(std::string_view type, const std::string& fields);

    Moment now_;
    std::vector<JournalLine> output_;
};

}  // namespace sim::ecf
