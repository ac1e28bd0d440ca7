#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "printer/CFConexaoImpressora.h"

// An accountant's check of a closed day: each place that records it gives the figures that it holds, worked out from
// nothing but its own content, and they must be the printer's to the cent. Everything throws std::runtime_error.
namespace sim::demo {

struct Figures {
    // By name, such as "net sales". One that is 0 may be left out.
    using Amounts = std::map<std::string, CURRENCY>;

    std::string source;
    // A source that doesn't hold a group leaves it empty.
    Amounts sales;     // gross and net, and what lies between them
    Amounts taxes;     // net sales by tax totaliser
    Amounts payments;  // by the printer's name of the form, less change
    Amounts coupons;   // counts

    CURRENCY NetSales() const;
    int64_t Coupons() const;
};

// What the simulated printer has in its fiscal memory, which no code of the system has touched.
Figures FromFiscalMemory(uint32_t day);
// The same as its driver reports it.
Figures FromLastReduction(CCFConexaoImpressora& printer);

Figures FromStoredCoupons(CCFBufferDados& server, const CCFDadosEmissorECF& printer, uint32_t day);
Figures FromDailySummary(CCFBufferDados& server, const CCFDadosEmissorECF& printer, uint32_t day);

// By day: what the records of that printer's reductions, coupons and items say, and those of the payments on a day
// when no other printer of the branch sold (as the server's coupons tell) and the file holds none, since they cover
// every printer.
std::multimap<uint32_t, Figures> FromRegistersFile(CCFBufferDados& server, std::string_view path,
                                                   const CCFDadosEmissorECF& printer);

// A line for each figure of `other` that is not the printer's.
std::vector<std::string> Differences(const Figures& printer, const Figures& other);

}  // namespace sim::demo
