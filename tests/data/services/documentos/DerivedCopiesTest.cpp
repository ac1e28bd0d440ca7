// What is made from the files of an operation after it, the compressed copies that the terminals download,
// follows the operation's outcome: once the operation stands the call's answer is its outcome, whatever the copies
// meet, and a copy that a kill, a full disk or a failing sync left behind the files is made again by whoever reads it,
// so a terminal that refreshes its replica gets the stock and the printers as the server holds them.

#include "base/dates/CFDataEx.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/CFControleArqReplicacao.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/estoque/CFDadosAtualizaCtrlEstoque.h"
#include "data/records/estoque/CFDadosMovimentacaoEstoque.h"
#include "data/records/mestre/FlagCadastro.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "tests/data/services/documentos/DocumentsFixture.h"
#include "tests/support/DeathAtWrite.h"

namespace {

uint32_t DaysAfter(uint32_t day, int days) {
    CCFDataEx date(day);
    date.SomaDias(days);
    return date.GetData();
}

// The five ways in which a disk fails one write or one sync.
struct Way {
    const char* name;
    std::function<void(FailingWrites&, int)> fail;
};

const Way kWays[] = {
    {"a write that fails once", [](FailingWrites& disk, int n) { disk.FailWrite(n); }},
    {"a write that puts 7 bytes on the disk", [](FailingWrites& disk, int n) { disk.FailWrite(n, {.bytesWritten = 7}); }},
    {"a disk that stays full", [](FailingWrites& disk, int n) { disk.FailWrite(n, {.lasting = true}); }},
    {"a sync that fails once", [](FailingWrites& disk, int n) { disk.FailSync(n); }},
    {"a sync that keeps failing", [](FailingWrites& disk, int n) { disk.FailSync(n, {.error = EIO, .lasting = true}); }},
};

class DerivedCopies : public Documents {
protected:
    using Call = std::function<HRESULT(CCFAcesso&, int run)>;

    struct Case {
        const char* name;
        Call call;  // the run's number tells a coupon of its own from the others
    };

    // What the calls change: the pre-sales and coupons stored, and each product's stock.
    struct State {
        size_t preSales = 0;
        size_t coupons = 0;
        Held rice, beans;
        bool operator==(const State&) const = default;
    };

    State Now() {
        CCFArray<CCFDadosPVDAV> preSales;
        EXPECT_EQ(server.BuscaPVDAV({.cTipoPVDAV = 0xFF}, &preSales, LeituraPVDAV::Cabecalho), S_OK);
        return {preSales.size(), Coupons(server).size(), Stock(server, rice), Stock(server, beans)};
    }

    static State Plus(const State& state, const State& before, const State& after) {
        const auto add = [](Held held, Held from, Held to) {
            return Held{held.first + to.first - from.first, held.second + to.second - from.second};
        };
        return {state.preSales + after.preSales - before.preSales, state.coupons + after.coupons - before.coupons,
                add(state.rice, before.rice, after.rice), add(state.beans, before.beans, after.beans)};
    }

    // Whether each copy of the tables of `tables` (the stock's, unless said) that a terminal refreshing its replica
    // now downloads expands to its table.
    testing::AssertionResult CopiesAgree(uint32_t tables = FlagCadastro::EstoqueProdutos) {
        CCFArray<std::string> names;
        if (const HRESULT hr = server.BuscaListaArquivos("BE0001", tables, &names); hr != S_OK)
            return testing::AssertionFailure() << "the list of files failed: " << hr;
        int copies = 0;
        for (const std::string& name : names) {
            if (!name.ends_with(".ZQZ"))
                continue;
            ++copies;
            if (CCFControleArqReplicacao::ConfereCopia(company.Folder() + name) !=
                CCFControleArqReplicacao::Conferencia::Igual)
                return testing::AssertionFailure() << name << " is not its table";
        }
        return copies >= 2 ? testing::AssertionSuccess() : testing::AssertionFailure() << copies << " copies";
    }

