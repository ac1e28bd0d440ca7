#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/EscopoChamada.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFArqIntencao.h"
#include "tests/data/files/FilesFixture.h"
#include "tests/data/files/SmallRows.h"
#include "tests/support/FailingWrites.h"

namespace {

using enum ModoArquivo;
using testing::ElementsAre;

using Row = SmallRow;
using Rows = SmallRows;

// Two files that one operation changes: one in place, one by an append.
class Intencao : public FilesFixture {
protected:
    void SetUp() override {
        for (const std::string& name : {first, second})
            WriteSmallRows(name, {{1}, {2}});
        ASSERT_EQ(marca.Marcar(folder, CF_MARCA_CUPOM, "Intencao"), S_OK);
    }

    // More files, made as those two are.
    std::string Many(int i) const { return folder + "CFMUITOS" + std::to_string(i) + ".DAT"; }
    void MakeMany(int count) const {
        for (int i = 0; i < count; ++i)
            WriteSmallRows(Many(i), {{1}, {2}});
    }

    static HRESULT Change(const std::string& name, uint32_t value) { return ChangeSmallRows(name, value); }

    static std::vector<uint32_t> Values(const std::string& name) { return SmallRowValues(name); }

    // Changes both files in an operation whose undo meets a disk that stays full.
    void NotUndoneOnAFullDisk(FailingWrites& disk) const {
        CCFArqIntencao operation;
        ASSERT_EQ(operation.Inicia(folder, CF_MARCA_CUPOM), S_OK);
        ASSERT_EQ(Change(first, 7), S_OK);
        disk.FailWrite(2, {.lasting = true, .bytesWritten = 4});
        EXPECT_EQ(Change(second, 8), Falha(Msg::DiscoCheio));
        EXPECT_EQ(operation.Desfaz(), Falha(Msg::DiscoCheio));
    }

