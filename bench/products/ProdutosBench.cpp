// What a till does for each item that it sells, on the replica of a large shop.

#include <fcntl.h>
#include <unistd.h>

#include "bench/Yardstick.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"
#include "tests/support/data/ManyProducts.h"
#include "tests/support/data/TestCompany.h"

namespace {

constexpr uint32_t kProducts = 100'000;
constexpr CURRENCY kPrice = 9.9_cy;

void Prepare(TestCompany& company) {
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;
    company.CopyToReplica();
    AddPlainProducts(company.ReplicaTables(), kProducts, kPrice);
}

template <class Reg>
void ReadRecords(const TestCompany& company, const ArquivoDe<Reg>& table) {
    std::vector<char> buffer(32 * 1024 / sizeof(Reg) * sizeof(Reg));
    const int file = open((company.ReplicaFolder() + std::string(table.nome)).c_str(), O_RDONLY);
    for (ssize_t bytes; (bytes = read(file, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t offset = 0; offset < bytes; offset += sizeof(Reg)) {
            Reg record;
            std::memcpy(&record, &buffer[offset], sizeof record);
            benchmark::DoNotOptimize(record);
        }
    }
    close(file);
}

// A plain reader goes through the codes to find the item, for its code block, for its preferred code, and again when it
// reads the item to price it.
void BareReads(benchmark::State& state) {
    TestCompany company;
    Prepare(company);
    for (auto _ : state) {
        for (int pass = 0; pass < 4; ++pass)
            ReadRecords(company, Catalogo::ProdutoServicoCodigo);
        ReadRecords(company, Catalogo::TabelaPrecoItem);
    }
}
BENCHMARK(BareReads)->Unit(benchmark::kMillisecond);

void FindAndPriceTheLastProduct(benchmark::State& state) {
    Yardstick(state, "BareReads", 3.0);
    TestCompany company;
    Prepare(company);
    CCFAcesso& data = company.Replica();
    for (auto _ : state) {
        CCFDadosProdutoServico item;
        CCFDadosTabelaPrecoValor price;
        if (Failed(data.ExisteProdutoServico('P', BarCodeOf(kProducts), &item, LeituraProduto::Tudo)) ||
            Failed(data.GetPrecoUnitarioVenda(1, item.GetPonteiroProdutoServicoChave(), 1, &price)) ||
            price.GetDados().vVlrUnitario != kPrice)
            return state.SkipWithError("the product was not found and priced");
    }
}
BENCHMARK(FindAndPriceTheLastProduct)->Unit(benchmark::kMillisecond);

}  // namespace
