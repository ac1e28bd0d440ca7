#pragma once

// Ends a process at each write of one operation that writes more than one file, as a power cut or a kill would, and
// checks what the next start and the same call sent again make of it:
//
//     KillAtEveryWrite harness(company);
//     const KillAtEveryWrite::Report report = harness.Run({.local = false, .call = [&](CCFAcesso& road) {
//         return road.GravaMapaResumo(0, &summary, &key);
//     }});
//     EXPECT_THAT(report.faults, IsEmpty());
//
// The operation runs once whole from the untouched files, which gives the state that every interrupted run must end
// in. Then, for each write n of that run, the untouched files are put back and a forked process makes the call and
// dies at its n-th write. The same call is sent again by other processes, in fresh connections, and each of those is
// killed one write further on (the next start finishes or undoes what a dead one left, and that is killed at each of
// its writes too) until one comes to its end. The last n is one past the last write: the call ends, and only its
// answer is lost. Where the operation gives a read, a fresh process makes it after each kill, before the call is
// sent again, and must see no half operation. Whatever n was, the files must then be the whole run's byte for byte,
// so no stock balance moved twice or not at all, and the integrity check finds no error that the whole run does not
// leave.
//
// FailEveryWrite does the same for a disk that fails: each write and each sync of the whole run fails in each of the
// five ways (DiskFaults), in a process of its own that then finds the disk healed. What a new process reads there must
// be the whole run's when the call was answered done and the untouched files otherwise; the same process sends a call
// answered failed again, as its user would, and that must leave the whole run's files.
//
// After each case the next call is made, the operation's call again as a new one, and it must leave what it leaves
// after the whole run; the integrity check then finds no new error and every compressed copy that a terminal
// refreshing its replica downloads expands to the table it copies.
//
// The clock must stand still (FakeClock) so that two runs write the same bytes. Every call, read and check runs in a
// forked process, which inherits the test's layers: the services keep caches in their process, which the files put
// back between the runs would leave stale, so the test's own process runs none of them while Run lasts, and its own
// connections may be stale after it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/FailingWrites.h"
#include "tests/support/data/TestCompany.h"

class KillAtEveryWrite {
public:
    struct Operation {
        bool local = false;  // through the terminal's replica, else the server's services
        std::function<HRESULT(CCFAcesso&)> call;
        // What stays out of the comparison: files that the operation may leave different whatever happens, by the
        // start of their names (the lock files, the files about to be renamed and the intent records always are).
        std::vector<std::string> ignored;
        // Whether the call is also sent again after it ended and only its answer was lost. Not where nothing but an
        // identity that the client gives the call can tell it from a new one, as for a document that the call numbers,
        // and the call goes without one.
        bool answerLost = true;
        // Whether the call's first operation on the road goes with an identity, the same in every run: as a new call
        // in its first sending, as one sent again in the resends. A resend that finds it applied and is refused for
        // want of its answer (1191, 1193) has ended.
        bool identified = false;
        // The most writes of one run of the call; a row with more is too heavy for a test.
        int mostWrites = 200;
        // The part of the kills that Run makes: at the writes n of the whole run with (n - 1) % of == part, each followed
        // by its resends. A long call's kills grow as the square of its writes, and are shared among several runs.
        struct {
            int part = 0;
            int of = 1;
        } kills;
        // What a process that only reads makes of the files that a kill left, before anything is written again: it
        // must be what it makes of them once what the kill left half done is undone, as a till that starts again
        // decides from what it reads.
        std::function<std::string(CCFAcesso&)> read;
        // Whether a call answered failed must have left nothing. Not for a call of several operations, which keeps
        // those that stood before the one that failed, and whose resend stores the rest: a call answered failed, and
        // one killed once what it left half done is undone, must then leave the files as the whole run left them at
        // the end of one of its operations, or untouched.
        bool wholeOrNone = true;
        // The printer whose terminal refreshes its replica after each case.
        std::string printer = "BE0001";
    };