    // Changes both files in an operation of a process that then ends without concluding it.
    void ChangedByAProcessThatEnded(const std::string& named) {
        const pid_t child = fork();
        if (child == 0) {
            CCFArqMarca held;
            CCFArqIntencao operation;
            const bool changed = Succeeded(held.Marcar(named, CF_MARCA_CUPOM, "Intencao")) &&
                                 Succeeded(operation.Inicia(named, CF_MARCA_CUPOM)) && Succeeded(Change(first, 7)) &&
                                 Succeeded(Change(second, 8));
            _exit(changed ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << named;
        // Record 0 and three, as the half operation left the file; a reader would not see its append.
        ASSERT_EQ(SizeOf("CFDOIS.DAT"), 4 * sizeof(Row)) << named;
    }

    const std::string first = folder + "CFUM.DAT", second = folder + "CFDOIS.DAT";
    const std::string record = folder + "XXINTENCAO5.DAT";
    CCFArqMarca marca;
};

TEST_F(Intencao, AJoinedOperationThatFailsIsUndoneAloneAndTheOuterOneStands) {
    CCFArqIntencao outer;
    ASSERT_EQ(outer.Inicia(folder, CF_MARCA_CUPOM), S_OK);
    ASSERT_EQ(Change(first, 7), S_OK);
    {
        CCFArqIntencao inner;
        ASSERT_EQ(inner.Inicia(folder, CF_MARCA_PVDAV), S_OK);
        ASSERT_EQ(Change(second, 8), S_OK);
        ASSERT_EQ(Change(first, 9), S_OK);
        ASSERT_EQ(inner.Desfaz(), S_OK);
    }
    EXPECT_THAT(Values(first), ElementsAre(7, 2, 7));
    EXPECT_THAT(Values(second), ElementsAre(1, 2));
    ASSERT_EQ(outer.Conclui(), S_OK);
    EXPECT_FALSE(CCFArqIntencao::EmOperacao());
    ASSERT_EQ(CCFArqIntencao::Recupera(folder), S_OK);
    EXPECT_THAT(Values(first), ElementsAre(7, 2, 7));

    // Left to its destructor, an operation is undone whole.
    {
        CCFArqIntencao left;
        ASSERT_EQ(left.Inicia(folder, CF_MARCA_CUPOM), S_OK);
        ASSERT_EQ(Change(second, 5), S_OK);
    }
    EXPECT_THAT(Values(second), ElementsAre(1, 2));
}

// Within an operation a file's sync waits for its end. There the record reaches the disk first; then every file that
// the operation wrote, whether its writer has closed it since or keeps it open, is started on its way and synced once,
// in the order of its first write, which keeps the n-th sync the same file from one run to the next. A writer that
// closes a file within the operation lets its lock go, for the next writer.
TEST_F(Intencao, ItsEndSyncsTheRecordAndThenEachFileOnceInTheOrderOfItsFirstWrite) {
    struct Recording : EnvironmentLayer {
        static std::string Name(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }
        int Sync(int descriptor, std::string_view path) override {
            steps.push_back("sync " + Name(path));
            return EnvironmentLayer::Sync(descriptor, path);
        }
        int StartSync(int descriptor, std::string_view path) override {
            steps.push_back("start " + Name(path));
            return EnvironmentLayer::StartSync(descriptor, path);
        }
        std::vector<std::string> steps;
    };
    const std::string third = folder + "CFTRES.DAT";
    Rows open;
    uint32_t position = 0;
    ASSERT_EQ(open.Abrir(third, Gravacao, Criacao::SeFaltar), S_OK);
    CCFArqIntencao operation;
    ASSERT_EQ(operation.Inicia(folder, CF_MARCA_CUPOM), S_OK);
    Recording disk;
    ASSERT_EQ(Change(second, 7), S_OK);
    ASSERT_EQ(open.Grava(position, {6}), S_OK);
    ASSERT_EQ(Change(first, 8), S_OK);
    ASSERT_EQ(Change(second, 9), S_OK);
    EXPECT_TRUE(disk.steps.empty());
    ASSERT_EQ(operation.Conclui(), S_OK);
    EXPECT_THAT(disk.steps,
                ElementsAre("sync XXINTENCAO5.DAT", "start CFDOIS.DAT", "start CFTRES.DAT", "start CFUM.DAT",
                            "sync CFDOIS.DAT", "sync CFTRES.DAT", "sync CFUM.DAT", "sync XXINTENCAO5.DAT"));
    EXPECT_EQ(open.Fechar(), S_OK);
    EXPECT_THAT(Values(second), ElementsAre(9, 2, 7, 9));
    EXPECT_THAT(Values(third), ElementsAre(6));
}

// Past a few tables' worth, the files that writers close are opened again at the end instead of staying open.
TEST_F(Intencao, AnOperationOverManyFilesSyncsEachOnceAtItsEnd) {
    struct Counting : EnvironmentLayer {
        int Sync(int descriptor, std::string_view path) override {
            ++syncs[std::string(path)];
            return EnvironmentLayer::Sync(descriptor, path);
        }
        std::map<std::string, int> syncs;
    };
    constexpr int kFiles = 50;
    const auto name = [&](int i) { return Many(i); };
    MakeMany(kFiles);
    CCFArqIntencao operation;
    ASSERT_EQ(operation.Inicia(folder, CF_MARCA_CUPOM), S_OK);
    Counting disk;
    for (int i = 0; i < kFiles; ++i)
        ASSERT_EQ(Change(name(i), static_cast<uint32_t>(i)), S_OK) << i;
    ASSERT_EQ(operation.Conclui(), S_OK);
    for (int i = 0; i < kFiles; ++i) {
        const auto value = static_cast<uint32_t>(i);
        EXPECT_EQ(disk.syncs[name(i)], 1) << i;
        EXPECT_THAT(Values(name(i)), ElementsAre(value, 2, value)) << i;
    }
}

// On a host short of descriptors an operation over more files than it keeps descriptors for still ends, and none of them
// stays open after it.
TEST_F(Intencao, AnOperationOverManyFilesEndsWithFewDescriptorsAndKeepsNoneOpen) {
    constexpr int kFiles = 80;
    const auto name = [&](int i) { return Many(i); };
    MakeMany(kFiles);
    const auto open = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
    };
    const auto before = open();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit kept = limit;
    limit.rlim_cur = static_cast<rlim_t>(before + 50);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    for (uint32_t round = 0; round < 3; ++round) {
        CCFArqIntencao operation;
        ASSERT_EQ(operation.Inicia(folder, CF_MARCA_CUPOM), S_OK);
        for (int i = 0; i < kFiles; ++i)
            ASSERT_EQ(Change(name(i), round * 100 + static_cast<uint32_t>(i)), S_OK) << i;
        // The last is undone.
        EXPECT_EQ(round < 2 ? operation.Conclui() : operation.Desfaz(), S_OK) << round;
        EXPECT_EQ(open(), before) << round;
    }
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &kept), 0);
    EXPECT_THAT(Values(name(kFiles - 1)), ElementsAre(100 + kFiles - 1, 2, kFiles - 1, 100 + kFiles - 1));
}

