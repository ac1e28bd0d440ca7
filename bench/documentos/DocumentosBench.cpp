#include <map>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "base/dates/CFDataEx.h"
#include "bench/Yardstick.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/estoque/CFDadosMovimentacaoEstoque.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/Documents.h"
#include "tests/support/data/TestCompany.h"

namespace {

constexpr uint32_t kProducts = 1000;
constexpr int kCoupons = 200;  // for each measurement, so that the day's length is known

// A shop whose every product has a balance, on the server and on the replica, and a till that sells ten of them.
struct Shop {
    explicit Shop(Host host = Host::InProcess) : company(host) {
        till.branch = company.AddBranchAndUser();
        company.Tables().AddRun(Catalogo::ProdutoServicoChave, std::vector<REG_CF_PRODUTO_SERVICO_CHAVE>(kProducts));
        CCFArray<CCFDadosMovimentacaoEstoque> all;
        for (uint32_t product = 1; product <= kProducts; ++product)
            all.Adiciona(NovaMovimentacaoEstoque(1_cy, product, TipoMovimentoEstoque::Baixa));
        Check(company.Server().MovimentaSaldoEstoque(&all, till.branch));
        company.CopyToReplica();
        till.products = {50, 150, 250, 350, 450, 550, 650, 750, 850, 950};
        coupon = CashCoupon(till, 0);
    }

    static void Check(HRESULT result) {
        if (result != S_OK)
            throw std::runtime_error("the operation failed: " + std::to_string(result));
    }

    void Sell() {
        coupon.SetNumeroCOO(coupon.GetNumeroCOO() + 1);
        Check(company.Replica().GravaCupomFiscal(&coupon));
    }

    TestRoot root;
    TestCompany company;
    Till till;
    CCFDadosCupom coupon;
};

// A test's root skips the syncs, and the start of them.
struct RealSyncs : EnvironmentLayer {
    int Sync(int descriptor, std::string_view) override { return fdatasync(descriptor) == 0 ? 0 : errno; }
    int StartSync(int descriptor, std::string_view) override {
        return sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE) == 0 ? 0 : errno;
    }
};

// The writes and syncs of one store, to be made again with nothing around them: without those of the intent record
// that makes the store whole or absent, which is what its cost is held against.
struct Recording : EnvironmentLayer {
    struct Step {
        std::string path;
        uint64_t offset = 0;
        std::vector<uint8_t> bytes;  // none for a sync
    };

    int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override {
        if (!IsIntent(path))
            steps.push_back({std::string(path), offset, {bytes.begin(), bytes.end()}});
        return EnvironmentLayer::Write(descriptor, path, offset, bytes);
    }
    int Sync(int, std::string_view path) override {
        if (!IsIntent(path))
            steps.push_back({std::string(path)});
        return 0;
    }

    static bool IsIntent(std::string_view path) { return path.find("XXINTENCAO") != path.npos; }

    std::vector<Step> steps;
};

// The coupon's files grow, and the balances are read whole and then changed in place.
bool Replay(const std::vector<Recording::Step>& steps, std::vector<char>& buffer) {
    std::map<std::string_view, int> files;
    bool done = true;
    for (const auto& [path, offset, bytes] : steps) {
        const bool balances = path.find("CFSLDES") != path.npos;
        const auto [file, first] = files.try_emplace(path);
        if (first)
            file->second = open(path.c_str(), balances ? O_RDWR : O_RDWR | O_APPEND);
        while (first && balances && read(file->second, buffer.data(), buffer.size()) > 0) {
        }
        done &=
            (bytes.empty() ? fdatasync(file->second) : pwrite(file->second, bytes.data(), bytes.size(), offset)) >= 0;
    }
    for (const auto& [path, descriptor] : files)
        close(descriptor);
    return done;
}

