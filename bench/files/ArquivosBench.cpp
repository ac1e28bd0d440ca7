/*
 * Sets the file and digest classes beside the plain system and OpenSSL calls for like work: a scan
 * of a million coupon records beside read, and the sealing of one record beside a bare MD5. Both
 * scans open and read the same file in each iteration. The opening of a coupon table is timed
 * alone, with no counterpart.
 */
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include "bench/Yardstick.h"
#include "data/files/Tabelas.h"
#include "tests/support/TestRoot.h"

namespace {

constexpr uint32_t kCoupons = 1'000'000;
constexpr size_t kRecordBytes = sizeof(REG_CF_CUPOM);

// The first caller writes the file and later ones just get its path. Both benchmarks call this
// before their loop, so the writing is not timed.
const std::string& CouponFile() {
    static const std::string path = [] {
        const std::string name = TestPath("CFCXCF20260310.DAT");
        WriteTestFile(name, std::string((kCoupons + 1) * kRecordBytes, 'x'));
        return name;
    }();
    return path;
}

void BareRead(benchmark::State& state) {
    const std::string& path = CouponFile();
    // Rounded down to whole records, so that no record is split between two reads: at 500 bytes a
    // record it would hold 65 of them, 32,500 bytes.
    std::vector<char> buffer(32 * 1024 / kRecordBytes * kRecordBytes);
    for (auto _ : state) {
        const int file = open(path.c_str(), O_RDONLY);
        for (ssize_t bytes; (bytes = read(file, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t offset = 0; offset < bytes; offset += kRecordBytes) {
                REG_CF_CUPOM coupon;
                std::memcpy(&coupon, &buffer[offset], kRecordBytes);
                benchmark::DoNotOptimize(coupon);
            }
        }
        close(file);
    }
}
BENCHMARK(BareRead)->Unit(benchmark::kMillisecond);

void ScanCoupons(benchmark::State& state) {
    Yardstick(state, "BareRead", 2.0);
    const std::string& path = CouponFile();
    for (auto _ : state) {
        CCFArqRegistros<REG_CF_CUPOM> file;
        if (Failed(file.Abrir(path, ModoArquivo::Leitura, Criacao::Nunca)) ||
            Failed(file.Percorre([](uint32_t, REG_CF_CUPOM& coupon) { benchmark::DoNotOptimize(coupon); })))
            return state.SkipWithError("the scan failed");
    }
}
BENCHMARK(ScanCoupons)->Unit(benchmark::kMillisecond);

void BareMd5(benchmark::State& state) {
    const REG_CF_CUPOM coupon{};
    // Fetched once, outside the loop, or looking the algorithm up by name would be charged to each
    // digest.
    EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    for (auto _ : state) {
        ResumoMD5 digest;
        // The record's last kTamanhoSelo bytes stay out of the digest.
        EVP_Digest(&coupon, kRecordBytes - CCFGeradorMD5::kTamanhoSelo, digest.data(), nullptr, md5, nullptr);
        benchmark::DoNotOptimize(digest);
    }
    EVP_MD_free(md5);
}
BENCHMARK(BareMd5);

void SealCoupon(benchmark::State& state) {
    Yardstick(state, "BareMd5", 1.3);
    REG_CF_CUPOM coupon{};
    for (auto _ : state)
        benchmark::DoNotOptimize(CCFGeradorMD5::GravaMD5Registro(&coupon, kRecordBytes));
}
BENCHMARK(SealCoupon);

// What every call of the coupon service pays before its first record.
void OpenCouponTable(benchmark::State& state) {
    AddCompanyFolder("LOJA");
    CCFArquivos owner;
    owner.Inicializa("LOJA", 1, 1);
    for (auto _ : state) {
        // The table is a temporary that is gone when the condition ends, so each iteration opens
        // it anew, while the owner is kept.
        if (Failed(CCFArqBufferCupom(owner, false).Abrir(20260310, ModoArquivo::Leitura)))
            return state.SkipWithError("the table did not open");
    }
}
BENCHMARK(OpenCouponTable)->Unit(benchmark::kMicrosecond);

}  // namespace
