/*
 * Checks that what the services acknowledge outlives failed writes, failed syncs, killed processes
 * and terminals that store at once. PowerCutWatch checks the order of writes and syncs while a
 * store runs; the tests with FailingWrites break one write or sync per round, heal the disk, look
 * at what is visible and send the same documents again. ExpectWhole is the common judge: a coupon
 * that was not acknowledged may be there or not, but never in part or twice.
 */
#include <random>
#include <set>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/files/CFControleArqReplicacao.h"
#include "data/records/cupom/CFDadosValorFormaPagamento.h"
#include "platform/FileSystem.h"
#include "tests/data/services/documentos/DocumentsFixture.h"

namespace {

// Fails the test when a file of the table is synced while the intent record holds notes that a power cut would lose,
// since those would no longer undo it, or, for a store that is no operation, when a header is written while other files
// of its table have bytes that a power cut would lose. Counts the headers written.
class PowerCutWatch : public EnvironmentLayer {
public:
    PowerCutWatch(std::string table, std::string header) : table_(std::move(table)), header_(std::move(header)) {}

    // `operation` is never cleared, so one watch serves one store: a second store through it would
    // be judged by the first one's intent record.
    int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override {
        if (IsIntent(path))
            unsyncedNotes = operation = true;
        if (offset != 0 && path.find(header_) != path.npos) {
            // Checked before this write joins `unsynced` below, so that a header is not held
            // against itself. A header's path holds the table's prefix too, as "/CFCXCF" holds
            // "/CFCX", so one left unsynced does count against the next.
            if (!operation) {
                EXPECT_THAT(unsynced, IsEmpty());
            }
            ++headers;
        }
        if (offset != 0 && path.find(table_) != path.npos)
            unsynced.emplace(path);
        return EnvironmentLayer::Write(descriptor, path, offset, bytes);
    }

    int Sync(int descriptor, std::string_view path) override {
        if (IsIntent(path)) {
            unsyncedNotes = false;
        } else if (unsynced.erase(std::string(path)) != 0) {
            // Reached only when the file had bytes waiting; a sync of a clean file or of another
            // table's file is not judged.
            EXPECT_FALSE(unsyncedNotes) << path;
        }
        return EnvironmentLayer::Sync(descriptor, path);
    }

    std::set<std::string> unsynced;
    bool unsyncedNotes = false;
    bool operation = false;
    int headers = 0;

private:
    static bool IsIntent(std::string_view path) { return path.find("/XXINTENCAO") != path.npos; }

