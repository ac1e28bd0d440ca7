// Reads a tax file that the demo wrote with the tests' reader, which shares no code with the generators, and prints
// one fault a line; the exit status is 1 when there is any, 2 when the file can't be read.
//
//     tax_file_check lfpd FILE
//
// For the LFPD file it then prints "day DDMMYYYY TOTAL" for each day of the printers: what its live coupons add up to,
// in cents.

#include <fstream>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "lfpd") {
        std::cerr << "usage: tax_file_check lfpd FILE\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[2] << "\n";
        return 2;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const fiscal::TaxFile file(bytes.str(), fiscal::Lfpd());
    std::vector<std::string> faults = file.Problems();
    if (faults.empty()) {
        for (std::string& fault : fiscal::CheckLfpd(file))
            faults.push_back(std::move(fault));
    }
    for (const std::string& fault : faults)
        std::cout << fault << "\n";
    if (faults.empty()) {
        for (const auto& [day, cents] : LfpdDays(file))
            std::cout << "day " << day << " " << cents << "\n";
    }
    return faults.empty() ? 0 : 1;
}