TEST_F(Intencao, ALockReleasedWithinAnOperationIsKeptToItsEndAndTakenAgainItIsBorrowed) {
    const std::string lock = folder + "XXMARCA3.DAT";
    CCFArqIntencao operation;
    ASSERT_EQ(operation.Inicia(folder, CF_MARCA_CUPOM), S_OK);
    for (int round = 0; round < 2; ++round) {
        CCFArqMarca stock;
        ASSERT_EQ(stock.Marcar(folder, CF_MARCA_CONEXAO_TALVO, "Intencao"), S_OK) << round;
        EXPECT_TRUE(stock.EstaMarcado());
        stock.Desmarcar();
        EXPECT_FALSE(platform::FileLock::TryAcquire(lock).has_value()) << round;
    }
    ASSERT_EQ(operation.Conclui(), S_OK);
    EXPECT_TRUE(platform::FileLock::TryAcquire(lock).has_value());
}

TEST_F(Intencao, AnOperationThatCannotBeUndoneOnAFullDiskKeepsEveryWriterOfTheFolderOutUntilThereIsRoom) {
    {
        FailingWrites disk("CFDOIS");
        NotUndoneOnAFullDisk(disk);
        marca.Desmarcar();

        CCFArqMarca other;
        EXPECT_EQ(other.Marcar(folder, CF_MARCA_PVDAV, "Intencao"), Falha(Msg::DiscoCheio));
        EXPECT_FALSE(other.EstaMarcado());
        EXPECT_TRUE(platform::FileLock::TryAcquire(folder + "XXMARCA2.DAT").has_value());
    }
    CCFArqMarca other;
    ASSERT_EQ(other.Marcar(folder, CF_MARCA_PVDAV, "Intencao"), S_OK);
    EXPECT_THAT(Values(first), ElementsAre(1, 2));
    EXPECT_THAT(Values(second), ElementsAre(1, 2));
}

TEST_F(Intencao, AnOperationWhoseProcessEndedIsUndoneFromItsRecordWhetherItsFolderIsNamedWithItsLastSeparatorOrNot) {
    marca.Desmarcar();
    for (const std::string& named : {folder, folder.substr(0, folder.size() - 1)}) {
        ChangedByAProcessThatEnded(named);
        CCFArqMarca next;
        ASSERT_EQ(next.Marcar(named, CF_MARCA_PVDAV, "Intencao"), S_OK) << named;
        EXPECT_THAT(Values(first), ElementsAre(1, 2)) << named;
        EXPECT_THAT(Values(second), ElementsAre(1, 2)) << named;
    }
}

