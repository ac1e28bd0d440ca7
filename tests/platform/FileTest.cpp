#include <atomic>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/TestRoot.h"

namespace platform {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Files : public testing::Test {
protected:
    Files() { CreateFolder(folder); }

    const std::string folder = TestPath("files");
    const std::string a = folder + "/a";
    const std::string b = folder + "/b";
};

TEST_F(Files, ReadsAndWritesByPosition) {
    File file(a, OpenMode::CreateNew);
    file.WriteAt(3, AsBytes("xy"));
    file.Append(AsBytes("z"));
    file.WriteAt(0, AsBytes("w"));
    EXPECT_EQ(file.ReadAll(), "w\0\0xyz"s);

    uint8_t buffer[4] = {};
    EXPECT_EQ(file.ReadAt(4, buffer), 2u);
    EXPECT_THAT(buffer, ElementsAre('y', 'z', 0, 0));
    EXPECT_EQ(file.ReadAt(5'000'000'000, buffer), 0u);
    uint8_t once[8] = {};
    EXPECT_EQ(file.ReadOnceAt(1, once), 5u);
    EXPECT_THAT(once, ElementsAre(0, 0, 'x', 'y', 'z', 0, 0, 0));
    EXPECT_EQ(file.ReadOnceAt(6, once), 0u);

    file.Resize(4);
    EXPECT_EQ(File(a, OpenMode::OpenOrCreate).Size(), 4u);
    EXPECT_EQ(File(a, OpenMode::Truncate).Size(), 0u);
}

TEST_F(Files, FailuresCarryTheirCode) {
    WriteTestFile(a, "old");
    const auto open = [](const std::string& path, OpenMode mode) { return ErrorOf([&] { File(path, mode); }); };
    EXPECT_EQ(open(b, OpenMode::ReadWrite), SystemError::FileNotFound);
    EXPECT_EQ(open(b + "/c", OpenMode::OpenOrCreate), SystemError::PathNotFound);
    EXPECT_EQ(open(a, OpenMode::CreateNew), SystemError::FileExists);
    EXPECT_EQ(open(a + "\0.xml"s, OpenMode::Truncate), SystemError::InvalidName);
    EXPECT_EQ(ErrorOf([&] { RemoveFolder(folder); }), SystemError::FolderNotEmpty);
    EXPECT_EQ(ToResult(SystemError::AccessDenied), E_ACCESSDENIED);
    EXPECT_EQ(ReadFile(a), "old");
}

// What stands where a file should, but is none, is refused at once: a FIFO would hold the thread until a writer
// came, a device would never end or would block, a folder has no bytes of its own.
TEST_F(Files, WhatIsNotAFileIsRefusedAtOnce) {
    const std::string fifo = folder + "/fifo", loop = folder + "/loop";
    ASSERT_EQ(mkfifo(NativePath(fifo).c_str(), 0600), 0);
    std::filesystem::create_symlink(NativePath(loop), NativePath(loop));
    const auto open = [](const std::string& path, OpenMode mode) { return ErrorOf([&] { File(path, mode); }); };
    for (const OpenMode mode : {OpenMode::Read, OpenMode::ReadWrite, OpenMode::OpenOrCreate, OpenMode::Append}) {
        EXPECT_EQ(open(fifo, mode), SystemError::NotAFile) << static_cast<int>(mode);
        EXPECT_EQ(open("/dev/zero", mode), SystemError::NotAFile) << static_cast<int>(mode);
        EXPECT_EQ(open(folder, mode), SystemError::NotAFile) << static_cast<int>(mode);
        EXPECT_EQ(open(loop, mode), SystemError::LinkLoop) << static_cast<int>(mode);
    }
    try {
        File file(fifo, OpenMode::Read);
        ADD_FAILURE() << "opened";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), fifo);
        EXPECT_THAT(error.what(), testing::HasSubstr("not a regular file"));
    }
    // A lock that can never be taken says so, rather than being taken for one that another holds.
    EXPECT_EQ(ErrorOf([&] { FileLock::TryAcquire(folder); }), SystemError::NotAFile);
}

TEST_F(Files, AFailedReplacementLeavesTheOldFileAndNoDraft) {
    WriteTestFile(a, "old");
    FailingWrites disk;
    disk.FailWrite(1, {.bytesWritten = 1});
    EXPECT_EQ(ErrorOf([&] { ReplaceFile(a, "new"); }), SystemError::DiskFull);
    disk.FailSync(1);
    EXPECT_EQ(ErrorOf([&] { ReplaceFile(a, "new"); }), SystemError::DeviceFailure);
    disk.FailWrite(1, {.lasting = true});
    EXPECT_FALSE(Attempt([&] { CopyFile(a, b, IfExists::Replace); }));
    EXPECT_FALSE(Attempt([&] { CreateFileWithContent(b, "new"); }));
    EXPECT_EQ(ReadFile(a), "old");
    EXPECT_THAT(ListFiles(folder), ElementsAre("a"));

    disk.Heal();
    const int syncs = disk.Syncs();
    ReplaceFile(a, "new");
    EXPECT_EQ(ReadFile(a), "new");
    EXPECT_EQ(disk.Syncs() - syncs, 2) << "the file and its folder";
}

TEST_F(Files, AReplacementThroughASpareTradesTheTwoAndAFailureLeavesTheFileAsItWas) {
    const std::string spare = folder + "/.a.tmp";
    ReplaceFileThroughSpare(a, spare, "first");
    ReplaceFileThroughSpare(a, spare, "second");
    EXPECT_EQ(ReadFile(a), "second");
    EXPECT_EQ(ReadFile(spare), "first");
    const auto inode = [](const std::string& path) {
        struct stat status {};
        EXPECT_EQ(stat(NativePath(path).c_str(), &status), 0) << path;
        return status.st_ino;
    };
    const ino_t file = inode(a), kept = inode(spare);

    FailingWrites disk;
    disk.FailWrite(1, {.bytesWritten = 1});
    EXPECT_EQ(ErrorOf([&] { ReplaceFileThroughSpare(a, spare, "third"); }), SystemError::DiskFull);
    disk.FailSync(1);
    EXPECT_EQ(ErrorOf([&] { ReplaceFileThroughSpare(a, spare, "third"); }), SystemError::DeviceFailure);
    EXPECT_EQ(ReadFile(a), "second");

    disk.Heal();
    const int syncs = disk.Syncs();
    ReplaceFileThroughSpare(a, spare, "third");
    EXPECT_EQ(ReadFile(a), "third");
    EXPECT_EQ(disk.Syncs() - syncs, 2) << "the spare and the folder";
    // No file was made or deleted: the two traded names.
    EXPECT_EQ(inode(a), kept);
    EXPECT_EQ(inode(spare), file);
    ReplaceFileThroughSpare(a, spare, "4th");
    EXPECT_EQ(ReadFile(a), "4th") << "shorter than what the spare held";
}

// Where a folder cannot be synced, the trade of names may not reach the disk before a power cut: the file that left the
// name, which the next save through the spare would write over, could get it back half written.
TEST_F(Files, AFolderThatCannotBeSyncedHasItsFilesReplacedThroughDraftsInsteadOfTheSpare) {
    const std::string spare = folder + "/.a.tmp";
    ReplaceFileThroughSpare(a, spare, "first");
    {
        FailingWrites disk;
        disk.FailSync(2, {.error = EINVAL});  // the folder's, after the spare's
        ReplaceFileThroughSpare(a, spare, "second");
    }
    EXPECT_EQ(ReadFile(a), "second");
    EXPECT_EQ(ReadFile(spare), "first");
    ReplaceFileThroughSpare(a, spare, "third");
    ReplaceFileThroughSpare(a, spare, "4th");
    EXPECT_EQ(ReadFile(a), "4th");
    EXPECT_EQ(ReadFile(spare), "first") << "the file that had the name was written over";
}

// Each writer's spare is the one spare, so writers that did not take turns would trade in a mix of their contents. The
// reader takes the writers' turn too, and then finds the file and the spare each whole: the file that it holds open may
// become the spare of the next writer but one.
TEST_F(Files, WritersThroughTheOneSpareTakeTurns) {
    const std::string spare = folder + "/.a.tmp";
    constexpr size_t kBytes = 256 * 1024;
    for (const char fill : {'0', '1'})
        ReplaceFileThroughSpare(a, spare, std::string(kBytes, fill));
    std::atomic<bool> writing = true;
    std::vector<std::string> torn;
    std::jthread reader([&] {
        while (writing && torn.size() < 3) {
            File turn = File::OpenFolder(folder);
            turn.Lock();
            for (const std::string& path : {a, spare}) {
                const std::string content = ReadFile(path);
                if (content.size() != kBytes || content.find_first_not_of(content[0]) != std::string::npos)
                    torn.push_back(path + ": " + std::to_string(content.size()) + " bytes from " +
                                   content.substr(0, 1));
            }
        }
    });
    {
        std::vector<std::jthread> writers;
        for (const char fill : {'a', 'b', 'c'})
            writers.emplace_back([&, fill] {
                for (int i = 0; i < 300; ++i)
                    ReplaceFileThroughSpare(a, spare, std::string(kBytes, fill));
            });
    }
    writing = false;
    reader.join();
    EXPECT_THAT(torn, IsEmpty());
}

// The spare is written where it stands. Through a link the write would land outside the folder, or tear the file that
// shares it; a folder or a FIFO would refuse every save. Whatever holds its name gives way to a file of the writer's
// own, or to a draft where it cannot.
TEST_F(Files, WhatStandsInTheSparesPlaceIsNeverWrittenThrough) {
    const std::string spare = folder + "/.a.tmp";
    const std::string outside = TestPath("outside");
    const std::vector<std::pair<std::string, std::function<void()>>> strangers = {
        {"a folder", [&] { CreateFolder(spare); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(NativePath(spare).c_str(), 0600), 0); }},
        {"a link out of the folder", [&] { std::filesystem::create_symlink(NativePath(outside), NativePath(spare)); }},
        {"another name of the file", [&] { ASSERT_EQ(link(NativePath(a).c_str(), NativePath(spare).c_str()), 0); }},
    };
    for (const auto& [what, make] : strangers) {
        for (const std::string& path : {spare, a})
            std::filesystem::remove_all(NativePath(path));
        WriteTestFile(a, "old");
        WriteTestFile(outside, "not the till's");
        make();
        {
            FailingWrites disk;
            disk.FailWrite(1, {.bytesWritten = 2});
            EXPECT_EQ(ErrorOf([&] { ReplaceFileThroughSpare(a, spare, "new"); }), SystemError::DiskFull) << what;
        }
        EXPECT_EQ(ReadFile(a), "old") << what;
        ReplaceFileThroughSpare(a, spare, "new");
        ReplaceFileThroughSpare(a, spare, "newer");
        EXPECT_EQ(ReadFile(a), "newer") << what;
        EXPECT_EQ(ReadFile(outside), "not the till's") << what;
    }
}

