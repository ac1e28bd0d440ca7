/*
 * Checks money arithmetic and its texts on CURRENCY, an integer that counts ten-thousandths.
 * Tables of cases go through the free functions for products, quotients, parsing and formatting,
 * and through CCFCurrencyEx, which ties a value to a number of decimals and a rounding mode.
 * Results that do not fit come back as 0.
 */
#include <gtest/gtest.h>

#include "base/money/CFCurrencyEx.h"
#include "base/money/Moeda.h"

using enum ModoArredondamento;

TEST(Moeda, RoundsByModeAndDecimals) {
    const struct {
        ModoArredondamento mode;
        int16_t decimals;
        CURRENCY value, expected;
    } cases[] = {
        {MeioParaFora, 2, 1.235_cy, 1.24_cy},    {MeioParaFora, 2, 1.2349_cy, 1.23_cy},
        {MeioParaFora, 0, 2.495_cy, 3_cy},       {MeioParaFora, 0, 2.4949_cy, 2_cy},
        {Trunca, 2, 1.2399_cy, 1.23_cy},         {Trunca, 0, 1.9999_cy, 1_cy},
        {MeioParaPar, 2, 1.235_cy, 1.24_cy},     {MeioParaPar, 2, 1.225_cy, 1.22_cy},
        {MeioParaPar, 2, 1.2251_cy, 1.23_cy},    {MeioParaPar, 0, 2.5_cy, 2_cy},
        {MeioParaPar, 0, 3.5_cy, 4_cy},          {MeioParaPar, 0, 0.5001_cy, 1_cy},
        {MeioParaFora, 3, 1.2345_cy, 1.2345_cy}, {Trunca, 1, 1.2345_cy, 1.2345_cy},
    };
    for (const auto& [mode, decimals, value, expected] : cases) {
        // Rounding mirrors around zero, so truncation goes towards it: -1.2399 becomes -1.23, not
        // -1.24.
        for (const int sign : {1, -1}) {
            CURRENCY rounded = sign * value;
            CCFCurrencyEx(0, decimals, mode).Arredonda(&rounded);
            EXPECT_EQ(rounded, sign * expected) << value;
        }
    }
}

TEST(Moeda, ProductsAndQuotientsRoundHalfToEven) {
    // The exact product 0.00025 is a tie and goes to the even 0.0002; below, -0.00035 goes to
    // -0.0004.
    EXPECT_EQ(MultiplicaCY(0.0005_cy, 0.5_cy), 0.0002_cy);
    EXPECT_EQ(MultiplicaCY(-0.0007_cy, 0.5_cy), -0.0004_cy);
    // The scaled factors are 9e15 and 1e7: their product, 9e22, exceeds 64 bits before it is
    // divided by 10,000, though the result fits.
    EXPECT_EQ(MultiplicaCY(900'000'000'000_cy, 1000_cy), 900'000'000'000'000_cy);
    EXPECT_EQ(MultiplicaCY(INT64_MAX, 2_cy), 0);
    EXPECT_EQ(DivideCY(2_cy, -3_cy), -0.6667_cy);
    EXPECT_EQ(DivideCY(0.0001_cy, 2_cy), 0);
    EXPECT_EQ(DivideCY(1_cy, 0), 0);
    EXPECT_EQ(DoubleParaCY(CYParaDouble(-19.99_cy)), -19.99_cy);
    EXPECT_EQ(DoubleParaCY(1e15), 0);
}

TEST(Moeda, ReadsTexts) {
    // The last separator marks the decimals, a minus may trail, and digits past the fourth are
    // cut: -0,123456 gives -0.1234, where rounding would give -0.1235.
    const std::pair<const char*, CURRENCY> cases[] = {{"1.234,56", 1234.56_cy},
                                                      {"12.5", 12.5_cy},
                                                      {"-0,123456", -0.1234_cy},
                                                      {"", 0},
                                                      {"R$ 7-", -7_cy},
                                                      {"12,5 ", 12.5_cy},
                                                      {"12,50%", 12.5_cy},
                                                      {"9999999999999999999999999", 0},
                                                      {"922337203685477,5807", INT64_MAX},
                                                      {"922337203685477,5808", 0}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ConverteTextoParaCY(text), expected) << text;

    // Ties go to the even integer; a negative number or one past 32 bits gives 0.
    const std::pair<const char*, uint32_t> integers[] = {
        {"000123", 123}, {"2,5", 2}, {"3,5", 4}, {"-1", 0}, {"4294967296", 0}};
    for (const auto& [text, expected] : integers)
        EXPECT_EQ(ConverteTextoParaInteiro(text), expected) << text;
}

TEST(Moeda, WritesTexts) {
    // At least five digits are written: one for the units and four for the decimals.
    EXPECT_EQ(ConverteCYParaDigitos(0), "00000");
    EXPECT_EQ(ConverteCYParaTexto(1234.5_cy), "1234,50");
    EXPECT_EQ(ConverteCYParaTexto(-0.0005_cy), "-0,0005");
    EXPECT_EQ(FormataValorMonetario(123456.789_cy), "123.456,789");
    // The lowest value has no positive counterpart in 64 bits, so its sign cannot simply be
    // flipped before formatting.
    EXPECT_EQ(FormataValorMonetario(INT64_MIN), "-922.337.203.685.477,5808");
    // Surplus decimals are cut, not rounded, and a negative count acts as zero.
    EXPECT_EQ(FormataValorDecimais(-1234567.899_cy, 2), "-1.234.567,89");
    EXPECT_EQ(FormataValorDecimais(1234.9_cy, -1), "1.234");
    EXPECT_EQ(FormataValorDecimais(1.2345_cy, 10), "1,2345000000");
}

TEST(CurrencyEx, KeepsToItsPrecision) {
    CCFCurrencyEx sum(0, 2, Trunca);
    sum += 0.019_cy;
    sum += 0.019_cy;
    // Precision applies at each addition: cutting only the final 0.038 would give 0.03.
    EXPECT_EQ(sum.GetValor(), 0.02_cy);

    EXPECT_EQ(CCFCurrencyEx(-1234.565_cy, 2, MeioParaFora).Formata(), "-1.234,57");
    // Arredonda leaves a value of three decimals alone, but Formata still rounds the text to
    // three.
    EXPECT_EQ(CCFCurrencyEx(-1.2345_cy, 3).Formata(), "-1,235");
    EXPECT_EQ(CCFCurrencyEx(0.5_cy).Formata(), "0,5000");
}