    std::vector<Case> Cases() {
        return {
            {"a new pre-sale",
             [this](CCFAcesso& road, int) {
                 const CCFDadosPVDAV preSale = FullPreSale(till);
                 uint64_t key = 0;
                 uint32_t answer = 0;
                 return road.GravaPVDAV(0, &preSale, &key, &answer);
             }},
            {"a stock movement list",
             [this](CCFAcesso& road, int) {
                 CCFArray<CCFDadosMovimentacaoEstoque> movements;
                 movements.Adiciona(NovaMovimentacaoEstoque(1_cy, rice, TipoMovimentoEstoque::Baixa));
                 movements.Adiciona(NovaMovimentacaoEstoque(2_cy, beans, TipoMovimentoEstoque::Baixa));
                 return road.MovimentaSaldoEstoque(&movements, branch);
             }},
            // Stored once by its printer and number, as the same sale sent again.
            {"a coupon", [this](CCFAcesso& road, int run) { return Store(road, FullCoupon(till, 100 + run)); }},
        };
    }
};

TEST_F(DerivedCopies, WhicheverWriteOrSyncFailsACallIsAnsweredAsItsFilesHoldItAndItsResendAppliesItOnce) {
    int run = 0;
    for (const Case& call : Cases()) {
        const State before = Now();
        ASSERT_OK(call.call(server, ++run)) << call.name;
        const State once = Now();
        for (const Way& way : kWays) {
            for (int n = 1;; ++n) {
                const std::string what = std::string(call.name) + ", " + way.name + " at " + std::to_string(n);
                const State start = Now();
                const State whole = Plus(start, before, once);
                FailingWrites disk;
                way.fail(disk, n);
                const HRESULT result = call.call(server, ++run);
                const bool failed = disk.Failures() > 0;
                disk.Heal();
                if (!failed) {
                    EXPECT_EQ(result, S_OK) << what;
                    break;
                }
                const State found = Now();
                if (result == S_OK) {
                    EXPECT_TRUE(found == whole) << what << ": answered done, and not stored whole once";
                } else {
                    EXPECT_TRUE(found == start) << what << ": answered failed, and stored";
                    ASSERT_OK(call.call(server, run)) << what;
                    EXPECT_TRUE(Now() == whole) << what << ": sent again, and not stored whole once";
                }
                EXPECT_TRUE(CopiesAgree()) << what;
            }
        }
    }
}

TEST_F(DerivedCopies, AKillAtAnyWriteLeavesNoCopyThatATerminalRefreshingItsReplicaGetsBehindTheFiles) {
    int run = 0;
    for (const Case& call : Cases()) {
        ASSERT_OK(call.call(server, ++run)) << call.name;
        int n = 1;
        for (;; ++n) {
            const std::string what = std::string(call.name) + ", killed at write " + std::to_string(n);
            const int coupon = ++run;
            if (!KilledAt(n, [&] { std::ignore = call.call(server, coupon); }))
                break;
            EXPECT_TRUE(CopiesAgree()) << what;
        }
        EXPECT_GT(n, 5) << call.name;
    }
}

// The calls that change a table of copies in place, each failed at every write and sync in the five ways and killed at
// every write: whether the change stood or was undone, the copies that a terminal downloads are of the tables as they
// stand, the printers' as the stock's.
TEST_F(DerivedCopies, OfTheTablesThatACallChangesInPlaceFollowWhatItsFailureOrKillLeft) {
    struct Change {
        const char* name;
        uint32_t tables;
        std::function<HRESULT(CCFAcesso&, int run)> call;
    };
    const Change changes[] = {
        {"a printer's update by its terminal", FlagCadastro::EmissoresECF,
         [](CCFAcesso& road, int run) {
             _REG_CF_INFO_EMISSOR_ECFPS info{20260101, 80000, 1, "Marca", "Modelo", "BE0001", "01.00", "ECF-IF", 'A'};
             info.usNroCaixa = static_cast<uint16_t>(run);
             CCFDadosEmissorECF printer;
             return road.AtualizaEmissorECF(&info, &printer);
         }},
        {"a Z reduction of a later day", FlagCadastro::EstoqueProdutos,
         [this](CCFAcesso& road, int run) {
             CCFDadosAtualizaCtrlEstoque reduction, first;
             reduction.GetDados() = {.ulPonteiroECF = 1,
                                     .ulPonteiroFilial = branch,
                                     .ulDataAtualizacao = DaysAfter(20260310, run),
                                     .ulNumeroCOO = static_cast<uint32_t>(run)};
             return road.AtualizaUltimaRDZ(reduction, &first);
         }},
        {"the stock's month sent to the tax office", FlagCadastro::EstoqueProdutos,
         [this](CCFAcesso& road, int run) {
             const uint32_t month = (2000 + run / 12) * 100 + run % 12 + 1;
             return road.AtualizaMesAnoEstoqueEnvioFisco(branch, month, true);
         }},
    };
    // The stock that the Z reductions and months mark.
    CCFArray<CCFDadosMovimentacaoEstoque> movements;
    movements.Adiciona(NovaMovimentacaoEstoque(1_cy, rice, TipoMovimentoEstoque::Baixa));
    ASSERT_OK(server.MovimentaSaldoEstoque(&movements, branch));
    int run = 0;
    for (const Change& change : changes) {
        ASSERT_OK(change.call(server, ++run)) << change.name;
        ASSERT_TRUE(CopiesAgree(change.tables)) << change.name;
        for (const Way& way : kWays) {
            for (int n = 1;; ++n) {
                const std::string what = std::string(change.name) + ", " + way.name + " at " + std::to_string(n);
                FailingWrites disk;
                way.fail(disk, n);
                const HRESULT result = change.call(server, ++run);
                const bool failed = disk.Failures() > 0;
                disk.Heal();
                if (!failed) {
                    EXPECT_EQ(result, S_OK) << what;
                    break;
                }
                EXPECT_TRUE(CopiesAgree(change.tables)) << what << ", answered " << result;
            }
        }
        for (int n = 1;; ++n) {
            const int killed = ++run;
            if (!KilledAt(n, [&] { std::ignore = change.call(server, killed); }))
                break;
            EXPECT_TRUE(CopiesAgree(change.tables)) << change.name << ", killed at write " << n;
        }
    }
}

}  // namespace
