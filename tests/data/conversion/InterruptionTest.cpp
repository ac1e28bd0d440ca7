// A conversion that stops anywhere, by a failed write or by the end of its process, is finished by the next run, which
// leaves the same files as a run that nothing disturbed.

#include <sys/wait.h>
#include <unistd.h>

#include "base/settings/Paths.h"
#include "data/files/CFGeradorMD5.h"
#include "data/files/MsgArquivos.h"
#include "data/files/conversion/CFConversaoBase.h"
#include "data/files/conversion/CFExpurgaDependenciasMestreFilial.h"
#include "data/files/records/RegMapaResumo.h"
#include "tests/data/conversion/ConversionFixture.h"
#include "tests/support/DeathAtWrite.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/data/OldCoupons.h"

namespace {

class Interruption : public Conversion {
protected:
    Interruption() {
        WriteOldCoupons(folder, 1, 20240105, branch, 2);
        REG_CF_MAPA_RESUMO summary{};
        summary.ulCOOReducaoZ = 1520;
        WriteTestFile(folder + "CFMRCAB20240105.DAT", std::string(2 * sizeof summary, '\0'));
        SetVersions([](REG_CF_VERSAO& version) {
            version.usVersaoCupomFiscal = 1;
            version.usVersaoMapaResumo = 1;
        });
        WriteOldMasterFiles(company, branch);
        AddBranchChangedOutside();
        WriteOldErpTables(company, branch);
        WriteOldPreSales(company, branch);
        original = Snapshot();
        EXPECT_EQ(Convert(), S_OK);
        EXPECT_EQ(ComparaVersao(Versions()), SituacaoVersao::Atual);
        converted = Snapshot();
        const std::string& settings = converted.at("CFMESFIL.DAT");
        EXPECT_TRUE(CCFGeradorMD5::ValidaMD5Registro(settings.data() + kSettings, kSettings));
        EXPECT_FALSE(CCFGeradorMD5::ValidaMD5Registro(settings.data() + 2 * kSettings, kSettings));
        Restore(original);
    }

    // A second branch of the first layout, sealed, whose discount limit was then raised by hand. Every run, disturbed
    // or not, keeps its seal broken through each step and the limits' clean-up.
    void AddBranchChangedOutside() const {
        std::string record(kOldSettings, '\0');
        const uint32_t other = branch + 1;
        std::memcpy(record.data() + 16, &other, sizeof other);
        ASSERT_TRUE(CCFGeradorMD5::GravaMD5Registro(record.data(), record.size()));
        record[0] = 1;
        platform::File(folder + "CFMESFIL.DAT", platform::OpenMode::ReadWrite)
            .WriteAt(2 * kOldSettings, platform::AsBytes(record));
    }

    static constexpr size_t kOldSettings = 256, kSettings = sizeof(REG_CF_MESTRE_FILIAL);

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
    RecordProperty("interrupted", failures);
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
    RecordProperty("interrupted", deaths);
    EXPECT_GT(deaths, 20);
}

// The drafts of replacements that a death cut short are nobody's once the run holds every lock; other files stay.
TEST_F(Interruption, TheNextRunTakesAwayTheDraftsThatADeathLeft) {
    const std::vector<std::string> drafts = {folder + ".8446744073709551615.tmp", folder + "Transf/.42.tmp"};
    const std::vector<std::string> others = {folder + ".abc.tmp", folder + "notas.tmp", folder + ".42.txt"};
    for (const std::string& path : drafts)
        WriteTestFile(path, "half");
    for (const std::string& path : others)
        WriteTestFile(path, "kept");
    ASSERT_EQ(Convert(), S_OK);
    for (const std::string& path : drafts)
        EXPECT_FALSE(platform::FileExists(path)) << path;
    for (const std::string& path : others)
        EXPECT_TRUE(platform::FileExists(path)) << path;
}

TEST_F(Interruption, ARunAfterACompletedOneChangesNothing) {
    ASSERT_EQ(Convert(), S_OK);
    const Files once = Snapshot();
    clock.Advance(std::chrono::hours(24));
    EXPECT_EQ(Check(), S_OK);
    ASSERT_EQ(Convert(), S_OK);
    EXPECT_THAT(Differences(Snapshot(), once), testing::IsEmpty());
}

}  // namespace

namespace {

// A run that stopped after its step's files were finished, as the next run finds it.
class MarkedWorkFolder : public Conversion {
protected:
    MarkedWorkFolder() {
        SetVersions([](REG_CF_VERSAO& version) { version.usVersaoMapaResumo = 1; });
        WriteTestFile(folder + "CFMRCAB20240105.DAT", "old");
        WriteTestFile(work + "CFMRCAB20240105.DAT", "converted");
        const uint16_t mark[8] = {5, 2};  // the daily summaries' step to layout 2
        WriteTestFile(work + "ZQTRANSF.OK", {reinterpret_cast<const char*>(mark), sizeof mark});
    }

    const std::string work = folder + "Transf/";
};

TEST_F(MarkedWorkFolder, NothingEmptiesItAndTheNextRunCopiesItBackFirst) {
    EXPECT_EQ(Check(), Falha(1982));
    EXPECT_FALSE(LimpaDiretorioTransferencia(TestCompany::kName, false, true));
    {
        CCFExpurgaDependenciasMestreFilial cleanUp;
        EXPECT_EQ(cleanUp.Inicializa(TestCompany::kName, 1, 1), Falha(Msg::ErroDeArquivo));
        CCFConversaoBase step;
        ASSERT_OK(step.Inicializa(TestCompany::kName, 1, 1));
        ASSERT_OK(step.Finaliza());
        ASSERT_OK(step.Inicializa(TestCompany::kName, 1, 1));
    }
    EXPECT_EQ(platform::ReadFile(work + "CFMRCAB20240105.DAT"), "converted");

    // The step is not run again: its files are copied back and its version written.
    ASSERT_OK(Convert());
    EXPECT_EQ(platform::ReadFile(folder + "CFMRCAB20240105.DAT"), "converted");
    EXPECT_EQ(Versions().usVersaoMapaResumo, 2);
    EXPECT_THAT(platform::ListFiles(work), testing::IsEmpty());
    EXPECT_EQ(Check(), S_OK);
}

TEST_F(MarkedWorkFolder, WorkThatThisBuildDoesNotKnowIsLeftForAPerson) {
    const uint16_t mark[8] = {5, 7};
    WriteTestFile(work + "ZQTRANSF.OK", {reinterpret_cast<const char*>(mark), sizeof mark});
    EXPECT_EQ(Convert(), Falha(Msg::ErroDeArquivo));
    EXPECT_EQ(platform::ReadFile(folder + "CFMRCAB20240105.DAT"), "old");
    EXPECT_EQ(platform::ReadFile(work + "CFMRCAB20240105.DAT"), "converted");
}

}  // namespace
