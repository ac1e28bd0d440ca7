#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Everything that a simulated fiscal printer remembers. Texts are Windows-1252, dates yyyymmdd, times hhmmss.
namespace sim::ecf {

using Cents = int64_t;

struct Moment {
    uint32_t date = 0;
    uint32_t time = 0;

    bool operator==(const Moment&) const = default;
};

struct Identity {
    std::string serial = "ZQ011600000000012345";
    std::string additionalMemory;  // the letter of an additional fiscal memory, if there is one
    std::string brand = "BEMATECH";
    std::string model = "MP-4000 TH FI";
    std::string kind = "ECF-IF";
    std::string firmware = "010001";
    std::string nationalCode;  // for the libraries that tell it
    Moment firmwareRecorded{20150310, 93000};
    int till = 1;
    int store = 1;
    std::string owner = "MERCADO EXEMPLO LTDA";
    std::string address = "RUA DAS FLORES, 100 - FLORIANÓPOLIS - SC";
    std::string cnpj = "11222333000181";
    std::string stateRegistration = "251040852";

    bool operator==(const Identity&) const = default;
};

// The COO, CCF, GNF and GRG have six digits, the CRZ and CDC four: after its last value a counter counts again from 1.
inline constexpr int kLastOfSixDigits = 999'999;
inline constexpr int kLastOfFourDigits = 9'999;

constexpr int NextOf(int value, int last = kLastOfSixDigits) {
    return value % last + 1;
}

// Moves the counter on by one and gives its new value.
constexpr int CountOn(int& counter, int last = kLastOfSixDigits) {
    return counter = NextOf(counter, last);
}

struct Counters {
    int coo = 0;  // every document
    int ccf = 0;  // coupons
    int gnf = 0;  // non-fiscal operations
    int grg = 0;  // management reports
    int crz = 0;  // Z reductions
    int cro = 1;  // restarts after a technical intervention
    int cfd = 0;  // detail-tape printouts

    bool operator==(const Counters&) const = default;
};

struct Rate {
    int hundredths = 0;  // of a percent; 0 is an unused slot
    bool service = false;

    bool operator==(const Rate&) const = default;
};

struct PaymentForm {
    std::string name;
    bool bound = false;  // accepts a bound credit or debit receipt

    bool operator==(const PaymentForm&) const = default;
};

// A total that is kept apart for goods (ICMS) and services (ISSQN).
struct Split {
    Cents goods = 0;
    Cents services = 0;

    Cents& Of(bool service) { return service ? services : goods; }
    Cents Sum() const { return goods + services; }

    bool operator==(const Split&) const = default;
};

struct Tally {
    Cents amount = 0;
    int count = 0;

    bool operator==(const Tally&) const = default;
};

// The name of a tax totaliser: "T01" or "S05" for the rate in that slot; "F1", "I1", "N1", "FS1", "IS1", "NS1".
using Tax = std::string;

// What a Z reduction records and clears. gross = sum of taxes + discounts + cancellations.
struct Day {
    uint32_t movementDate = 0;  // 0 until the first coupon or cash movement
    int firstCoo = 1;
    Cents gross = 0;
    Split discounts, surcharges, cancellations;
    std::map<Tax, Cents> taxes;
    std::map<std::string, Cents> payments;
    Cents change = 0;
    std::map<std::string, Tally> nonFiscal;
    std::map<std::string, int> reports;
    int cancelledCoupons = 0;
    int cdc = 0;  // bound receipts
    int receiptsNotIssued = 0;
    int receiptsCancelled = 0;

    bool operator==(const Day&) const = default;
};

struct Reduction {
    Moment issued;
    Counters counters;
    Cents grandTotal = 0;
    std::vector<Rate> rates;
    Day day;

    bool operator==(const Reduction&) const = default;
};

struct Customer {
    std::string document, name, address;

    bool operator==(const Customer&) const = default;
};

struct Item {
    std::string code, description, unit;
    int64_t quantity = 0;   // thousandths
    int64_t unitPrice = 0;  // thousandths
    Tax tax;
    Cents discount = 0;
    Cents surcharge = 0;
    Cents gross = 0;  // worked out by the printer
    bool cancelled = false;

    Cents Net() const { return gross - discount + surcharge; }

    bool operator==(const Item&) const = default;
};

struct Payment {
    std::string form;
    Cents amount = 0;
    int instalments = 1;
    bool receiptIssued = false;

    bool operator==(const Payment&) const = default;
};

// The open coupon, or else the last one.
struct Coupon {
    int coo = 0;
    Customer customer;
    std::vector<Item> items;
    Cents discount = 0;        // on the subtotal
    Cents surcharge = 0;       // on the subtotal
    std::vector<Item> shares;  // those two, spread over the tax totalisers
    std::vector<Payment> payments;
    bool totalled = false;
    bool cancelled = false;
    bool isLastDocument = false;  // nothing but its own bound receipts was printed since

    Cents Total() const;
    Cents Paid() const;
    Cents PaidWith(const std::string& form) const;

    bool operator==(const Coupon&) const = default;
};

enum class Document { None, Coupon, BoundReceipt, Report };

// A fault in one entry point of the maker's library.
struct CallFault {
    std::string function;
    int skip = 0;                      // calls that go well first
    int times = 1;                     // calls that it then hits
    std::optional<int32_t> code;       // returned instead of doing the work
    std::optional<std::string> reply;  // put into every reply buffer instead of the true reply
    bool powerLostBefore = false;      // the printer goes off and the command is not done
    bool powerLostAfter = false;       // the command is done, but the printer goes off before it answers

    bool operator==(const CallFault&) const = default;
};

struct Faults {
    bool off = false;
    bool paperOut = false;
    bool paperLow = false;
    bool clockError = false;
    bool mechanismError = false;
    bool fiscalMemoryFull = false;
    bool workingMemoryError = false;
    std::vector<CallFault> calls;

    bool operator==(const Faults&) const = default;
};

inline constexpr char kWithdrawal[] = "Sangria";
inline constexpr char kSupply[] = "Suprimento";

struct State {
    Identity identity;
    int64_t clockOffsetSeconds = 0;  // from the system's clock
    bool summerTime = false;
    bool truncates = true;
    bool drawerOpen = false;
    std::string application;
    std::map<std::string, std::string> settings;  // whatever else a maker's library stores

    std::vector<Rate> rates{{1800, false}, {1200, false}, {700, false}, {2500, false}, {500, true}};
    std::vector<PaymentForm> paymentForms{{"Dinheiro", false}, {"Cheque", true}, {"Cartao", true}};
    std::vector<std::string> nonFiscalTotalisers{kWithdrawal, kSupply};
    std::vector<std::string> reports{"Gerencial Geral"};  // report n is at n - 1; empty is an unused slot

    Counters counters;
    Cents grandTotal = 0;
    Day day;
    Document open = Document::None;
    Coupon coupon;
    std::string unfinishedLine;  // of the free text in a receipt or report
    std::vector<Reduction> reductions;

    Faults faults;
    bool logCalls = false;

    bool operator==(const State&) const = default;
};

}  // namespace sim::ecf
