#include <random>
#include <set>
#include <thread>

#include <zlib.h>

#include "base/settings/Paths.h"
#include "data/files/CFControleArqReplicacao.h"
#include "platform/Process.h"
#include "tests/data/files/FilesFixture.h"
#include "tests/support/FailingWrites.h"

namespace {

using platform::ReadFile;
using testing::ElementsAre;

class Replicacao : public FilesFixture {
protected:
    Replicacao() { EXPECT_EQ(control.Inicializa("LOJA", 1, 1), S_OK); }

    const std::string table = folder + "CFCLIENT.DAT";
    const std::string copy = folder + "CFCLIENT.ZQZ";
    CCFControleArqReplicacao control;
};

// Of the stock balances, only the files that the table opens are listed: four digits after the stem.
TEST_F(Replicacao, SelectsTheFilesOfEachKind) {
    for (const char* name : {"CFSLDES0010.DAT", "CFSLDES0002.DAT", "CFSLDES0002.ZQZ", "CFSLDES.DAT", "CFSLDES12345.DAT",
                             "CFSLDES0003 (2).DAT"})
        WriteTestFile(folder + name, "x");
    std::vector<std::string> files;
    ASSERT_EQ(control.GetArrayArquivos(0x1401, files), S_OK);
    EXPECT_THAT(files, ElementsAre(folder + "CFEMPRES.DAT", folder + "CFFILIAL.DAT", folder + "CFSLDES0002.DAT",
                                   folder + "CFSLDES0010.DAT", folder + "CFCTRES.DAT"));
    ASSERT_EQ(control.GetArrayArquivos(FlagCadastro::Todos, files, true), S_OK);
    EXPECT_EQ(files.size(), 34u);
    EXPECT_EQ(files.back(), folder + "Transf/CFCONFIG.DAT");

    EXPECT_TRUE(control.CompactarArquivos(FlagCadastro::Todos));
    EXPECT_THAT(platform::ListFiles(folder, "*.ZQZ"), ElementsAre("CFSLDES0002.ZQZ", "CFSLDES0010.ZQZ"));
    ASSERT_EQ(control.Inicializa("OUTRA", 1, 1), S_OK);
    EXPECT_FALSE(control.CompactarArquivos(FlagCadastro::Todos));
}

TEST_F(Replicacao, ACopyExpandsToTheSameBytesHereAndWithGzip) {
    for (const std::string& content : {std::string(), std::string(3'000'000, '\0') + "end"}) {
        WriteTestFile(table, content);
        ASSERT_TRUE(control.CompactarArquivos(FlagCadastro::Clientes));
        WriteTestFile(table, "stale");
        ASSERT_TRUE(control.DescompactarArquivo(copy));
        EXPECT_TRUE(ReadFile(table) == content);
    }

    // gzip has its own inflater. Both formats wrap the same stream; gzip ends it with the CRC-32 and the length.
    WriteTestFile(table, "123456789");
    ASSERT_TRUE(control.CompactarArquivo(table));
    const std::string stream = ReadFile(copy);
    EXPECT_EQ(stream.substr(0, 2), "\x78\x9C");
    EXPECT_EQ(stream.substr(stream.size() - 4), "\x09\x1E\x01\xDE");  // Adler-32
    WriteTestFile(folder + "out.gz", std::string("\x1F\x8B\x08\0\0\0\0\0\0\x03", 10) +
                                         stream.substr(2, stream.size() - 6) +
                                         std::string("\x26\x39\xF4\xCB\x09\0\0\0", 8));
    platform::Process("gzip", {"-d", folder + "out.gz"}).Wait();
    EXPECT_EQ(ReadFile(folder + "out"), "123456789");
}

// Terminals already hold copies, and expand them with any inflater: the copy stays the stream of zlib's one-shot
// compression, whatever the size, while both ways pass through memory a block at a time.
TEST_F(Replicacao, ACopyIsTheOneShotStreamMadeAndReadInBlocks) {
    struct Writes : EnvironmentLayer {
        int Write(int descriptor, std::string_view name, uint64_t offset, std::span<const uint8_t> bytes) override {
            largest = std::max(largest, bytes.size());
            return EnvironmentLayer::Write(descriptor, name, offset, bytes);
        }
        size_t largest = 0;
    };
    constexpr size_t kBlock = 256 * 1024;
    std::mt19937 random(25);
    std::string noise(3 * kBlock + 17, '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    // This much of the noise makes a stream of exactly one block.
    const std::string blockOfStream = noise.substr(0, 262'058);
    for (const std::string& content : {blockOfStream, noise, std::string(4'000'000, '\0')}) {
        WriteTestFile(table, content);
        Writes writes;
        ASSERT_TRUE(control.CompactarArquivo(table));
        uLongf size = compressBound(content.size());
        std::string oneShot(size, '\0');
        ASSERT_EQ(compress(reinterpret_cast<Bytef*>(oneShot.data()), &size,
                           reinterpret_cast<const Bytef*>(content.data()), content.size()),
                  Z_OK);
        oneShot.resize(size);
        const std::string stream = ReadFile(copy);
        EXPECT_TRUE(stream == oneShot) << content.size();
        if (content.size() == blockOfStream.size()) {
            EXPECT_EQ(stream.size(), kBlock);
        }

        WriteTestFile(table, "stale");
        ASSERT_TRUE(control.DescompactarArquivo(copy));
        EXPECT_TRUE(ReadFile(table) == content) << content.size();
        EXPECT_LE(writes.largest, kBlock);

        // Bytes after the stream are damage, also when the stream ends on a block's edge.
        WriteTestFile(copy, stream + "x");
        std::string why;
        EXPECT_FALSE(control.DescompactarArquivo(copy, &why));
        EXPECT_EQ(why, copy + ": has bytes after its compressed stream");
        EXPECT_TRUE(ReadFile(table) == content);
    }
}

TEST_F(Replicacao, AFailureLeavesTheTargetAsItWas) {
    WriteTestFile(table, std::string(1'000'000, 'a'));
    ASSERT_TRUE(control.CompactarArquivo(table));
    const std::string good = ReadFile(copy);
    WriteTestFile(table, "current");
    {
        FailingWrites disk;
        disk.FailWrite(1, {.lasting = true, .bytesWritten = 3});
        // The file is named as the caller knows it, not as the draft that was being written.
        std::string why;
        EXPECT_FALSE(control.CompactarArquivos(FlagCadastro::Clientes, false, &why));
        EXPECT_EQ(why, copy + ": " + std::generic_category().message(ENOSPC));
        EXPECT_FALSE(control.DescompactarArquivo(copy, &why));
        EXPECT_EQ(why, table + ": " + std::generic_category().message(ENOSPC));
        EXPECT_EQ(ReadFile(copy), good);
    }
    std::string wrongSum = good;
    wrongSum.back() ^= 1;
    // Bytes after the stream are damage too, though zlib would stop before them.
    const std::string notWhole = ": is not a whole compressed copy (zlib: data error)";
    const std::pair<std::string, std::string> damaged[] = {{good.substr(0, good.size() / 2), notWhole},
                                                           {wrongSum, notWhole},
                                                           {"junk", notWhole},
                                                           {"", notWhole},
                                                           {good + "x", ": has bytes after its compressed stream"}};
    for (const auto& [bad, cause] : damaged) {
        WriteTestFile(copy, bad);
        std::string why;
        EXPECT_FALSE(control.DescompactarArquivo(copy, &why));
        EXPECT_EQ(why, copy + cause);
    }
    EXPECT_EQ(ReadFile(table), "current");
    EXPECT_THAT(platform::ListFiles(folder), ElementsAre("CFCLIENT.DAT", "CFCLIENT.ZQZ"));
}

// A conversion copies and clears every CF file of its work folder, so a copy that is still being written must not
// look like one; and callers that compress the same file at once must not share a draft.
TEST_F(Replicacao, ACopyIsDraftedUnderANameOfItsOwn) {
    struct Watcher : EnvironmentLayer {
        int Write(int descriptor, std::string_view name, uint64_t offset, std::span<const uint8_t> bytes) override {
            drafts.insert(std::string(name));
            return EnvironmentLayer::Write(descriptor, name, offset, bytes);
        }
        std::set<std::string> drafts;
    };
    WriteTestFile(table, "123456789");
    Watcher watcher;
    ASSERT_TRUE(control.CompactarArquivo(table));
    ASSERT_TRUE(control.DescompactarArquivo(copy));
    ASSERT_TRUE(control.CompactarArquivo(table));
    EXPECT_EQ(watcher.drafts.size(), 3u);
    for (const std::string& draft : watcher.drafts) {
        EXPECT_EQ(platform::ParentFolder(draft) + "/", folder);
        EXPECT_THAT(ExtraiNomeArquivo(draft), testing::Not(testing::StartsWith("CF")));
    }
}

TEST_F(Replicacao, OfSeveralCallersTheNewestCopyStays) {
    std::mutex tableLock;
    std::string content(100'000, 'a');
    const auto changeAndCompress = [&] {
        for (int i = 0; i < 5; ++i) {
            {
                const std::lock_guard lock(tableLock);
                platform::ReplaceFile(table, content += 'b');
            }
            EXPECT_TRUE(control.CompactarArquivo(table));
        }
    };
    std::vector<std::jthread> threads(4);
    std::ranges::generate(threads, [&] { return std::jthread(changeAndCompress); });
    threads.clear();
    ASSERT_TRUE(control.DescompactarArquivo(copy));
    EXPECT_EQ(SizeOf("CFCLIENT.DAT"), content.size());
}

}  // namespace