// Another user of the installation, or a hand that made it read-only, may leave a spare that this user cannot write.
TEST_F(Files, ASpareThatThisUserMayNotWriteIsMadeAnew) {
    const std::string spare = folder + "/.a.tmp";
    ReplaceFileThroughSpare(a, spare, "first");
    ReplaceFileThroughSpare(a, spare, "second");
    ASSERT_EQ(chmod(NativePath(spare).c_str(), 0444), 0);
    if (geteuid() != 0) {
        ReplaceFileThroughSpare(a, spare, "third");
    } else {
        // Root may write any file, so another user saves.
        using std::filesystem::perms;
        std::filesystem::permissions(NativePath(TestPath("")), perms::others_exec, std::filesystem::perm_options::add);
        std::filesystem::permissions(NativePath(folder), perms::all);
        const pid_t child = fork();
        if (child == 0) {
            constexpr uid_t kNobody = 65534;
            _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 &&
                          Attempt([&] { ReplaceFileThroughSpare(a, spare, "third"); })
                      ? 0
                      : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(ReadFile(a), "third");
}

TEST_F(Files, AReplacedFileKeepsItsPermissions) {
    using std::filesystem::perms;
    ReplaceFile(a, "secret", Permissions::OwnerOnly);
    ReplaceFile(a, "another");
    EXPECT_EQ(std::filesystem::status(a).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_FALSE(GetFileInfo(a)->readOnly);
    SetReadOnly(a, true);
    EXPECT_TRUE(GetFileInfo(a)->readOnly);
}

TEST_F(Files, OnlyOneOfManyCreatorsWins) {
    std::vector<int> won(8);
    {
        std::vector<std::jthread> creators;
        for (int i = 0; i < 8; ++i)
            creators.emplace_back([&, i] { won[i] = CreateFileWithContent(a, std::to_string(i)); });
    }
    EXPECT_EQ(std::ranges::count(won, 1), 1);
    EXPECT_EQ(won.at(std::stoi(ReadFile(a))), 1);
    EXPECT_THAT(ListFiles(folder), ElementsAre("a"));
}

TEST_F(Files, CopyAndRenameOverwriteOnlyWhenTold) {
    const std::string large = std::string(600'000, 'x') + "end";
    const Time yesterday = Now() - 24h;
    WriteTestFile(a, large);
    SetModificationTime(a, yesterday);
    WriteTestFile(b, "b");

    EXPECT_EQ(ErrorOf([&] { CopyFile(a, b, IfExists::Fail); }), SystemError::FileExists);
    EXPECT_EQ(ErrorOf([&] { RenameFile(a, b, IfExists::Fail); }), SystemError::FileExists);
    EXPECT_EQ(ReadFile(b), "b");

    CopyFile(a, b, IfExists::Replace);
    EXPECT_TRUE(ReadFile(b) == large);
    EXPECT_EQ(GetFileInfo(b)->modified, yesterday);
    RenameFile(a, b, IfExists::Replace);
    EXPECT_FALSE(RemoveFile(a));
    EXPECT_TRUE(RemoveFile(b));
    EXPECT_THAT(ListFiles(folder), IsEmpty());
}

TEST_F(Files, NamesAreUtf8OnDiskAndListedInOrder) {
    for (const char* name : {"CFZ.DAT", "cfa.dat", "CFAção", "XCF.DAT"})
        ReplaceFile(folder + "\\" + name, "");
    CreateFolder(folder + "/CFPasta");

    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / u8"CFAção"));
    EXPECT_THAT(ListFiles(folder, "CF*.*"), ElementsAre("cfa.dat", "CFAção", "CFZ.DAT"));
    EXPECT_THAT(ListFiles(folder, "cf?.DAT"), ElementsAre("cfa.dat", "CFZ.DAT"));
    EXPECT_THAT(ListFiles(folder, "*ÇÃO"), ElementsAre("CFAção"));
    EXPECT_THAT(ListFiles(folder, "*.DA"), IsEmpty());
    EXPECT_THAT(ListFolders(folder), ElementsAre("CFPasta"));
    EXPECT_THAT(ListFiles(a), IsEmpty());
}

TEST_F(Files, ALockExcludesOthersUntilItsHolderIsGone) {
    auto lock = FileLock::TryAcquire(a);
    ASSERT_TRUE(lock);
    EXPECT_FALSE(FileLock::TryAcquire(a));
    EXPECT_FALSE(FileLock::TryAcquire(a)) << "a failed attempt must not release it";
    lock.reset();

    EXPECT_EXIT(
        {
            const auto held = FileLock::TryAcquire(a);
            raise(held ? SIGKILL : SIGTERM);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(FileLock::TryAcquire(a));
}

}  // namespace
}  // namespace platform
