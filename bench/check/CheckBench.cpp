// The check of a year of coupons, held against reading the same files through MD5 as md5sum does.

#include <cstdlib>

#include "base/Codigos.h"
#include "base/dates/CFDataEx.h"
#include "bench/Yardstick.h"
#include "check/CFCheckFacade.h"
#include "data/files/CFGeradorMD5.h"
#include "data/records/Blocos.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

namespace {

constexpr uint32_t kDay = 20260310;
constexpr int kCouponsADay = 274;  // 100,010 in a year

// The demo shop with one day of cash coupons of three items, and every day of 2025 a copy of that day's files.
struct Year {
    // Only one day goes through the server; the rest of the year is made by copying its files,
    // which spares storing some 100,000 coupons one by one. Any failed store throws, so no
    // benchmark runs over a partial year.
    Year() {
        const Till till{.branch = shop.Branch(),
                        .printer = shop.Printer(),
                        .day = kDay,
                        .products = {shop.Item(demo::kRice), shop.Item(demo::kCheese), shop.Item(demo::kRice)},
                        .cashForm = shop.PaymentForm(demo::kCash)};
        for (uint32_t coo = 1; coo <= kCouponsADay; ++coo) {
            CCFDadosCupom coupon = CashCoupon(till, coo);
            Check(shop.Server().GravaCupomFiscal(&coupon));
            // Each coupon gets a control entry with the same printer, COO and day, so the two sets
            // of records agree with each other.
            auto entry = Make<CCFDadosControleEmissorECF>({.ulPonteiroECF = till.printer,
                                                           .ulNumeroCOO = coo,
                                                           .ulDataMovimentacao = kDay,
                                                           .ulDataRegistro = kDay,
                                                           .ulHoraRegistro = 101500,
                                                           .usTipoOperacao = TipoOperacao::FinalizacaoCupom});
            entry.SetNumeroSerial(demo::kPrinter.serial);
            Check(shop.Server().GravaControleECF(demo::kPrinter.serial, &entry));
        }
        const std::string folder = shop.Folder();
        const std::string day = std::to_string(kDay);
        for (const std::string& name : platform::ListFiles(folder, "CFCX*" + day + ".DAT")) {
            // Takes off the eight digits of the day and the four characters of ".DAT", leaving the
            // part of the name that all the copies share.
            const std::string stem = name.substr(0, name.size() - day.size() - 4);
            // Dates are numbers in year, month, day order, so comparing them as integers follows
            // the calendar; the loop makes 365 copies of each file.
            for (CCFDataEx date(20250101, 0); date.GetData() <= 20251231; date.SomaDias(1)) {
                const std::string copy = stem + std::to_string(date.GetData()) + ".DAT";
                platform::CopyFile(folder + name, folder + copy, platform::IfExists::Replace);
                files.push_back(folder + copy);
            }
            // The source day lies outside 2025. Removing its file leaves just the copies, so the
            // check and the MD5 runs read the same coupon files.
            platform::RemoveFile(folder + name);
        }
    }

    // Stricter than a test for failure: a success code other than S_OK throws as well.
    static void Check(HRESULT result) {
        if (result != S_OK)
            throw std::runtime_error("the operation failed: " + std::to_string(result));
    }

    // The order matters: members are built from top to bottom and destroyed in reverse, so the
    // root is in place before the shop is built and outlasts it.
    TestRoot root;
    DemoShop shop;
    std::vector<std::string> files;
};

// Built on the first call and shared by the benchmarks after that. Each of them calls it before
// its timed loop, so the cost of building the year is not measured.
Year& TheYear() {
    static Year year;
    return year;
}

void Md5sumCoupons(benchmark::State& state) {
    Year& year = TheYear();
    int64_t bytes = 0;
    for (const std::string& file : year.files)
        bytes += static_cast<int64_t>(platform::GetFileInfo(file)->size);
    // The size is added up before the loop, so the look-ups of file information stay out of the
    // measured time.
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    for (auto _ : state) {
        for (const std::string& file : year.files) {
            std::string digest;
            if (!CCFGeradorMD5::GeraMD5Arquivo(file, digest))
                return state.SkipWithError("a file could not be read");
            benchmark::DoNotOptimize(digest);
        }
    }
}
BENCHMARK(Md5sumCoupons)->Unit(benchmark::kMillisecond)->UseRealTime();

// The md5sum program itself over the same files, started once for all of them.
void Md5sumProgram(benchmark::State& state) {
    Year& year = TheYear();
    const std::string list = TestPath("year.txt");
    std::string names;
    // File names are held in Windows-1252, while the program opened by the shell needs the UTF-8
    // names, one to a line.
    for (const std::string& file : year.files)
        names += Cp1252::ToUtf8(file) + '\n';
    WriteTestFile(list, names);
    // With the line break as the only delimiter, xargs keeps a name with blanks whole. The digests
    // are discarded, so writing them to a terminal adds no time.
    const std::string command = "xargs -d '\\n' md5sum < '" + list + "' > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            return state.SkipWithError("md5sum failed");
    }
}
// The work happens in a child process, whose processor time is not counted as this one's, so only
// wall time shows the real cost.
BENCHMARK(Md5sumProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

// Neither side reports items, so whole iterations are compared: if md5sum needs 300 ms for the
// year, the check may take 600 ms. A new facade is started in each iteration, so its start-up
// counts as part of the check.
void CheckCouponYear(benchmark::State& state) {
    Yardstick(state, "Md5sumProgram", 2.0);
    Year& year = TheYear();
    for (auto _ : state) {
        CCFCheckFacade facade;
        facade.SetConexoes(&year.shop.Server());
        if (Failed(facade.Inicializa(TestCompany::Identity())))
            return state.SkipWithError("the check could not start");
        CCFDono<_REG_CF_LISTA_TIPO_MENSAGEMPS> list;
        if (Failed(facade.Executa({.ucCupom = 1}, &list)))
            return state.SkipWithError("the check failed");
        // Assigned, not added up, so the counter shows the messages of the last run however many
        // iterations there were.
        state.counters["messages"] = list.ulQuantidade;
    }
}
BENCHMARK(CheckCouponYear)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
