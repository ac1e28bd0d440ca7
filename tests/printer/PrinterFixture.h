#pragma once

#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/text/CampoTexto.h"
#include "printer/CFConexaoImpressora.h"
#include "printer/MsgImpressora.h"
#include "sim/ecf/Simulator.h"
#include "tests/support/FakeClock.h"

using Maker = CCFConexaoImpressora::CFFabricanteImpressora;
using Calls = std::vector<std::string>;
using sim::ecf::Model;
using sim::ecf::State;

// What tells one driver from another in the tests that all of them run. A new driver is a row of Drivers().
struct Driver {
    std::string name;
    Model model;
    std::string library;                // its file in the installation folder
    std::set<std::string> unsupported;  // operations that answer "not supported"
    std::set<std::string> unreported;   // what it leaves zero or empty, by operation or member
    std::set<std::string> unchecked;    // arguments that it has no use for, or takes in any form
    NumeroMensagem refused;             // its code for a command that the printer refuses
    std::string prefix;                 // of the functions below
    std::vector<std::string> statusCalls;
    std::string lastReductionCall;
    std::vector<std::string> otherReplyCalls;  // whose replies are taken apart
};

const std::vector<Driver>& Drivers();
inline void PrintTo(const Driver& driver, std::ostream* out) {
    *out << driver.name;
}

// A simulated printer of one model with a facade open on it, on 10 March 2026 at nine.
class PrinterFixture : public testing::Test {
protected:
    void Connect(Model model);

    // Taxed by "F", "I", "N", or by a programmed rate: "T18", "S5".
    REG_PXPRINT_CUPOM_FISCAL_ITEM Item(CURRENCY quantity, CURRENCY price, std::string_view tax, CURRENCY discount = 0);
    static REG_PXPRINT_CUPOM_FISCAL_FORMA_PAGAMENTO Payment(std::string_view form, CURRENCY amount,
                                                            int instalments = 1);
    static REG_PXPRINT_COMPROVANTE_NAO_FISCAL Receipt(std::string_view form, CURRENCY amount, uint32_t coo);
    CCFControlePathECF Paths();

    // The code of the failure, or 0.
    NumeroMensagem CodeOf(bool succeeded) const;

    // Starts the simulator's logs of calls and replies afresh.
    static void WatchCalls();

    FakeClock clock_{{2026, 3, 10, 9, 0, 0}};
    CCFConexaoImpressora printer_;
};

class EveryDriver : public PrinterFixture, public testing::WithParamInterface<Driver> {
protected:
    void SetUp() override { Connect(GetParam().model); }

    bool Reports(const std::string& what) const { return !GetParam().unreported.contains(what); }
    bool Checks(const std::string& what) const { return !GetParam().unchecked.contains(what); }

    // True when the operation worked. Where the driver does not support it, expects that code.
    bool Ran(const std::string& operation, bool succeeded);
};
