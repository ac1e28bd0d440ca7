// A conversion that stops anywhere, by a failed write or by the end of its process, is finished by the next run, which
// leaves the same files as a run that nothing disturbed.

#include <sys/wait.h>
#include <unistd.h>

#include "data/files/records/RegMapaResumo.h"
#include "tests/data/conversion/ConversionFixture.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/data/OldCoupons.h"

namespace {

// Ends the process, as a power cut would, at the n-th write from its creation.
class DeathAtWrite : public EnvironmentLayer {
public:
    explicit DeathAtWrite(int n) : n_(n) {}
    int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override {
        if (--n_ == 0)
            _exit(0);
        return EnvironmentLayer::Write(descriptor, path, offset, bytes);
    }

private:
    int n_;
};

class Interruption : public Conversion {
protected:
    Interruption() {
        WriteOldCoupons(folder, 1, 20240105, branch, 2);
        WriteOldCoupons(folder, 1, 20240106, branch, 1);
        REG_CF_MAPA_RESUMO summary{};
        summary.ulCOOReducaoZ = 1520;
        WriteTestFile(folder + "CFMRCAB20240105.DAT", std::string(2 * sizeof summary, '\0'));
        SetVersions([](REG_CF_VERSAO& version) {
            version.usVersaoCupomFiscal = 1;
            version.usVersaoMapaResumo = 1;
        });
        original = Snapshot();
        EXPECT_EQ(Convert(), S_OK);
        converted = Snapshot();
        Restore(original);
    }

    Files original;
    Files converted;
};

TEST_F(Interruption, AFailedWriteAnywhereIsMadeGoodByTheNextRun) {
    int failures = 0;
    for (int n = 1;; ++n) {
        HRESULT first;
        {
            FailingWrites disk;
            disk.FailWrite(n);
            first = Convert();
            if (disk.Failures() == 0) {
                EXPECT_EQ(first, S_OK);
                break;
            }
        }
        ++failures;
        SCOPED_TRACE(n);
        if (Failed(first)) {
            EXPECT_EQ(Check(), Falha(1982));  // the services stay away
        }
        ASSERT_EQ(Convert(), S_OK);
        EXPECT_EQ(Check(), S_OK);
        ASSERT_THAT(Differences(Snapshot(), converted), testing::IsEmpty());
        Restore(original);
    }
    EXPECT_GT(failures, 20);
}

TEST_F(Interruption, AProcessThatEndsAnywhereIsMadeGoodByTheNextRun) {
    int deaths = 0;
    for (int n = 1;; ++n) {
        const pid_t child = fork();
        if (child == 0) {
            DeathAtWrite death(n);
            _exit(Convert() == S_OK ? 1 : 2);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 1)
            break;
        ASSERT_EQ(WEXITSTATUS(status), 0) << n;
        ++deaths;
        SCOPED_TRACE(n);
        ASSERT_EQ(Convert(), S_OK);
        ASSERT_THAT(Differences(Snapshot(), converted), testing::IsEmpty());
        Restore(original);
    }
    EXPECT_GT(deaths, 20);
}

}  // namespace
