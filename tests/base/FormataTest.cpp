#include <gtest/gtest.h>

#include "base/text/Formata.h"

TEST(Formata, PadsTextsWithZeros) {
    EXPECT_EQ(Formata("%08s|%0*s|%-05s|%5.2s|%*s|", "ab", 4, std::string("7"), "x", "ação", -3, "y"),
              "000000ab|0007|x    |   aç|y  |");
}

TEST(Formata, IntegersHaveTheWidthsOfTheSystem) {
    EXPECT_EQ(Formata("%I64d %020I64u", INT64_MIN, UINT64_MAX), "-9223372036854775808 18446744073709551615");
    EXPECT_EQ(Formata("%lu %ld %hu %08X", -1, 0xFFFFFFFEu, 65537, int32_t{-2147467259}), "4294967295 -2 1 80004005");
    EXPECT_EQ(Formata("%d", int64_t{5'000'000'000}), "5000000000");
    EXPECT_EQ(Formata("%05d|%+d|% d|%6.3i|%#x|%c|100%%", -42, 1, 2, 7, 255, 'é'), "-0042|+1| 2|   007|0xff|é|100%");
}

TEST(Formata, RealsRoundExactTiesAwayFromZero) {
    EXPECT_EQ(Formata("%.0f %.2f %.2f %06.1f %f", 2.5, 0.125, 1.005, -3.25, 1.5), "3 0.13 1.00 -003.3 1.500000");
    EXPECT_EQ(Formata("%014.0f", 12345678000195.0), "12345678000195");
}

TEST(Formata, TakesEnumerationsAndUnterminatedFields) {
    enum class Cor : uint8_t { Azul = 200 };
    const struct {
        char cheio[3] = {'a', 'b', 'c'};
        char vizinho[2] = "x";
    } registro;
    EXPECT_EQ(Formata("%d %s [%s]", Cor::Azul, registro.cheio, static_cast<const char*>(nullptr)), "200 abc []");
}

TEST(Formata, SurvivesAFormatThatDoesNotFitItsArguments) {
    EXPECT_EQ(Formata("%s %d %n %s %", -5, "dez"), "-5 dez %n %s %");
    EXPECT_LE(Formata("%99999999999999999999d", 1).size(), 1u << 20);
}
