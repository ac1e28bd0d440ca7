#include "base/text/Texto.h"
#include "data/files/ChaveEAD.h"
#include "fiscal/paf/CFGeradorArquivo.h"
#include "fiscal/paf/CFLinhas.h"
#include "platform/FileSystem.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/SignedFile.h"

namespace Leiaute {
namespace {
constexpr auto kFixed = Fixo("X1", {{"Name", Texto, 4, Chave},
                                    {"Count", Numero, 3},
                                    {"Flag", Letra, 1},
                                    {"Amount", Valor, 6, Chave},
                                    {"Code", TextoZeros, 4, Opcional}});
constexpr auto kDelimited = Delimitado("C1", {{"Name", TextoAparado, 5},
                                              {"Day", DataDMA, 8, Opcional},
                                              {"Count", NumeroLivre},
                                              {"Amount", ValorVirgula, 0, Decimais{3}},
                                              {"Signed", ValorComSinal}});
}  // namespace
}  // namespace Leiaute

namespace {

using Leiaute::kDelimited;
using Leiaute::kFixed;
using platform::ReadFile;
using Generator = CCFGeradorArquivo;

TEST(RecordEngine, NoValueBreaksItsField) {
    EXPECT_EQ(Leiaute::Linha<kFixed>("Amount"_c = -12.509_cy, "Name"_c = "a\r\nbc", "Count"_c = 12345, "Flag"_c = 0),
              "X1a  b123 0012500000");
    EXPECT_EQ(Leiaute::Linha<kFixed>("Name"_c = "ç|", "Count"_c = 7, "Flag"_c = 'A',
                                     "Amount"_c = Leiaute::ComDecimais{1.5_cy, 3}, "Code"_c = "1.2-3"),
              "X1ç|  007A0015000123");
    EXPECT_EQ(Leiaute::Linha<kDelimited>("Name"_c = " a|b\ncd", "Count"_c = 7, "Amount"_c = -1234.5678_cy,
                                         "Signed"_c = -1234.5_cy),
              "|C1|a b c||7|1234,567|-1234,50|");
    EXPECT_EQ(Leiaute::Linha<kDelimited>("Name"_c = "", "Day"_c = 20261231, "Count"_c = std::optional<int>(),
                                         "Amount"_c = 0_cy, "Signed"_c = 0_cy),
              "|C1||31122026||0,000|0,00|");
}

TEST(RecordEngine, SortsByKeysOnUnsignedBytesAndKeepsTies) {
    CCFLinhas lines;
    int count = 0;
    for (const auto& [name, amount] : {std::pair{"é", 1_cy}, {"z", 2_cy}, {"z", 2_cy}, {"z", 1_cy}})
        lines.Adiciona<kFixed>("Name"_c = name, "Count"_c = 9 - ++count, "Flag"_c = 'A', "Amount"_c = amount);
    CCFLinhas file;
    file.Anexa(std::move(lines.Ordena<kFixed>()));
    EXPECT_THAT(std::vector(file.begin(), file.end()),
                testing::ElementsAre("X1z   005A0001000000", "X1z   007A0002000000", "X1z   006A0002000000",
                                     "X1é   008A0001000000"));
    EXPECT_EQ(file.GetQuantidade("X1"), 4);
}

TEST(Ead, SignsOnceAndAnyChangeShows) {
    InstalaChaveEAD();
    const std::string path = TestPath("out/file.txt");
    for (const std::string content : {"", "a\r\n", "xEAD\r\nead\r\n"}) {
        WriteTestFile(path, content);
        ASSERT_TRUE(Generator::GerarAssinaturaEAD(path, false));
        std::string signedContent = ReadFile(path);
        EXPECT_EQ(signedContent.size(), content.size() + 261);
        EXPECT_TRUE(HasValidEad(signedContent));
        InstalaChaveEAD();
        ASSERT_TRUE(Generator::GerarAssinaturaEAD(path, false));
        EXPECT_EQ(ReadFile(path), signedContent);
        signedContent[0] ^= 1;
        EXPECT_FALSE(HasValidEad(signedContent));
    }
    EXPECT_EQ(std::filesystem::status(TestPath("ead.key")).permissions(), std::filesystem::perms(0600));
}

TEST(Ead, ASeparateSignatureNeverReplacesItsFile) {
    InstalaChaveEAD();
    WriteTestFile(TestPath("MEMORIA.BIN"), "dump");
    ASSERT_TRUE(Generator::GerarAssinaturaEAD(TestPath("MEMORIA.BIN"), true));
    const std::string signature = ReadFile(TestPath("MEMORIA.TXT"));
    EXPECT_TRUE(HasValidEad(ReadFile(TestPath("MEMORIA.BIN")) + signature));
    WriteTestFile(TestPath("OUTRA.TXT"), "dump");
    EXPECT_FALSE(Generator::GerarAssinaturaEAD(TestPath("OUTRA.TXT"), true));
    EXPECT_EQ(ReadFile(TestPath("OUTRA.TXT")), "dump");
}

TEST(Ead, AFailedWriteOrABadKeyLeavesTheEarlierFile) {
    const std::string path = TestPath("out/file.txt");
    WriteTestFile(path, "earlier");
    CCFLinhas lines;
    for (int i = 0; i < 3000; ++i)
        lines.AdicionaPronta("X", std::string(100, 'a' + i % 26));
    const auto write = [&] { return Generator::EscreveLinhas(path, lines, Generator::Assinatura::EAD); };
    EXPECT_FALSE(write()) << "without a key";

    InstalaChaveEAD();
    for (const int failing : {1, 2, 3}) {
        FailingWrites writes("/out/");
        writes.FailWrite(failing);
        EXPECT_FALSE(write());
        writes.FailWrite(1);
        EXPECT_FALSE(Generator::GerarAssinaturaEAD(path, false));
    }
    const std::string key = ReadFile(TestPath("ead.key"));
    WriteTestFile(TestPath("ead.key"), key.substr(0, 50) + "damage" + key.substr(56));
    EXPECT_FALSE(write());
    EXPECT_EQ(ReadFile(path), "earlier");
    EXPECT_THAT(platform::ListFiles(TestPath("out")), testing::ElementsAre("file.txt"));

    WriteTestFile(TestPath("ead.key"), key);
    ASSERT_TRUE(write());
    EXPECT_EQ(SeparaLinhas(ReadFile(path)).size(), 3001u);
    EXPECT_TRUE(HasValidEad(ReadFile(path)));
}

}  // namespace
