// The operations of the ERP link that write more than one file, killed at each of their writes and sent again: they
// end done once, whatever write the kill hit.

#include "data/records/estoque/CFDadosAtualizaCtrlEstoque.h"
#include "sim/erp/Company.h"
#include "tests/erp/importacao/ImportTest.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/KillAtEveryWrite.h"

namespace {

struct Interrupted : ImportTest {
    FakeClock clock;

    KillAtEveryWrite::Report Run(const std::function<HRESULT(CCFAcesso&)>& call) {
        KillAtEveryWrite harness(shop);
        return harness.Run({.call = call, .mostWrites = 400});
    }
};

TEST_F(Interrupted, AnImportOfChangedSellersEndsDoneOnce) {
    sim::erp::Change([](Json& company) {
        for (Json& seller : company["sellers"])
            seller["Nome"] = "Outro Nome";
    });
    const auto report = Run([](CCFAcesso& road) { return road.AtualizarBaseDados(FlagCadastro::Vendedores); });
    RecordProperty("writes", report.writes);
    EXPECT_GT(report.kills, 0);
    EXPECT_THAT(report.faults, testing::IsEmpty());
}

TEST_F(Interrupted, ARefreshOfABranchsStockEndsDoneOnce) {
    const uint32_t branch = shop.Branch();
    const auto report = Run([branch](CCFAcesso& road) {
        CCFDadosAtualizaCtrlEstoque day;
        day.GetDados() = {.ulPonteiroFilial = branch, .ulDataAtualizacao = 20260311};
        return road.AtualizaSaldoEstoque(&day);
    });
    RecordProperty("writes", report.writes);
    EXPECT_GT(report.kills, 0);
    EXPECT_THAT(report.faults, testing::IsEmpty());
}

}  // namespace
