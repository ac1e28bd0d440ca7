/*
 * Checks how CCFArqDyn stores texts of varying length: after the two magic bytes ZQ comes a run of
 * records, a two-byte length with its low byte first and then the text. A caller holds a record by
 * its byte offset, which Grava takes and updates and Le takes back. The tests compare the raw
 * bytes on disk as well as the results, so a change of layout shows even where reading and writing
 * still agree.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "tests/data/files/FilesFixture.h"
#include "tests/support/FailingWrites.h"

namespace {

using namespace std::string_literals;

class ArqDyn : public FilesFixture {
protected:
    const std::string path = folder + "CFTXT.DAT";
    CCFArqDyn file;
    // Offset 0 asks Grava for a new record; Grava stores the offset it used here, so the next call
    // with the same variable rewrites that record.
    int64_t pointer = 0;
    std::string text;
};

TEST_F(ArqDyn, RewritesInPlaceOnlyWhatFits) {
    ASSERT_EQ(file.AbrirCriando(path, ModoArquivo::Gravacao), S_OK);
    EXPECT_EQ(file.Grava(pointer, "0123456789"), S_OK);
    EXPECT_EQ(file.Grava(pointer, "abcdef"), S_OK);
    EXPECT_EQ(pointer, 2);
    // Room is judged by the length now stored, 6, not by the 10 bytes first written: 7 do not fit,
    // so the text goes to the end, 2 + 2 + 10 = 14.
    EXPECT_EQ(file.Grava(pointer, "ABCDEFG"), S_OK);
    EXPECT_EQ(pointer, 14);
    EXPECT_EQ(platform::ReadFile(path), "ZQ\6\0abcdef6789\7\0ABCDEFG"s);

    // 65535 is the most that a two-byte length can hold; one character more is refused.
    const std::string longest(65535, 'x');
    EXPECT_EQ(file.Grava(pointer, longest), S_OK);
    EXPECT_EQ(file.Le(pointer, text), S_OK);
    EXPECT_EQ(text, longest);
    EXPECT_EQ(file.Le(0, text), S_OK);
    EXPECT_EQ(text, "");
    EXPECT_EQ(file.Grava(pointer, longest + 'x'), Falha(16012));
}

TEST_F(ArqDyn, RefusesBadPointersAndTornRecords) {
    // The record at 10 claims 9 bytes but 4 follow, and the file ends at 16.
    const std::string content = "ZQ\6\0abcdef\x09\0torn"s;
    WriteTestFile(path, content);
    ASSERT_EQ(file.Abrir(path, ModoArquivo::Gravacao), S_OK);
    char area[5];
    EXPECT_EQ(file.Le(2, area, sizeof area), Falha(16012));
    EXPECT_EQ(file.Le(10, text), Falha(16021));
    EXPECT_EQ(ArquivoDaFalha(Falha(16021)), path);
    EXPECT_EQ(file.Le(16, text), Falha(16021));
    EXPECT_EQ(file.Le(-4, text), Falha(16012));
    // One byte is left at 15, too few for a length.
    EXPECT_EQ(file.GetTamanhoRegistro(15), 0);
    // Before the file, inside the magic and at the end of the file; an append is asked for with 0,
    // not with the file's size.
    for (int64_t bad : {-1, 1, 16})
        EXPECT_EQ(file.Grava(bad, "x"), Falha(16012));

    // Neither a text that grows nor one rewritten in its place leaves a part of itself behind when its write fails.
    for (const std::string replacement : {"a longer text", "ABCD"}) {
        // The longer text would go to the end, at 16, and ABCD over the record at 2, so an append
        // and an overwrite are both undone.
        for (const size_t reached : {1, 2, 4}) {
            FailingWrites disk;
            disk.FailWrite(1, {.bytesWritten = reached});
            EXPECT_EQ(file.Grava(pointer = 2, replacement), Falha(Msg::DiscoCheio));
            EXPECT_EQ(pointer, 2);
            EXPECT_EQ(platform::ReadFile(path), content) << replacement << " " << reached;
        }
    }
}

TEST_F(ArqDyn, GivesAShortFileItsMagicAndLeavesAForeignOneAlone) {
    for (const ModoArquivo mode : {ModoArquivo::Leitura, ModoArquivo::Gravacao}) {
        WriteTestFile(path, "x");
        EXPECT_EQ(file.Abrir(path, mode), S_OK);
        EXPECT_EQ(platform::ReadFile(path), "ZQ");

        WriteTestFile(path, "0123456789");
        EXPECT_EQ(file.AbrirCriando(path, mode), Falha(Msg::ArquivoInvalido));
        EXPECT_EQ(ArquivoDaFalha(Falha(Msg::ArquivoInvalido)), path);
        EXPECT_EQ(file.Grava(pointer, "x"), Falha(Msg::ArquivoInvalido));
        EXPECT_EQ(platform::ReadFile(path), "0123456789");
    }
}

// What a crash leaves, or a file that some other program emptied: the first text goes after the magic that the
// open gives it, and the file opens again.
TEST_F(ArqDyn, AShortFileTakesItsFirstTextAfterItsMagic) {
    for (const std::string& start : {""s, "x"s, "Z"s}) {
        for (const ModoArquivo mode : {ModoArquivo::Gravacao, ModoArquivo::Recriacao}) {
            SCOPED_TRACE(testing::Message() << start.size() << " bytes, mode " << static_cast<char>(mode));
            WriteTestFile(path, start);
            ASSERT_EQ(file.Abrir(path, mode), S_OK);
            EXPECT_EQ(file.Grava(pointer = 0, "first"), S_OK);
            EXPECT_EQ(pointer, 2);
            EXPECT_EQ(file.Grava(pointer = 0, "second"), S_OK);
            // The first record takes 2 + 5 bytes from offset 2, so the next starts at 9.
            EXPECT_EQ(pointer, 9);
            EXPECT_EQ(file.Le(2, text), S_OK);
            EXPECT_EQ(text, "first");
            ASSERT_EQ(file.Fechar(), S_OK);

            ASSERT_EQ(file.Abrir(path, ModoArquivo::Leitura), S_OK);
            EXPECT_EQ(file.Le(9, text), S_OK);
            EXPECT_EQ(text, "second");
            EXPECT_EQ(platform::ReadFile(path), "ZQ\5\0first\6\0second"s);
        }
    }
}

// Ends the process at the next write, as a power cut would.
class DeathAtWrite : public EnvironmentLayer {
public:
    int Write(int, std::string_view, uint64_t, std::span<const uint8_t>) override { _exit(0); }
};

TEST_F(ArqDyn, AWriterKilledBeforeTheMagicLeavesAFileThatTheNextWriterOpens) {
    WriteTestFile(path, "ZQ\3\0old");
    const pid_t child = fork();
    if (child == 0) {
        CCFArqDyn writer;
        DeathAtWrite death;
        std::ignore = writer.Abrir(path, ModoArquivo::Recriacao);
        // Reached only if the open wrote nothing; status 0 therefore proves that the child died at
        // a write.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // Recriacao empties the file before it writes the magic.
    ASSERT_EQ(platform::ReadFile(path), "");

    ASSERT_EQ(file.Abrir(path, ModoArquivo::Gravacao), S_OK);
    EXPECT_EQ(file.Grava(pointer, "new"), S_OK);
    EXPECT_EQ(pointer, 2);
    ASSERT_EQ(file.Fechar(), S_OK);
    ASSERT_EQ(file.Abrir(path, ModoArquivo::Leitura), S_OK);
    EXPECT_EQ(file.Le(2, text), S_OK);
    EXPECT_EQ(text, "new");
}

}  // namespace