// A thread remembers which records it found ended, and what their operations had made of the folder's numbers, and
// looks at those again only once a number has changed; an operation changes its group's number as it opens its record.
// Whatever the thread last did in the folder, an operation that a process left open since is undone; so is one whose
// process left the numbers as they were, as a writer of an older build does, or a folder put back from a copy: the
// record's own change tells.
TEST_F(Intencao, AnOperationWhoseProcessEndedAfterThisThreadLastFoundTheFolderClearIsUndone) {
    const std::string numbers = folder + "XXINTENCAO.DAT";
    const std::function<void()> lastSeen[] = {
        [&] { EXPECT_EQ(CCFArqIntencao::Recupera(folder), S_OK); },
        [&] {
            CCFArqIntencao own;
            ASSERT_EQ(own.Inicia(folder, CF_MARCA_CUPOM), S_OK);
            ASSERT_EQ(Change(first, 3), S_OK);
            ASSERT_EQ(own.Conclui(), S_OK);
        },
        [&] {
            CCFArqIntencao own;
            ASSERT_EQ(own.Inicia(folder, CF_MARCA_CUPOM), S_OK);
            ASSERT_EQ(Change(first, 4), S_OK);
            ASSERT_EQ(own.Desfaz(), S_OK);
        },
    };
    for (const bool numbersKept : {false, true}) {
        for (size_t i = 0; i < std::size(lastSeen); ++i) {
            lastSeen[i]();
            const std::vector<uint32_t> before = Values(first);
            const std::string seen = platform::FileExists(numbers) ? platform::ReadFile(numbers) : std::string();
            marca.Desmarcar();
            ChangedByAProcessThatEnded(folder);
            if (numbersKept)
                platform::ReplaceFile(numbers, seen);
            ASSERT_EQ(marca.Marcar(folder, CF_MARCA_CUPOM, "Intencao"), S_OK) << i << numbersKept;
            EXPECT_EQ(Values(first), before) << i << numbersKept;
            EXPECT_THAT(Values(second), ElementsAre(1, 2)) << i << numbersKept;
            ASSERT_EQ(CCFArqIntencao::Recupera(folder), S_OK);
            EXPECT_EQ(Values(first), before) << i << numbersKept;
        }
    }
}

// Within one call a reader looks at the folder once: an operation that a process leaves as it ends meanwhile is to the
// call as one at work, and the next call undoes it. An operation of the thread that cannot be undone keeps the call's
// next reader out, as any other.
TEST_F(Intencao, WithinACallAReaderLooksOnceUntilAnOperationOfTheThreadEnds) {
    {
        const CCFEscopoChamada call;
        ASSERT_EQ(CCFArqIntencao::RecuperaParaLeitor(folder), S_OK);
        FailingWrites disk("CFDOIS");
        NotUndoneOnAFullDisk(disk);
        EXPECT_EQ(CCFArqIntencao::RecuperaParaLeitor(folder), Falha(Msg::DiscoCheio));
    }
    marca.Desmarcar();
    {
        const CCFEscopoChamada call;
        ASSERT_EQ(CCFArqIntencao::RecuperaParaLeitor(folder), S_OK);
        EXPECT_THAT(Values(first), ElementsAre(1, 2));
        ChangedByAProcessThatEnded(folder);
        ASSERT_EQ(CCFArqIntencao::RecuperaParaLeitor(folder), S_OK);
        EXPECT_THAT(Values(second), ElementsAre(1, 2));  // as before it: neither its change in place nor its append
        EXPECT_EQ(SizeOf("CFDOIS.DAT"), 4 * sizeof(Row));
    }
    const CCFEscopoChamada next;
    ASSERT_EQ(CCFArqIntencao::RecuperaParaLeitor(folder), S_OK);
    EXPECT_EQ(SizeOf("CFDOIS.DAT"), 3 * sizeof(Row));
    EXPECT_THAT(Values(second), ElementsAre(1, 2));
}

// So does one of another thread of the process, as a host's or an import's: it gives up its record's lock as it ends,
// and the call's reader that comes after must try the undo again, instead of reading the half that it left.
TEST_F(Intencao, AnOperationOfAnotherThreadThatCannotBeUndoneKeepsTheCallsNextReaderOut) {
    marca.Desmarcar();
    const CCFEscopoChamada call;
    ASSERT_EQ(CCFArqIntencao::RecuperaParaLeitor(folder), S_OK);
    FailingWrites disk("CFDOIS");
    std::thread([&] {
        CCFArqMarca held;
        ASSERT_EQ(held.Marcar(folder, CF_MARCA_CUPOM, "Intencao"), S_OK);
        NotUndoneOnAFullDisk(disk);
    }).join();
    EXPECT_EQ(CCFArqIntencao::RecuperaParaLeitor(folder), Falha(Msg::DiscoCheio));
    disk.Heal();
    ASSERT_EQ(CCFArqIntencao::RecuperaParaLeitor(folder), S_OK);
    EXPECT_THAT(Values(first), ElementsAre(1, 2));
}

