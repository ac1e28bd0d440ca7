#pragma once

#include "base/CFDadosInicializa.h"
#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "platform/File.h"
#include "sim/demo/zqdemo/Options.h"
#include "sim/erp/DemoShop.h"
#include "sim/erp/Generated.h"

namespace sim::demo {

// The demo's installation, in the root that ZQECF_ROOT names. Everything here throws on failure.
class Installation {
public:
    // Takes the root for this process. One that holds a company and was not made by the demo is refused, and so are
    // options that contradict how it was set up.
    explicit Installation(const Options& options);

    bool IsSetUp() const;
    // The system, the simulators, the imported company, the replica and the enrolled printer.
    void SetUp();

    ecf::Model Printer() const { return printer_; }
    erp::Generated Catalogue() const { return {.products = products_}; }

    // The manager's connection, through the host.
    CCFBufferDados& Server();

private:
    platform::FileLock lock_;
    ecf::Model printer_;
    uint32_t products_;
    CCFBufferDados server_;
    bool connected_ = false;
};

CCFDadosInicializa IdentityOf(const erp::demo::User& user);

// For every process of the installation, and for its printer.
void SetClock(CCFDataEx moment);
// Never back, which no fiscal printer would accept.
void AdvanceClock(CCFDataEx moment);

}  // namespace sim::demo
