/*
 * Starts real programs and loads a real shared library, to check what passes between them and the
 * caller: arguments, exit codes, function pointers, and the errors for what cannot be started or
 * loaded.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/Library.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TestRoot.h"

namespace platform {
namespace {

TEST(Process, ArgumentsArriveUntouchedAndTheExitCodeComesBack) {
    // The shell takes the sh after the script as $0, so "$@" holds the four arguments from "a b"
    // on, and the empty one shows as two bars in a row.
    Process shell("/bin/sh.EXE", {"-c", R"(printf '%s|' "$@" >out; exit 7)", "sh", "a b", "$(x);\"", "", "Ação"},
                  {.folder = InstallationRoot()});
    EXPECT_EQ(shell.Wait(), 7);
    EXPECT_EQ(ReadFile(TestPath("out")), Cp1252::ToUtf8("a b|$(x);\"||Ação|"));
    EXPECT_EQ(ErrorOf([] { StartDetached(TestPath("PXDAV.exe"), {}); }), SystemError::FileNotFound);
}

TEST(Process, ADetachedProgramHasItsOwnSessionAndCanBeKilled) {
    Process sleeper("sleep", {"600"}, {.detached = true});
    EXPECT_EQ(getsid(sleeper.Id()), sleeper.Id());
    EXPECT_EQ(sleeper.TryWait(), std::nullopt);
    sleeper.Kill();
    // The sleep would last ten minutes, so an end seen here comes from the signal: 128 + 9 = 137.
    EXPECT_EQ(sleeper.TryWait(), 128 + SIGKILL);
}

TEST(Library, LoadsByPathOnlyAndFindsFunctionsByName) {
    const Library library(BuildPath("lib/libpxbase.dll"));
    auto* length = library.Find<size_t(const char*)>("strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("abc"), 3u);
    EXPECT_EQ(library.Find<void()>("Absent"), nullptr);
    // An empty Library finds nothing, not even a function that the process itself has.
    EXPECT_EQ(Library().Find<void()>("strlen"), nullptr);

    WriteTestFile(TestPath("Damaged.so"), "not a library");
    for (const std::string& path : {TestPath("Damaged.dll"), std::string("libpxbase.so")})
        EXPECT_EQ(ErrorOf([&] { Library{path}; }), SystemError::LibraryNotFound) << path;
}

}  // namespace
}  // namespace platform
