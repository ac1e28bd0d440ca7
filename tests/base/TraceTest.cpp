#include <thread>

#include <gmock/gmock.h>

#include "base/Trace.h"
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
    disk.FailWrite(1);
    GravaTrace("dropped");
    GravaTrace("%s\n%d", "100%s\r\n", 7);
    EXPECT_EQ(ReadTrace(), "02/01/2027 - 03:04:05 - 100%s\r7\r\n");
}

TEST(Trace, ConcurrentLinesDoNotOverwriteEachOther) {
    StartTrace();
    {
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
