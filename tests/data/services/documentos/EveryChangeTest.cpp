// Every method of the host's table that changes what is stored, made on a shop and killed at each of its writes, and
// failed at each of its writes and syncs in each way a disk fails: it ends done once, whatever the kill or the disk
// hit, the next call finds what it finds after the call made whole, the check finds nothing new and a terminal
// refreshing its replica gets the tables that the server holds. The methods come from the host's own table, so that a
// changing method without a call to make it fails the sweep.

#include "host/CFObjetoHost.h"
#include "tests/data/services/documentos/ChangeRows.h"

namespace {

// A row of the sweep, or a part of its kills (KillAtEveryWrite::Operation::kills).
template <class Param>
class Swept : public ChangeShop, public testing::WithParamInterface<Param> {
protected:
    Swept() : ChangeShop(Host::InProcess) {}

    // The row's call, swept by `sweep` (KillAtEveryWrite::Run or FailEveryWrite).
    KillAtEveryWrite::Report Sweep(const Row& row,
                                   KillAtEveryWrite::Report (KillAtEveryWrite::*sweep)(const KillAtEveryWrite::Operation&),
                                   int part = 0, int parts = 1) {
        EXPECT_TRUE(row.prepare) << NameOf(row.method)
                                 << " changes what is stored, and the sweep has no call that makes it";
        if (!row.prepare)
            return {.faults = {"no call"}};
        const Call call = row.prepare(*this);
        if (this->HasFatalFailure())
            return {.faults = {"the row's builder failed"}};
        KillAtEveryWrite harness(company);
        KillAtEveryWrite::Operation operation{.local = row.local,
                                              .call = call,
                                              .answerLost = row.answerLost,
                                              .identified = row.identified,
                                              .wholeOrNone = !InSteps(row.method)};
        operation.kills = {.part = part, .of = parts};
        if (row.tillReads)
            operation.read = [this](CCFAcesso& road) { return TillsStart(road, till); };
        const KillAtEveryWrite::Report report = (harness.*sweep)(operation);
        this->RecordProperty("writes", report.writes);
        this->RecordProperty("syncs", report.syncs);
        this->RecordProperty("kills", report.kills);
        this->RecordProperty("cases", report.cases);
        return report;
    }

    FakeClock clock;
};

// Each row is three tests, the kills at its odd writes and at its even ones and its failing disk, so that the longest
// rows stay far from the folder's time-out under the sanitizers on a loaded machine: the kills of a list of coupons,
// each followed by its resends, take some seven minutes there, and its failing disk three.
constexpr int kKillParts = 2;

class EveryChange : public Swept<std::tuple<Row, int>> {};

TEST_P(EveryChange, EndsDoneOnceWhicheverWriteAKillHits) {
    const auto& [row, part] = GetParam();
    const KillAtEveryWrite::Report report = Sweep(row, &KillAtEveryWrite::Run, part, kKillParts);
    EXPECT_GT(report.kills, 0);
    EXPECT_TRUE(row.diskFault || report.syncs > 0);
    EXPECT_THAT(report.faults, IsEmpty());
}

// The rows whose failing disk finds no fault that is not mended yet.
class EveryChangeOnAFailingDisk : public Swept<Row> {};

TEST_P(EveryChangeOnAFailingDisk, EndsDoneOnceWhicheverWriteOrSyncItFails) {
    const KillAtEveryWrite::Report report = Sweep(GetParam(), &KillAtEveryWrite::FailEveryWrite);
    EXPECT_GT(report.syncs, 0);
    EXPECT_GT(report.cases, 0);
    EXPECT_THAT(report.faults, IsEmpty());
}

std::vector<Row> RowsOnAFailingDisk() {
    std::vector<Row> rows;
    std::ranges::copy_if(RowsOfTheHost(), std::back_inserter(rows), [](const Row& row) { return !row.diskFault; });
    return rows;
}

std::string NameOfPart(const testing::TestParamInfo<std::tuple<Row, int>>& info) {
    const auto& [row, part] = info.param;
    return Name({row, info.index}) + (part == 0 ? "_OddWrites" : "_EvenWrites");
}

// What the sweep knows of the table: each row and each method left out is a changing method of the table.
TEST(EveryChangingMethod, OfTheSweepIsAChangingMethodOfTheHostsTable) {
    for (const Row& row : kRows) {
        EXPECT_TRUE(Changes(row.method)) << row.name << " makes a method that changes nothing";
        EXPECT_FALSE(Left(row.method)) << row.name << " makes a method that is left out";
    }
    for (const LeftOut& out : LeftOutOfTheSweep())
        EXPECT_TRUE(Changes(out.method)) << NameOf(out.method) << " is left out and changes nothing";
}

// A program that keeps a call across its own end makes it again with the identity that it gave it: the call that was
// applied gets the answer that it had, outputs and all, and any other call is applied.
class MadeAgain : public Documents {
protected:
    uint64_t Save(std::optional<std::pair<IdentidadeChamada, bool>> identity) {
        const auto road = company.Connect(false);
        if (identity)
            road->IdentificaProximaOperacao(identity->first, identity->second);
        const CCFDadosPVDAV preSale = FullPreSale(till);
        uint64_t key = 0;
        uint32_t answer = 0;
        EXPECT_EQ(road->GravaPVDAV(0, &preSale, &key, &answer), S_OK);
        return key;
    }

