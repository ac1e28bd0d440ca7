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
// The clock must stand still (FakeClock) so that two runs write the same bytes. Every call, read and check runs in a
// forked process, which inherits the test's layers: the services keep caches in their process, which the files put
// back between the runs would leave stale, so the test's own process runs none of them while Run lasts, and its own
// connections may be stale after it.

#include <functional>
#include <map>
#include <string>
#include <vector>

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
        // What a process that only reads makes of the files that a kill left, before anything is written again: it
        // must be what it makes of them once what the kill left half done is undone, as a till that starts again
        // decides from what it reads.
        std::function<std::string(CCFAcesso&)> read;
    };

    struct Report {
        int writes = 0;                   // of the whole run
        int kills = 0;                    // processes ended at a write, the resends' included
        std::vector<std::string> faults;  // empty when every interrupted run ended as it should
    };

    explicit KillAtEveryWrite(TestCompany& company) : company_(company) {}

    Report Run(const Operation& operation);

    // Makes a call in a process of its own, as a row does to put in place what its operation finds stored: the
    // operations that this process ran would leave their state to the forked ones (their caches, and the numbers that
    // tell one operation's intent record from another's).
    HRESULT Prepare(bool local, const std::function<HRESULT(CCFAcesso&)>& call) const;

    // Every file of the server's folder and of the replica, by name; for tests that look at one state.
    using Files = std::map<std::string, std::string>;
    Files Snapshot(const Operation& operation) const;

private:
    using Stock = std::map<uint32_t, std::pair<CURRENCY, CURRENCY>>;  // by product key: written off, reserved

    void Restore(const Files& files) const;
    Stock Balances(const Operation& operation) const;
    // The check's errors, sorted, but for those of `before`.
    std::vector<std::string> CheckErrors(const std::vector<std::string>& before) const;
    // 1 when the call came to its end, 0 when it died at write n; 3 when, sent `again`, it was found applied and its
    // answer not kept.
    int RunChild(const Operation& operation, int n, bool again) const;
    static HRESULT Make(const Operation& operation, CCFAcesso& road, bool again);
    void Compare(const std::string& when, const Files& now, const Files& expected, Report& report) const;

    TestCompany& company_;
};