    std::string table_, header_;
};

class Durability : public Shop {
protected:
    // Every visible coupon is whole and there once, and the acknowledged ones are among them.
    void ExpectWhole(CCFAcesso& road, const Till& where, const std::vector<uint32_t>& acknowledged) {
        std::set<uint32_t> seen;
        for (const CCFDadosCupom& stored : Coupons(road, {.ulDataPosicao = where.day})) {
            // The expected coupon is rebuilt from the COO alone, so each coupon of that day must
            // have come from FullCoupon.
            EXPECT_TRUE(stored == AsStored(FullCoupon(where, stored.GetNumeroCOO()), stored)) << stored.GetNumeroCOO();
            EXPECT_TRUE(seen.insert(stored.GetNumeroCOO()).second);
        }
        // A subset, not an equality: a store that answered a failure may still have left its
        // coupon, provided it is whole.
        EXPECT_THAT(acknowledged, testing::IsSubsetOf(seen));
    }
};

TEST_F(Durability, TheNotesOfAnOperationReachTheDiskBeforeItsFilesAndAllBeforeTheAnswer) {
    // Expects one header for each document stored: 2 for the two coupons, 1 for the summary and 1
    // for the pre-sale. After the answer nothing may still wait for a sync.
    const auto watch = [](std::string table, std::string header, int headers, const std::function<HRESULT()>& store) {
        PowerCutWatch disk(table, header);
        EXPECT_EQ(store(), S_OK);
        EXPECT_EQ(disk.headers, headers) << header;
        EXPECT_THAT(disk.unsynced, IsEmpty());
        EXPECT_FALSE(disk.unsyncedNotes);
    };
    uint64_t key = 0;
    uint32_t answer = 0;
    CCFArray<CCFDadosCupom> coupons{FullCoupon(till, 1), FullCoupon(till, 2)};
    const CCFDadosMapaResumo summary = DailySummary(till, 1);
    const CCFDadosPVDAV preSale = FullPreSale(till);
    watch("/CFCX", "/CFCXCF", 2, [&] { return server.GravaListaCupomFiscal(&coupons); });
    watch("/CFMR", "/CFMRCAB", 1, [&] { return server.GravaMapaResumo(0, &summary, &key); });
    watch("/CFP", "/CFPV2", 1, [&] { return server.GravaPVDAV(0, &preSale, &key, &answer); });
}

TEST_F(Durability, WhicheverWriteOrSyncFailsNoCouponIsLostOrHalfVisible) {
    // Each round has a day of its own, so that the creation of the files fails too, and COOs of its own, which the
    // printer gives once over all its days.
    uint32_t day = 20300101;
    for (CCFAcesso* road : {&replica, &server}) {
        ASSERT_OK(Store(*road, FullCoupon(till, 1)));
        // COO 1 was just stored on this road. The numbers start again for the second road, while
        // the day keeps advancing.
        uint32_t coo = 2;
        for (const bool sync : {false, true}) {
            // Fails the first write, then the second, and so on, until a round meets no failure.
            // Adding 10000 moves the day by a year: the first round uses 20300101 with COOs 2 and
            // 3, the next 20310101 with 4 and 5.
            for (int n = 1;; ++n, day += 10000, coo += 2) {
                SCOPED_TRACE(testing::Message() << (sync ? "sync " : "write ") << n);
                const Till where = On(day);
                FailingWrites disk;
                sync ? disk.FailSync(n) : disk.FailWrite(n, {.bytesWritten = 5});
                const HRESULT result = Store(*road, FullCoupon(where, coo));
                // The checks and the resend need a working disk; the count of failures is still
                // read below.
                disk.Heal();
                ExpectWhole(*road, where, result == S_OK ? std::vector{coo} : std::vector<uint32_t>{});
                if (disk.Failures() == 0) {
                    EXPECT_EQ(result, S_OK);
                    // Rounds 1 to n - 1 each met a failure, so this demands at least 12 of them
                    // and keeps the loop from passing with hardly a fault injected.
                    EXPECT_GT(n, 12);
                    // The break skips the loop's own increments, so the next pass would otherwise
                    // reuse this day and these COOs.
                    day += 10000;
                    coo += 2;
                    break;
                }
                // A failure past the coupon's operation, in the stock's copies, leaves its answer done.
                ASSERT_OK(Store(*road, FullCoupon(where, coo)));
                // A new coupon after the resend shows that the failure does not block the sales
                // that follow.
                ASSERT_OK(Store(*road, FullCoupon(where, coo + 1)));
                ExpectWhole(*road, where, {coo, coo + 1});
            }
        }
    }
}

TEST_F(Durability, AListThatFailsAnywhereMarksOnlyWholeCouponsAndItsResendStoresEachOnce) {
    uint32_t day = 20300101;
    uint32_t coo = 1;
    for (const bool sync : {false, true}) {
        for (int n = 1;; ++n, day += 10000, coo += 3) {
            SCOPED_TRACE(testing::Message() << (sync ? "sync " : "write ") << n);
            const Till where = On(day);
            // Builds a new list for each call, because the call marks the coupons in the list it
            // is given and the resend must start unmarked.
            const auto list = [&] {
                return CCFArray<CCFDadosCupom>{FullCoupon(where, coo), FullCoupon(where, coo + 1),
                                               FullCoupon(where, coo + 2)};
            };
            CCFArray<CCFDadosCupom> sent = list();
            FailingWrites disk;
            sync ? disk.FailSync(n) : disk.FailWrite(n, {.bytesWritten = 5});
            const HRESULT result = server.GravaListaCupomFiscal(&sent);
            disk.Heal();
            // A mark is an acknowledgement of its own: even when the call as a whole fails, each
            // coupon marked must be found stored.
            std::vector<uint32_t> marked;
            for (const CCFDadosCupom& coupon : sent) {
                if (coupon.GetIntegradoBaseCentral())
                    marked.push_back(coupon.GetNumeroCOO());
            }
            ExpectWhole(server, where, marked);
            if (disk.Failures() == 0) {
                EXPECT_EQ(result, S_OK);
                coo += 3;
                break;
            }
            // A failure past the operation, in the stock's copies, leaves the answer done.
            CCFArray<CCFDadosCupom> again = list();
            ASSERT_OK(server.GravaListaCupomFiscal(&again));
            ExpectWhole(server, where, {coo, coo + 1, coo + 2});
        }
    }
}

TEST_F(Durability, AResendAfterAFailedSyncIsSyncedBeforeItIsAcknowledged) {
    ASSERT_OK(Store(replica, CashCoupon(till, 1)));
    FailingWrites disk("CFCXCF");
    disk.FailSync(1);
    EXPECT_TRUE(Failed(Store(replica, CashCoupon(till, 2))));
    // The refused coupon may already be in the files, but finding it there is not enough: the
    // resend must add syncs before it answers S_OK.
    const int before = disk.Syncs();
    ASSERT_OK(Store(replica, CashCoupon(till, 2)));
    EXPECT_GT(disk.Syncs(), before);
    EXPECT_THAT(Coos(replica), ElementsAre(1, 2));
}

TEST_F(Durability, ATerminalKilledAtAnyMomentKeepsWhatItAcknowledged) {
    // A fixed seed gives the same sequence of delays in each run, though the point where a kill
    // lands still varies.
    std::mt19937 random(7);
    std::vector<uint32_t> acknowledged{0};
    ASSERT_OK(Store(replica, FullCoupon(till, 0)));
    for (int round = 0; round < 25; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t terminal = fork();
        if (terminal == 0) {
            // Goes on from the last number that the parent read. If the previous child stored a
            // coupon but died before reporting it, this sends the same COO again, which must
            // succeed without storing it twice.
            uint32_t coo = acknowledged.back() + 1;
            while (Store(replica, FullCoupon(till, coo)) == S_OK && write(channel[1], &coo, sizeof coo) > 0)
                ++coo;
            // Ends the child without running the fixture's destructors or the rest of the test,
            // which belong to the parent.
            _exit(1);
        }
        // While the parent held this end open, the reads below would never meet the end of the
        // pipe and would block.
        close(channel[1]);
        uint32_t coo = 0;
        // Waits for the first acknowledgement, so that each round stores at least one coupon
        // before the kill.
        ASSERT_GT(read(channel[0], &coo, sizeof coo), 0) << "the store after a kill failed";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(terminal, SIGKILL);
        // Once the child is gone its end of the pipe is closed, and the loop below can drain the
        // numbers it had reported. `coo` already holds the first of them, hence the do-while.
        waitpid(terminal, nullptr, 0);
        do
            acknowledged.push_back(coo);
        while (read(channel[0], &coo, sizeof coo) > 0);
        close(channel[0]);
        ExpectWhole(replica, till, acknowledged);
    }
}

TEST_F(DocumentsInRealHost, SixteenTerminalsStoreAtOnce) {
    constexpr uint32_t kTerminals = 16, kSales = 6, kTotal = kTerminals * kSales;
    // Each terminal has its own connection and printer, so COOs 1 to 6 repeat across printers
    // without being the same coupon.
    const auto sell = [&](uint32_t printer) {
        const auto connection = company.Connect(false);
        const Till mine{.printer = printer, .products = till.products};
        const CCFDadosPVDAV preSale = PlainPreSale(mine);
        for (uint32_t coo = 1; coo <= kSales; ++coo) {
            uint64_t key = 0;
            uint32_t answer = 0;
            ASSERT_OK(connection->GravaPVDAV(0, &preSale, &key, &answer));
            CCFDadosCupom coupon = CashCoupon(mine, coo);
            coupon.SetTipoOrigem(OrigemVenda::PreVenda);
            coupon.SetChaveCompostaPVDAV(key);
            ASSERT_OK(Store(*connection, coupon));
            // The same coupon again, as after a lost answer: it must be accepted and change none
            // of the totals checked below.
            ASSERT_OK(Store(*connection, coupon));
        }
    };
    {
        // The jthreads join as this scope ends, so the checks below run after the last sale.
        std::vector<std::jthread> terminals;
        for (uint32_t printer = 1; printer <= kTerminals; ++printer)
            terminals.emplace_back(sell, printer);
    }

    std::set<int64_t> numbers;
    const auto coupons = Coupons(server);
    // The unary plus makes a plain value, so that insert binds no reference to the record's own
    // field.
    for (const CCFDadosCupom& coupon : coupons)
        numbers.insert(+coupon.GetDados().llNumeroSequencialPVDAV);
    EXPECT_EQ(coupons.size(), kTotal);
    // With 16 terminals of 6 sales, 96 distinct numbers whose greatest is 96 mean that none was
    // given twice. Fatal, because rbegin needs a set that is not empty.
    ASSERT_EQ(numbers.size(), kTotal);
    EXPECT_EQ(*numbers.rbegin(), kTotal);
    // Two beans a sale make 96 * 2 = 192 written off; a resend counted again would raise it, and a
    // reservation left by a pre-sale would show in the second quantity.
    EXPECT_EQ(Stock(server, beans), Held(kTotal * 2_cy, 0));
    CCFArray<CCFDadosValorFormaPagamento> totals;
    ASSERT_OK(server.BuscaListaValorFormaPagamento({.cAcumular = 1}, &totals));
    EXPECT_EQ(totals[0].GetValorAcumulado(), kTotal * 20_cy);

    // The terminals share compressions, and the last one still holds every movement.
    const std::string balances = company.Folder() + "CFSLDES0001", live = platform::ReadFile(balances + ".DAT");
    // The live table was read before this, since unpacking writes the .DAT again; the comparison
    // is then between the archive's content and the table as it stood.
    ASSERT_TRUE(CCFControleArqReplicacao::DescompactarArquivo(balances + ".ZQZ"));
    EXPECT_TRUE(platform::ReadFile(balances + ".DAT") == live);
}

}  // namespace
