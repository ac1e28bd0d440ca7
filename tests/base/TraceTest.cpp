/*
 * Exercises the trace log, which gains a timestamped line per call only while its file already
 * exists. Creating that file is what switches tracing on, so each test does this before it expects
 * output and then reads the file back.
 */
#include <thread>

#include <gmock/gmock.h>

#include "base/Trace.h"
#include "base/settings/Registro.h"
#include "platform/FileSystem.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"

namespace {

TEST(Trace, WritesOneLinePerCallWhileItsFileExists) {
    FakeClock clock({2027, 1, 2, 3, 4, 5});
    GravaTrace("off");
    EXPECT_FALSE(platform::FileExists(TestPath("ECF/Replicado/CFTrace.log")));

    WriteTestFile(TestPath("ECF/Replicado/CFTrace.log"), "");
    FailingWrites disk;
    // The failed write loses its own line only; the next call still writes.
    disk.FailWrite(1);
    GravaTrace("dropped");
    GravaTrace("%s\n%d", "100%s\r\n", 7);
    // The line feeds of both argument and format are dropped, the carriage return stays, and the
    // argument's %s is not expanded again.
    EXPECT_EQ(ReadTrace(), "02/01/2027 - 03:04:05 - 100%s\r7\r\n");
}

// The path is kept between lines, so the trace must still follow the installation once it is registered elsewhere.
TEST(Trace, FollowsTheInstallationWhenThisProgramRegistersItElsewhere) {
    StartTrace();
    GravaTrace("here");
    const std::string before = GetPathArquivoTrace();
    const std::string elsewhere = TestPath("Elsewhere/ECF");
    platform::CreateFolders(elsewhere);
    ASSERT_TRUE(RegistraSistema(TipoSistema::ZQECF, elsewhere));
    GravaTrace("off there");
    EXPECT_FALSE(platform::FileExists(GetPathArquivoTrace()));

    StartTrace();
    GravaTrace("there");
    EXPECT_NE(GetPathArquivoTrace(), before);
    EXPECT_THAT(ReadTrace(), testing::EndsWith(" - there\r\n"));
    EXPECT_THAT(platform::ReadFile(before), testing::EndsWith(" - here\r\n"));
}

TEST(Trace, ConcurrentLinesDoNotOverwriteEachOther) {
    StartTrace();
    {
        // Leaving this scope joins the writers, so the count below sees all 4 x 200 = 800 lines.
        std::vector<std::jthread> writers;
        for (int i = 0; i < 4; ++i) {
            writers.emplace_back([] {
                for (int line = 0; line < 200; ++line)
                    GravaTrace("line");
            });
        }
    }
    EXPECT_EQ(std::ranges::count(ReadTrace(), '\n'), 800);
}

}  // namespace
