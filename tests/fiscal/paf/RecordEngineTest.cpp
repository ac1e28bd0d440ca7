#include <functional>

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
constexpr auto kSummary =
    Delimitado("S1", {{"CRO", NumeroLivre, 3}, {"Total", ValorVirgula, 8}, {"Name", TextoAparado, 6}});
}  // namespace
}  // namespace Leiaute

namespace {

using Leiaute::kDelimited;
using Leiaute::kFixed;
using platform::ReadFile;
using Generator = CCFGeradorArquivo;

// Composed as a file would have it: a number too wide is an error of the test.
template <const auto& table>
std::string Line(const auto&... values) {
    std::optional<Leiaute::Excesso> excess;
    std::string line = Leiaute::Linha<table>(excess, values...);
    EXPECT_FALSE(excess) << excess->campo;
    return line;
}

TEST(RecordEngine, NoValueBreaksItsField) {
    EXPECT_EQ(Line<kFixed>("Amount"_c = -12.509_cy, "Name"_c = "a\r\nbc", "Count"_c = 123, "Flag"_c = 0),
              "X1a  b123 0012500000");
    EXPECT_EQ(Line<kFixed>("Name"_c = "ç|", "Count"_c = 7, "Flag"_c = 'A', "Amount"_c = Leiaute::ComDecimais{1.5_cy, 3},
                           "Code"_c = "1.2-3"),
              "X1ç|  007A0015000123");
    EXPECT_EQ(Line<kDelimited>("Name"_c = " a|b\ncd", "Count"_c = 7, "Amount"_c = -1234.5678_cy,
                               "Signed"_c = -1234.5_cy),
              "|C1|a b c||7|1234,567|-1234,50|");
    EXPECT_EQ(Line<kDelimited>("Name"_c = "", "Day"_c = 20261231, "Count"_c = std::optional<int>(), "Amount"_c = 0_cy,
                               "Signed"_c = 0_cy),
              "|C1||31122026||0,000|0,00|");
}

// A text is cut to its width, but a number that lost digits would declare another number: 1234 is not 123.
TEST(RecordEngine, ANumberTooWideForItsFieldIsRefusedByRecordAndField) {
    constexpr auto& kSummary = Leiaute::kSummary;
    CCFLinhas lines;
    lines.Adiciona<kSummary>("CRO"_c = 123, "Total"_c = 12345.67_cy, "Name"_c = "longer than six");
    EXPECT_FALSE(lines.GetExcesso());
    EXPECT_EQ(*lines.begin(), "|S1|123|12345,67|longer|");
    const struct {
        std::function<void(CCFLinhas&)> add;
        std::string_view record, field, value;
    } cases[] = {
        {[](CCFLinhas& l) { l.Adiciona<kSummary>("CRO"_c = 1234, "Total"_c = 0_cy, "Name"_c = ""); }, "S1", "CRO",
         "1234"},
        {[](CCFLinhas& l) { l.Adiciona<kSummary>("CRO"_c = 1, "Total"_c = 123456.78_cy, "Name"_c = ""); }, "S1",
         "Total", "123456,78"},
        {[](CCFLinhas& l) {
             l.Adiciona<kFixed>("Name"_c = "", "Count"_c = 1000, "Flag"_c = 'A', "Amount"_c = 0_cy);
         },
         "X1", "Count", "1000"},
        {[](CCFLinhas& l) { l.Adiciona<kFixed>("Name"_c = "", "Count"_c = 1, "Flag"_c = 'A', "Amount"_c = -10000_cy); },
         "X1", "Amount", "1000000"},
    };
    const std::string path = TestPath("out/file.txt");
    for (const auto& [add, record, field, value] : cases) {
        SCOPED_TRACE(field);
        CCFLinhas block, file;
        add(block);
        block.Adiciona<kSummary>("CRO"_c = 99999, "Total"_c = 0_cy, "Name"_c = "");  // only the first is told
        file.Adiciona<kSummary>("CRO"_c = 1, "Total"_c = 0_cy, "Name"_c = "");
        file.Anexa(std::move(block));
        ASSERT_TRUE(file.GetExcesso());
        EXPECT_EQ(file.GetExcesso()->tipo, record);
        EXPECT_EQ(file.GetExcesso()->campo, field);
        EXPECT_EQ(file.GetExcesso()->valor, value);
        std::string why;
        EXPECT_FALSE(Generator::EscreveLinhas(path, file, Generator::Assinatura::Nenhuma, &why));
        EXPECT_THAT(why, testing::AllOf(testing::HasSubstr("registro " + std::string(record)),
                                        testing::HasSubstr("valor " + std::string(value) + " do campo " +
                                                           std::string(field))));
        EXPECT_FALSE(platform::FileExists(path));
    }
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
