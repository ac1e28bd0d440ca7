/*
 * Checks how settings in an INI file are read and edited, by putting raw text on disk and
 * comparing what the getters return or the exact bytes that a write leaves. Every test works on
 * a.ini under the test root, and some change it behind the object's back, so an answer may not
 * rest on an earlier read. A refused edit must leave the disk as it was.
 */
#include <cstdio>
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "tests/support/TestRoot.h"

namespace platform {
namespace {

using namespace std::literals;
using testing::ElementsAre;

TEST(IniFile, AWriteKeepsTheRestOfAHandWrittenFile) {
    const IniFile ini(TestPath("a.ini"));
    WriteTestFile(ini.Path(), "[Sistema]\n; which port\nPorta = COM1\nNome=\" a \"\n[Balança]\nVazio=\n");
    EXPECT_EQ(ini.Get("SISTEMA", "nome"), " a ");
    EXPECT_EQ(ini.Get("BALANÇA", "Vazio"), "");
    // Vazio stands in the other section, so here it is absent, which differs from the empty value
    // above.
    EXPECT_EQ(ini.Get("Sistema", "Vazio"), std::nullopt);

    // The value may itself hold a semicolon and an equals sign. The edited line loses the blanks
    // round its sign but keeps the file's spelling of the key, and the rewrite ends its lines with
    // CRLF.
    ini.Set("sistema", "porta", "COM2;x=y");
    EXPECT_THAT(ReadFile(ini.Path()), testing::HasSubstr("; which port\r\nPorta=COM2;x=y\r\nNome=\" a \"\r\n"));
    EXPECT_THAT(ini.Sections(), ElementsAre("Sistema", "Balança"));
    EXPECT_THAT(ini.Keys("Sistema"), ElementsAre("Porta", "Nome"));

    ini.Remove("Sistema", "Porta");
    ini.RemoveSection("Balança");
    EXPECT_THAT(ini.Sections(), ElementsAre("Sistema"));
    EXPECT_THAT(ini.Keys("Sistema"), ElementsAre("Nome"));
}

TEST(IniFile, AKeyWrittenWithAClosingBlankKeepsItInPlaceOfTheKeyThatReadsTheSame) {
    const IniFile ini(TestPath("a.ini"));
    WriteTestFile(ini.Path(), "[Sistema]\r\nSangria=0\r\nPorta=COM1\r\n");
    ini.Set({{"Sistema", "Sangria ", "1"}, {"Sistema", "Suprimento", "0"}});
    EXPECT_EQ(ReadFile(ini.Path()), "[Sistema]\r\nPorta=COM1\r\nSangria =1\r\nSuprimento=0\r\n");
    // Key and value are unchanged, yet the line is taken out and added again at the section's end,
    // now behind Suprimento.
    ini.Set("Sistema", "Sangria ", "1");
    EXPECT_EQ(ReadFile(ini.Path()), "[Sistema]\r\nPorta=COM1\r\nSuprimento=0\r\nSangria =1\r\n");
    EXPECT_EQ(ini.Get("Sistema", "sangria"), "1");
}

TEST(IniFile, RefusesWhatWouldWriteAnotherSetting) {
    const IniFile ini(TestPath("a.ini"));
    // A good entry precedes each bad one, so the absent file shows that the whole batch is checked
    // before anything is written.
    for (const IniFile::Entry& entry :
         std::vector<IniFile::Entry>{{"s", "k", "v\nother=1"}, {"s]", "k", "v"}, {"s", "k=", "v"}, {"s", "[k", "v"}})
        EXPECT_EQ(ErrorOf([&] { ini.Set({{"s", "fine", "1"}, entry}); }), SystemError::InvalidParameter);
    EXPECT_FALSE(FileExists(ini.Path()));
}

TEST(IniFile, NeverRewritesAFileThatItCannotReadWhole) {
    // Reading stops at a NUL byte: a write would keep only the settings before it.
    const IniFile ini(TestPath("a.ini"));
    // The length is given because the constructor would otherwise stop at the NUL, after 13 of the
    // 28 bytes.
    const std::string damaged("[PAF]\r\nGT=5\r\n\0\r\n[TEF]\r\nX=1\r\n", 28);
    WriteTestFile(ini.Path(), damaged);
    EXPECT_EQ(ini.Get("PAF", "GT"), "5");
    EXPECT_EQ(ErrorOf([&] { ini.Set("Balanca", "Modelo", "B"); }), SystemError::GeneralFailure);
    EXPECT_EQ(ErrorOf([&] { ini.Remove("PAF", "GT"); }), SystemError::GeneralFailure);
    EXPECT_EQ(ReadFile(ini.Path()), damaged);
}

// A folder or a FIFO in the file's place is told as no file, not as a folder whose permissions refuse the write.
TEST(IniFile, AWriteRefusesAFolderOrFifoInTheFilesPlace) {
    const IniFile ini(TestPath("a.ini"));
    const std::function<void()> takers[] = {[&] { CreateFolders(ini.Path()); },
                                            [&] { ASSERT_EQ(mkfifo(ini.Path().c_str(), 0600), 0); }};
    for (const auto& take : takers) {
        take();
        EXPECT_EQ(ErrorOf([&] { ini.Set("PAF", "GT", "5"); }), SystemError::NotAFile);
        EXPECT_TRUE(GetFileInfo(ini.Path()).has_value());
        EXPECT_EQ(ini.Get("PAF", "GT"), std::nullopt);
        // This deletes an empty folder as well as a FIFO, which frees the name for the next taker.
        std::remove(ini.Path().c_str());
    }
}

TEST(IniFile, SeesEveryChangeHoweverSoonOrLate) {
    const IniFile ini(TestPath("a.ini"));
    for (const auto pause : {0ms, 0ms, 0ms, 30ms}) {  // the last is long enough for the file to be cached
        // Both texts have the same length, so the file's size cannot give the change away.
        for (const std::string value : {"1", "2"}) {
            WriteTestFile(ini.Path(), "[s]\nk=" + value);
            Sleep(pause);
            EXPECT_EQ(ini.Get("s", "k"), value);
        }
    }
    RemoveFile(ini.Path());
    EXPECT_EQ(ini.Get("s", "k"), std::nullopt);
}

TEST(IniFile, ConcurrentWritersLoseNothing) {
    const IniFile ini(TestPath("a.ini"));
    {
        std::vector<std::jthread> writers;
        for (const char* section : {"a", "b", "c", "d"}) {
            writers.emplace_back([&, section] {
                for (int i = 0; i < 25; ++i) {
                    ini.Set(section, std::to_string(i), section);
                    EXPECT_EQ(ini.Get(section, std::to_string(i)), section);
                }
            });
        }
    }
    // The threads were joined when the block above closed. A write based on a stale copy would
    // have dropped another section's key and left fewer than 25.
    for (const char* section : {"a", "b", "c", "d"})
        EXPECT_EQ(ini.Keys(section).size(), 25u);
}

}  // namespace
}  // namespace platform