    size_t PreSales() {
        CCFArray<CCFDadosPVDAV> found;
        EXPECT_EQ(server.BuscaPVDAV({.cTipoPVDAV = 0xFF}, &found, LeituraPVDAV::Cabecalho), S_OK);
        return found.size();
    }
};

TEST_F(MadeAgain, InItsOwnProcessWithItsIdentityACallAppliedBeforeGetsItsAnswerAndIsNotAppliedAgain) {
    const IdentidadeChamada identity{.chave = {'a', 'b', 'c'}, .sequencia = 7};
    const uint64_t key = Save({{identity, false}});
    ASSERT_NE(key, 0u);
    EXPECT_EQ(Save({{identity, true}}), key);
    EXPECT_EQ(PreSales(), 1u);

    const uint64_t next = Save({{{.chave = identity.chave, .sequencia = 8}, true}});
    EXPECT_NE(next, key) << "a call that was never applied is applied";
    EXPECT_NE(Save(std::nullopt), next);
    EXPECT_EQ(PreSales(), 3u);
}

// The identity goes with the next operation of the connection, whatever it is, and with no later one: a save after an
// identified question is a new call, and the same identity made again is looked for and not found.
TEST_F(MadeAgain, AnIdentityGoesWithTheNextOperationAloneThoughItStoresNothing) {
    const IdentidadeChamada identity{.chave = {'q'}, .sequencia = 1};
    const auto road = company.Connect(false);
    road->IdentificaProximaOperacao(identity, false);
    CCFArray<CCFDadosBaseDados> companies;
    std::ignore = road->GetListaEmpresas(&companies);
    const CCFDadosPVDAV preSale = FullPreSale(till);
    uint64_t key = 0;
    uint32_t answer = 0;
    ASSERT_OK(road->GravaPVDAV(0, &preSale, &key, &answer));
    EXPECT_NE(Save({{identity, true}}), key);
    EXPECT_EQ(PreSales(), 2u);
}

// A change of one operation whose operation cannot end answers its failure and gives out nothing of what it did, on
// either road: no key nor number of a pre-sale that is not stored. Each sync of the save in turn keeps failing.
class FailedChange : public Documents {
protected:
    static std::string SaveRequest(const CCFDadosPVDAV& preSale) {
        CCFEscritorMensagem request = detalhe::IniciaPedido(InTable(TargetOf<&CServidorPVDAV::Grava>())->metodo);
        detalhe::Parametro<uint64_t>::Envia(request, uint64_t{0});
        detalhe::Parametro<const _REG_CF_PVDAVPS&>::Envia(request, CCFDono<_REG_CF_PVDAVPS>(preSale));
        detalhe::Parametro<uint64_t*>::Envia(request, static_cast<uint64_t*>(nullptr));
        detalhe::Parametro<uint32_t*>::Envia(request, static_cast<uint32_t*>(nullptr));
        return request.Bytes();
    }
};

TEST_F(FailedChange, GivesOutNothingOfWhatItsUndoneOperationDidOnEitherRoad) {
    const ClasseServida served = Serve<CServidorPVDAV>();
    CCFObjetoHost object(served);
    CCFEscritorMensagem start = detalhe::IniciaPedido({kMetodoInicializa, kComVersao});
    start.Escreve<_REG_CF_INICIALIZAPS>(CCFDono<_REG_CF_INICIALIZAPS>(TestCompany::Identity()));
    ASSERT_EQ(object.Atende(start.Bytes()).size(), sizeof(HRESULT));
    const auto road = company.Connect(false);
    const CCFDadosPVDAV preSale = FullPreSale(till);

    // The outputs of the call made with sync n failing for good, and whether it met the failure.
    const std::function<std::pair<HRESULT, std::string>()> roads[] = {
        [&] {
            uint64_t key = 0;
            uint32_t answer = 0;
            const HRESULT hr = road->GravaPVDAV(0, &preSale, &key, &answer);
            return std::pair(hr, key == 0 && answer == 0 ? "" : Formata("key %I64u, answer %u", key, answer));
        },
        [&] {
            const std::string reply = object.Atende(SaveRequest(preSale));
            HRESULT hr = S_OK;
            std::memcpy(&hr, reply.data(), std::min(reply.size(), sizeof hr));
            return std::pair(hr, reply.size() == sizeof hr ? "" : Formata("%u bytes of outputs", reply.size() - 4));
        },
    };
    // A sync that fails after the operation stood, of the stock's copies, is no failure of the call.
    size_t saved = 0;
    for (const auto& call : roads) {
        int failed = 0;
        for (int n = 1; n < 100; ++n) {
            FailingWrites disk;
            disk.FailSync(n, {.error = EIO, .lasting = true});
            const auto [hr, outputs] = call();
            saved += Succeeded(hr);
            if (disk.Failures() == 0)
                break;
            if (Succeeded(hr))
                continue;
            ++failed;
            EXPECT_EQ(outputs, "") << "sync " << n << " failed, 0x" << std::hex << hr << ", road " << &call - roads;
        }
        EXPECT_GT(failed, 2);
    }
    CCFArray<CCFDadosPVDAV> stored;
    EXPECT_EQ(server.BuscaPVDAV({.cTipoPVDAV = 0xFF}, &stored, LeituraPVDAV::Cabecalho), S_OK);
    EXPECT_EQ(stored.size(), saved) << "one for each call answered done, and none of the others";
}

INSTANTIATE_TEST_SUITE_P(EachMethod, EveryChange,
                         testing::Combine(testing::ValuesIn(RowsOfTheHost()), testing::Range(0, kKillParts)),
                         NameOfPart);
INSTANTIATE_TEST_SUITE_P(EachMethod, EveryChangeOnAFailingDisk, testing::ValuesIn(RowsOnAFailingDisk()), Name);

}  // namespace