TEST_F(Intencao, AnOperationAtWorkIsLeftToItsOwnerByThoseWhoUndoTheOthersAndStands) {
    CCFArqIntencao operation;
    ASSERT_EQ(operation.Inicia(folder, CF_MARCA_CUPOM), S_OK);
    ASSERT_EQ(Change(first, 7), S_OK);
    // As a reader of another thread, and one of the owner's own, find it: as it is so far.
    std::thread([&] { EXPECT_EQ(CCFArqIntencao::Recupera(folder), S_OK); }).join();
    EXPECT_EQ(CCFArqIntencao::Recupera(folder), S_OK);
    EXPECT_THAT(Values(first), ElementsAre(7, 2, 7));
    ASSERT_EQ(Change(second, 8), S_OK);
    ASSERT_EQ(operation.Conclui(), S_OK);
    EXPECT_THAT(Values(first), ElementsAre(7, 2, 7));
    EXPECT_THAT(Values(second), ElementsAre(8, 2, 8));
}

// Only the last note can be cut short, by a write that failed or a kill: the notes before it are undone. A note that
// fails its check and is followed by another of the operation is damage, where an undo would put back only a part.
TEST_F(Intencao, ARecordCutShortInItsLastNoteIsUndoneAndOneDamagedBeforeItIsKeptAndEveryoneRefused) {
    constexpr size_t kFirstNote = 16, kNoteHeader = 32;
    const struct {
        const char* name;
        std::function<void(std::string&)> spoil;
        bool damaged;
    } cases[] = {
        {"the start of a note after the last", [](std::string& bytes) { bytes += bytes.substr(kFirstNote, 20); },
         false},
        {"a byte of the first note's file name changed",
         [](std::string& bytes) { bytes[kFirstNote + kNoteHeader] ^= 0x20; }, true},
    };
    marca.Desmarcar();
    for (const auto& spoilt : cases) {
        for (const std::string& name : {first, second}) {
            ASSERT_TRUE(platform::RemoveFile(name));
            WriteSmallRows(name, {{1}, {2}});
        }
        ChangedByAProcessThatEnded(folder);
        std::string bytes = platform::ReadFile(record);
        spoilt.spoil(bytes);
        platform::ReplaceFile(record, bytes);

        CCFArqMarca next;
        const HRESULT writer = next.Marcar(folder, CF_MARCA_PVDAV, "Intencao");
        if (!spoilt.damaged) {
            EXPECT_EQ(writer, S_OK) << spoilt.name;
            EXPECT_THAT(Values(first), ElementsAre(1, 2)) << spoilt.name;
            EXPECT_THAT(Values(second), ElementsAre(1, 2)) << spoilt.name;
            continue;
        }
        EXPECT_EQ(writer, Falha(Msg::RegistroIntencaoDanificado)) << spoilt.name;
        EXPECT_EQ(ArquivoDaFalha(writer), record) << spoilt.name;
        EXPECT_FALSE(next.EstaMarcado()) << spoilt.name;
        EXPECT_EQ(CCFArqIntencao::Recupera(folder), Falha(Msg::RegistroIntencaoDanificado)) << spoilt.name;
        EXPECT_EQ(platform::ReadFile(record), bytes) << spoilt.name;
        EXPECT_THAT(Values(second), ElementsAre(8, 2, 8)) << spoilt.name;
        ASSERT_TRUE(platform::RemoveFile(record));
    }
}

TEST_F(Intencao, WhatWaitsForTheEndOfAnOperationRunsOnceItHasEndedDoneOrUndone) {
    std::vector<std::string> ran;
    CCFArqIntencao::AoTerminar([&] { ran.push_back("outside"); });
    for (const bool undone : {false, true}) {
        CCFArqIntencao operation;
        ASSERT_EQ(operation.Inicia(folder, CF_MARCA_CUPOM), S_OK);
        ASSERT_EQ(Change(first, 7), S_OK);
        {
            CCFArqIntencao joined;
            ASSERT_EQ(joined.Inicia(folder, CF_MARCA_PVDAV), S_OK);
            CCFArqIntencao::AoTerminar([&, undone] { ran.push_back(undone ? "undone" : "done"); });
            ASSERT_EQ(joined.Conclui(), S_OK);
        }
        EXPECT_EQ(ran.size(), undone ? 2u : 1u);
        ASSERT_EQ(undone ? operation.Desfaz() : operation.Conclui(), S_OK);
    }
    EXPECT_THAT(ran, ElementsAre("outside", "done", "undone"));
}

}  // namespace