// The till's store, which writes off the stock of its replica in the same operation.
void BareCoupon(benchmark::State& state) {
    Shop shop;
    shop.Sell();
    Recording recording;
    shop.Sell();
    std::vector<char> buffer(32 * 1024);
    for (auto _ : state) {
        if (!Replay(recording.steps, buffer))
            state.SkipWithError("a write failed");
    }
}
BENCHMARK(BareCoupon)->Iterations(kCoupons)->UseRealTime();

void StoreCoupon(benchmark::State& state) {
    Yardstick(state, "BareCoupon", 1.5);
    Shop shop;
    shop.Sell();
    RealSyncs syncs;
    for (auto _ : state)
        shop.Sell();
}
BENCHMARK(StoreCoupon)->Iterations(kCoupons)->UseRealTime();

// Without syncs, which would hide a cost that grows with the day.
void SellAfter(benchmark::State& state, int earlier) {
    Shop shop;
    for (int i = 0; i < earlier; ++i)
        shop.Sell();
    for (auto _ : state)
        shop.Sell();
}

void FirstCouponsOfTheDay(benchmark::State& state) {
    SellAfter(state, 1);
}
BENCHMARK(FirstCouponsOfTheDay)->Iterations(kCoupons)->UseRealTime();

void CouponsAfterTwoThousand(benchmark::State& state) {
    Yardstick(state, "FirstCouponsOfTheDay", 1.5);
    SellAfter(state, 2000);
}
BENCHMARK(CouponsAfterTwoThousand)->Iterations(kCoupons)->UseRealTime();

void SearchOneDay(benchmark::State& state, int otherDays) {
    Shop shop;
    for (int i = 0; i < 100; ++i)
        shop.Sell();
    CCFDataEx day(shop.till.day);
    for (int i = 0; i < otherDays; ++i) {
        day.SomaDias(-1);
        shop.coupon.SetDataMovimentacao(day.GetData());
        shop.Sell();
    }
    const _REG_CF_FILTRO_CUPOMPS filter{.ulDataMovimentacaoInicial = shop.till.day,
                                        .ulDataMovimentacaoFinal = shop.till.day};
    for (auto _ : state) {
        CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> found;
        if (shop.company.Replica().BuscaPonteirosCupomFiscal(filter, &found) != S_OK || found.ulQuantidade != 100)
            state.SkipWithError("the search failed");
    }
}

void SearchTheOnlyDay(benchmark::State& state) {
    SearchOneDay(state, 0);
}
BENCHMARK(SearchTheOnlyDay)->Iterations(5000)->UseRealTime();

void SearchADayOfFiveYears(benchmark::State& state) {
    Yardstick(state, "SearchTheOnlyDay", 2);
    SearchOneDay(state, 5 * 365);
}
BENCHMARK(SearchADayOfFiveYears)->Iterations(5000)->UseRealTime();

// Items are coupons. The host is a process of its own, and really syncs.
void TerminalsThroughTheHost(benchmark::State& state) {
    constexpr uint32_t kCouponsInAll = 320;
    const auto count = static_cast<uint32_t>(state.range(0));
    Shop shop(Host::Real);
    std::atomic<bool> failed = false;
    const auto sell = [&](uint32_t printer) {
        const auto connection = shop.company.Connect(false);
        CCFDadosCupom coupon = shop.coupon;
        coupon.SetPonteiroEmissorECF(printer);
        for (uint32_t coo = 1; coo <= kCouponsInAll / count; ++coo) {
            coupon.SetNumeroCOO(coo);
            if (connection->GravaCupomFiscal(&coupon) != S_OK)
                failed = true;
        }
    };
    for (auto _ : state) {
        std::vector<std::jthread> terminals;
        for (uint32_t printer = 1; printer <= count; ++printer)
            terminals.emplace_back(sell, printer);
    }
    if (failed)
        state.SkipWithError("a store failed");
    state.SetItemsProcessed(kCouponsInAll);
}
BENCHMARK(TerminalsThroughTheHost)->Arg(1)->Arg(16)->Iterations(1)->UseRealTime();

}  // namespace
