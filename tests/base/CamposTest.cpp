#include <gmock/gmock.h>

#include "base/text/CFArquivoTexto.h"
#include "base/text/Campos.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/LinhasRelatorio.h"
#include "tests/support/TestRoot.h"

using testing::ElementsAre;

TEST(Campos, AmountsLoseTheirSignAndKeepTheirLeftPart) {
    const struct {
        CURRENCY value;
        int width;
        bool noComma, zeros;
        const char* expected;
    } cases[] = {{-12.5_cy, 6, true, true, "001250"}, {-12.5_cy, 6, false, true, "012,50"},
                 {0.059_cy, 6, true, false, "5"},     {0, 6, true, false, "0"},
                 {0.05_cy, 6, false, false, "0,05"},  {123456.78_cy, 6, true, true, "123456"}};
    for (const auto& [value, width, noComma, zeros, expected] : cases)
        EXPECT_EQ(FormataValorCampo(value, 2, width, noComma, zeros), expected);
    EXPECT_EQ(FormataValorSemPontuacao(-1234.5_cy), "123450");
}

TEST(Campos, FillAndCutAtAnyWidth) {
    EXPECT_EQ(FormataTextoCampo("AÇÃO", 5) + FormataTextoCampo("ABCDEFG", 5), "AÇÃO ABCDE");
    EXPECT_EQ(FormataInteiroCampo(-42, 5, true) + FormataInteiroCampo(123456, 3, false), "-0042123");
    EXPECT_EQ(FormataNumero(7, 3, true) + FormataNumero(12345, 3, true), "00712345");
    EXPECT_EQ(FormataDoisDigitos("-1") + FormataDoisDigitos("1.2/3"), "0112");
    EXPECT_EQ(FormataTextoCampo("a", 65535).size(), 65535u);
    EXPECT_EQ(FormataValorCampo(1_cy, 12, 1000, true, true), std::string(987, '0') + "1000000000000");
}

TEST(Campos, DatesTimesAndMonthlyPointers) {
    EXPECT_EQ(FormataDataCampo(20270104) + FormataHoraCampo(507) + FormataHoraHM(90507, ":"), "0401202700050709:05");
    EXPECT_EQ(FormataDataCampo(UINT32_MAX).size(), 8u);
    EXPECT_EQ(FormataPonteiroMesAno(0x000057C3), "0713-000005");
    EXPECT_EQ(FormataPonteiroMesAno(12 << 12 | 2149), "0127-000012");
}

TEST(LimpezaTexto, CleansForXmlAndEscapesOnlyWhenAsked) {
    const std::string text = " Pão &\u00A0 “Café\" ‘nº 1’ –\r\n2 m² <Æ> ";
    EXPECT_EQ(NormalizaTextoXML(text), "Pao & \"Cafe\" 'n 1’ - 2 m2 <Æ>");
    EXPECT_EQ(FormataTextoXML(text), "Pao &amp; &quot;Cafe&quot; &#39;n 1’ - 2 m2 &lt;Æ&gt;");

    std::string refused;
    for (const int code :
         {180, 170, 186, 167, 13, 9, 163, 162, 172, 176, 215, 216, 230, 248, 153, 154, 156, 141, 143, 144, 152, 10})
        refused += static_cast<char>(code);
    EXPECT_EQ(LimpaTextoXML("a" + refused + "b"), "ab");
}

TEST(LimpezaTexto, FindsEveryWordOfAFilter) {
    EXPECT_TRUE(ContemPalavras("Cupom Fiscal Eletrônico", "fis  cup TRÔ"));
    EXPECT_TRUE(ContemPalavras("Cupom Fiscal", ""));
    EXPECT_FALSE(ContemPalavras("Cupom Fiscal", "cupom nota"));
    // Typed without accents, or with them where the register has none.
    EXPECT_TRUE(ContemPalavras("Pão Francês", "pao FRANCES"));
    EXPECT_TRUE(ContemPalavras("JOAO DA SILVA", "joão"));
    EXPECT_FALSE(ContemPalavras("Pão Francês", "paes"));
}

TEST(LinhasRelatorio, WrapAtTheLastBlankOrAtTheMargin) {
    const std::string a40(40, 'a'), b48(48, 'b');
    EXPECT_EQ(QuebraTextoLinhas(a40 + " " + b48 + b48 + "cccc"), a40 + "\r\n" + b48 + "\r\n" + b48 + "\r\ncccc");
    EXPECT_EQ(QuebraTextoLinhas(b48), b48);
    EXPECT_EQ(CentralizaLinha(b48 + a40, '-'), b48 + a40 + "\r\n");
}

TEST(LinhasRelatorio, TheHeadingShowsOnlyAWholePeriod) {
    std::vector<std::string> lines;
    AdicionaCabecalhoRelatorio(lines, "DAV", 20261231, 20270101);
    EXPECT_THAT(lines,
                ElementsAre("\r\n" + std::string(22, ' ') + "DAV" + std::string(23, ' ') + "\r\n\r\n",
                            "Período Solicitado: de 31/12/2026 a 01/01/2027\r\n", std::string(48, '-') + "\r\n\r\n"));
    AdicionaCabecalhoRelatorio(lines, "DAV", 20261231, 0);
    EXPECT_EQ(lines.size(), 5u);
}

TEST(ArquivoTexto, SplitsLinesAndConvertsMarkedFiles) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {{"A\r\nB\r\n", {"A", "B"}},
                                                                      {" A \n\n B ", {" A ", "", "B"}},
                                                                      {"A\n \t", {"A"}},
                                                                      {"", {}},
                                                                      {"\xEF\xBB\xBFp\xC3\xA3o", {"pão"}}};
    CCFArquivoTexto file;
    for (const auto& [content, lines] : cases) {
        WriteTestFile(TestPath("a.txt"), content);
        ASSERT_TRUE(file.LeArquivo(TestPath("a.txt")));
        EXPECT_EQ(file.GetLinhas(), lines) << content;
    }
    EXPECT_EQ(file.GetFileName(), "a.txt");
    EXPECT_FALSE(file.LeArquivo(TestPath("missing.txt")));
    EXPECT_TRUE(file.GetLinhas().empty());
}
