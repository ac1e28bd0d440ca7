/*
 * Checks the Windows-1252 conversion and the text helpers built on single-byte characters.
 * Literals here reach the helpers in that encoding, so an accented letter is one byte.
 */
#include <gmock/gmock.h>

#include "base/text/Texto.h"
#include "platform/Cp1252.h"

using testing::ElementsAre;

TEST(Cp1252, EveryByteComesBackFromUtf8) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    // The round trip includes the bytes to which Windows-1252 assigns no character.
    EXPECT_EQ(Cp1252::FromUtf8(Cp1252::ToUtf8(all)), all);
    EXPECT_EQ(Cp1252::ToUtf8("ç–€"), reinterpret_cast<const char*>(u8"ç–€"));
}

TEST(Cp1252, ForeignAndMalformedSequencesBecomeQuestionMarks) {
    // Each bad sequence gives one question mark, whatever its length; the bars keep neighbours
    // from merging.
    EXPECT_EQ(Cp1252::FromUtf8("\xE4\xB8\xAD|\xF0\x9F\x98\x80|\xC0\xAF|\x80|\xC3|\xE2\x82"), "?|?|?|?|?|?");
}

TEST(Texto, CaseCoversAccentedLetters) {
    // ÷ and × lie 0x20 apart like a letter pair, so a plain shift would swap them.
    EXPECT_EQ(Maiusculas("redução ÿ÷ß"), "REDUÇÃO Ÿ÷ß");
    EXPECT_EQ(Minusculas("AÇÚCAR ×"), "açúcar ×");
    EXPECT_TRUE(ContemSemCaixa("Pão de Açúcar", "AÇÚ"));
    EXPECT_FALSE(IgualSemCaixa("pão", "PAO"));
    EXPECT_LT(ComparaSemCaixa("Z", "á"), 0);
    EXPECT_LT(ComparaSemCaixa("ab", "ABC"), 0);
}

TEST(Texto, SlicesTakeWhatThereIs) {
    EXPECT_EQ(Esquerda("abc", -1) + "|" + Esquerda("abc", 9) + "|" + Direita("abc", 2) + "|" + Direita("abc", 9),
              "|abc|bc|abc");
    EXPECT_EQ(Meio("abc", 1) + "|" + Meio("abc", 7, 2) + "|" + Meio("abc", 1, 1), "bc||b");
    EXPECT_EQ(Apara(" \t a b\r\n") + Apara("   "), "a b");
    // The width is a minimum: "abcd" is not cut to 2.
    EXPECT_EQ(PreencheEsquerda("7", 3, '0') + PreencheDireita("abcd", 2), "007abcd");
}

TEST(Texto, ReplacesAndSplits) {
    // Inserted text is not searched again, or "&&" would grow without end.
    EXPECT_EQ(Substitui("a&b&", "&", "&&") + Substitui("x", "", "y"), "a&&b&&x");
    EXPECT_THAT(Separa("|a||", '|'), ElementsAre("", "a", "", ""));
    EXPECT_THAT(SeparaLinhas("a\r\n\nb\r\n"), ElementsAre("a", "", "b"));
    EXPECT_EQ(Junta(Separa(";a;b", ';'), ", "), ", a, b");
}

TEST(Texto, ReadsTheLeadingNumber) {
    // Leading zeros do not mean octal, one sign is accepted, and overflow stops at INT32_MAX.
    const std::pair<const char*, int32_t> cases[] = {
        {" 012x3", 12}, {"+7", 7}, {"-7", -7}, {"+-7", 0}, {"x1", 0}, {"", 0}, {"99999999999999999999", INT32_MAX}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(InteiroInicial(text), expected) << text;
}
