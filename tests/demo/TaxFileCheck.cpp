// Reads a tax file that the demo wrote with the tests' reader, which shares no code with the generators, and prints
// one fault a line; the exit status is 1 when there is any, 2 when the file can't be read.
//
//     tax_file_check lfpd|sped|sped1600|kr|sef FILE
//
// For the LFPD file it then prints "day DDMMYYYY TOTAL" for each day of the printers: what its live coupons add up to,
// in cents.

#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include "tests/support/fiscal/Layouts.h"

namespace {

std::map<std::string, int64_t> LfpdDays(const fiscal::TaxFile& file) {
    std::map<std::string, int64_t> days;
    std::map<std::pair<std::string, std::string>, const fiscal::Record*> coupons;  // by printer and COO
    for (const char* type : {"A350", "C600"}) {
        for (const fiscal::Record* coupon : file.All(type))
            coupons[{(*coupon)["ECF_FAB"], (*coupon)["NUM_DOC"]}] = coupon;
    }
    for (const auto& [key, coupon] : coupons) {
        if ((*coupon)["COD_SIT"] == "00")
            days[(*coupon)["DT_DOC"]] += fiscal::Cents((*coupon)["VL_DOC"]);
    }
    return days;
}

struct Kind {
    const fiscal::Layout& (*layout)();
    std::function<std::vector<std::string>(const fiscal::TaxFile&)> check;
};

const std::map<std::string_view, Kind> kKinds{
    {"lfpd", {fiscal::Lfpd, fiscal::CheckLfpd}},
    {"sped", {fiscal::SpedFiscal, fiscal::CheckSpedFiscal}},
    {"sped1600", {fiscal::Registro1600, fiscal::CheckRegistro1600}},
    {"kr", {fiscal::Registro1600KR, [](const fiscal::TaxFile&) { return std::vector<std::string>(); }}},
    {"sef", {fiscal::SefII, fiscal::CheckSefII}},
};

}  // namespace

int main(int argc, char** argv) {
    const auto kind = argc == 3 ? kKinds.find(argv[1]) : kKinds.end();
    if (kind == kKinds.end()) {
        std::cerr << "usage: tax_file_check lfpd|sped|sped1600|kr|sef FILE\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[2] << "\n";
        return 2;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    try {
        const fiscal::TaxFile file(bytes.str(), kind->second.layout());
        std::vector<std::string> faults = file.Problems();
        if (faults.empty())
            faults = kind->second.check(file);
        for (const std::string& fault : faults)
            std::cout << fault << "\n";
        if (faults.empty() && kind->first == "lfpd") {
            for (const auto& [day, cents] : LfpdDays(file))
                std::cout << "day " << day << " " << cents << "\n";
        }
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {  // a figure that is not an amount, or a field that its record lacks
        std::cout << argv[2] << ": " << error.what() << "\n";
        return 1;
    }
}