    // One of the ways in which a disk fails one write or one sync.
    struct DiskFault {
        const char* name;
        bool sync;  // else a write
        FailingWrites::Fault fault;
    };
    // Once, with 7 bytes on the disk, a disk that stays full; a sync that fails once, one that keeps failing.
    static const std::vector<DiskFault>& DiskFaults();

    struct Report {
        int writes = 0;                   // of the whole run
        int syncs = 0;                    // of the whole run
        int cases = 0;                    // runs interrupted or failed, each sent again and followed by the next call
        int kills = 0;                    // processes ended at a write, the resends' included
        std::vector<std::string> faults;  // empty when every interrupted run ended as it should
    };

    explicit KillAtEveryWrite(TestCompany& company) : company_(company) {}

    Report Run(const Operation& operation) { return Runs(operation, true, false); }
    Report FailEveryWrite(const Operation& operation) { return Runs(operation, false, true); }
    // Both, from one whole run.
    Report Sweep(const Operation& operation) { return Runs(operation, true, true); }

    // Makes a call in a process of its own, as a row does to put in place what its operation finds stored: the
    // operations that this process ran would leave their state to the forked ones (their caches, and the numbers that
    // tell one operation's intent record from another's).
    HRESULT Prepare(bool local, const std::function<HRESULT(CCFAcesso&)>& call) const;

    // Empty when every compressed copy of the stock that the printer's terminal downloads from `server`, whose folder
    // is `folder`, expands to the table that it copies.
    static std::string CopiesDisagree(CCFAcesso& server, const std::string& folder, std::string_view printer);

    // Every file of the server's folder and of the replica, by name; for tests that look at one state.
    using Files = std::map<std::string, std::string>;
    Files Snapshot(const Operation& operation) const;

private:
    using Stock = std::map<uint32_t, std::pair<CURRENCY, CURRENCY>>;  // by product key: written off, reserved

    // What the whole run and the next call after it leave, and what the case runs compare with.
    struct Baseline {
        Files untouched, whole, next;
        std::vector<Files> steps;  // at the end of each operation of the whole run, of a call of several
        HRESULT nextResult = S_OK;
        std::vector<std::string> errorsNext;  // the check's, after the next call
    };
    // False, with the fault in the report, when the whole run or the next call did not end as they should.
    bool Prepare(const Operation& operation, Baseline& baseline, Report& report) const;
    // The next call, in a fresh process, and what it leaves compared with the whole run's next.
    void NextCall(const Operation& operation, const Baseline& baseline, const std::string& when, Report& report) const;
    std::string NextCallOn(CCFAcesso& road, const Operation& operation, const Baseline& baseline) const;
    // The call made with the fault, then sent again when it failed, and the next call: the faults found.
    std::string FailedAndSentAgain(const Operation& operation, const Baseline& baseline, const DiskFault& way,
                                   int n) const;
    Report Runs(const Operation& operation, bool kills, bool failures) const;
    void Kills(const Operation& operation, const Baseline& baseline, Report& report) const;
    void Failures(const Operation& operation, const Baseline& baseline, Report& report) const;
    // The check and the copies that a terminal downloads, after a case.
    void CheckAfter(const Operation& operation, const Baseline& baseline, const std::string& when,
                    Report& report) const;
    // Empty when every copy of the stock that a terminal now downloads expands to its table.
    std::string CopiesDisagree(const Operation& operation) const;

    void Restore(const Files& files) const;
    Stock Balances(const Operation& operation) const;
    // The check's errors, sorted, but for those of `before`.
    std::vector<std::string> CheckErrors(const std::vector<std::string>& before) const;
    // 1 when the call came to its end, 0 when it died at write n; 3 when, sent `again`, it was found applied and its
    // answer not kept.
    int RunChild(const Operation& operation, int n, bool again) const;
    static HRESULT Make(const Operation& operation, CCFAcesso& road, bool again, bool next = false);
    static std::string Compared(const Files& now, const Files& expected);
    // Whether the files are untouched, the whole run's, or as it left them at the end of one of its operations.
    static bool StepsWhole(const Files& now, const Baseline& baseline);
    void Compare(const std::string& when, const Files& now, const Files& expected, Report& report) const;

    TestCompany& company_;
};
