// Checks one tax file with the reader and the checks of its layout, and prints each fault on a line of its own.
//
//     tax_file_check sped|sped1600|kr|sef PATH
//
// Exits with 0 for a sound file, 1 for a faulty one and 2 when it can't be read.

#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include "tests/support/fiscal/Layouts.h"

namespace {

struct Kind {
    const fiscal::Layout& (*layout)();
    std::function<std::vector<std::string>(const fiscal::TaxFile&)> check;
};

const std::map<std::string, Kind> kKinds{
    {"sped", {fiscal::SpedFiscal, fiscal::CheckSpedFiscal}},
    {"sped1600", {fiscal::Registro1600, fiscal::CheckRegistro1600}},
    {"kr", {fiscal::Registro1600KR, [](const fiscal::TaxFile&) { return std::vector<std::string>(); }}},
    {"sef", {fiscal::SefII, fiscal::CheckSefII}},
};

}  // namespace

int main(int argc, char** argv) {
    const auto kind = argc == 3 ? kKinds.find(argv[1]) : kKinds.end();
    if (kind == kKinds.end()) {
        std::cerr << "usage: tax_file_check sped|sped1600|kr|sef PATH\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    std::stringstream bytes;
    if (in.is_open())
        bytes << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        std::cerr << "tax_file_check: cannot read " << argv[2] << "\n";
        return 2;
    }
    try {
        const fiscal::TaxFile file(bytes.str(), kind->second.layout());
        std::vector<std::string> faults = file.Problems();
        if (faults.empty())
            faults = kind->second.check(file);
        for (const std::string& fault : faults)
            std::cout << fault << "\n";
        std::cout << argv[2] << ": " << file.Records().size() << " lines, " << faults.size() << " faults\n";
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cout << argv[2] << ": " << error.what() << "\n";
        return 1;
    }
}
