#pragma once

#include "sim/demo/Shop.h"
#include "sim/erp/Simulator.h"
#include "tests/support/data/TestCompany.h"

namespace demo = sim::erp::demo;

// A company that is ready to sell: the simulated ERP's demo shop (sim/erp/DemoShop.h) imported, with default price
// tables, the settings of both branches and a replica. Server() and Replica() are the supervisor's.
//
//     DemoShop shop;
//     shop.Replica().GetPrecoUnitarioVenda(shop.Branch(), shop.Item(demo::kRice), shop.PriceTable(), &price);
//     const auto cashier = shop.Connect(true, demo::kCashier.key);
//
// After sim::erp::Change, Import brings the change to the server's tables and the replica's.
class DemoShop : public TestCompany {
public:
    explicit DemoShop(Host host = Host::InProcess);

    // Imports, copies to the replica and reconnects, which empties the connections' caches.
    void Import(uint32_t tables = sim::demo::kAllTables);

    // Positions in the table files, the same on the server and in the replica; a user's is its key. Each throws
    // std::out_of_range when there is no such record.
    uint32_t Branch(const demo::Party& branch = demo::kMainBranch) const;
    uint32_t Printer(const demo::Printer& printer = demo::kPrinter) const;
    uint32_t Customer(const demo::Party& customer = demo::kCustomer) const;
    uint32_t Seller(const demo::Entry& seller = demo::kSeller) const;
    uint32_t PaymentForm(const demo::Entry& form = demo::kCash) const;
    uint32_t Condition(const demo::Entry& condition = demo::kAtOnce) const;
    uint32_t PriceTable(const demo::Entry& table = demo::kRetailPrices) const;
    uint32_t Message(const demo::Entry& message = demo::kThankYouMessage) const;
    uint32_t Equipment(const demo::Entry& equipment = demo::kFreezer) const;
    // The product key, by which documents name a product, a service or a grid combination.
    uint32_t Item(const demo::Item& item) const;
};
