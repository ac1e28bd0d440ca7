#include <cmath>

#include <gtest/gtest.h>

#include "base/money/Decimal.h"

// The expected values come from exact rational arithmetic, rounded half to even at the last place that fits 96 bits.
TEST(Decimal, HardCasesAgreeWithExactArithmetic) {
    const struct {
        const char* left;
        char operation;
        const char* right;
        const char* expected;
    } cases[] = {
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"-2", '/', "3", "-0.6666666666666666666666666667"},
        {"100", '/', "7", "14.285714285714285714285714286"},
        {"1", '/', "0", "0"},
        {"1", '/', "0.0000000000000000000000000001", "10000000000000000000000000000"},
        {"10", '/', "0.0000000000000000000000000001", "0"},
        {"0.0000000000000000000000000001", '/', "2", "0"},
        {"0.0000000000000000000000000003", '/', "2", "0.0000000000000000000000000002"},
        {"79228162514264337593543950335", '/', "2", "39614081257132168796771975168"},
        {"79228162514264337593543950335", '/', "-79228162514264337593543950335", "-1"},
        {"1234.5678", '/', "0.0007", "1763668.2857142857142857142857"},
        {"79228162514264337593543950335", '+', "1", "0"},
        {"79228162514264337593543950335", '+', "0.4", "79228162514264337593543950335"},
        {"79228162514264337593543950335", '+', "0.5", "0"},
        {"79228162514264337593543950335", '-', "0.5", "79228162514264337593543950334"},
        {"79228162514264337593543950335", '-', "0.5000000000000000000000000001", "79228162514264337593543950334"},
        {"-79228162514264337593543950335", '-', "1", "0"},
        {"7922816251426433759354395033.5", '+', "0.05", "7922816251426433759354395034"},
        {"1", '-', "0.0000000000000000000000000001", "0.9999999999999999999999999999"},
        {"10", '+', "0.0000000000000000000000000005", "10"},
        {"0.1", '-', "0.10", "0"},
        {"-1.5", '+', "0.25", "-1.25"},
        {"18446744073709551616", '-', "1", "18446744073709551615"},
        {"79228162514264337593543950335", '*', "2", "0"},
        {"79228162514264337593543950335", '*', "0.9999999999999999999999999999", "79228162514264337593543950327"},
        {"0.0000000000000000000000000005", '*', "0.5", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000007", '*', "-0.5", "-0.0000000000000000000000000004"},
        {"0.0000000000000000000000000001", '*', "0.0000000000000000000000000001", "0"},
        {"0.3333333333333333333333333333", '*', "3", "0.9999999999999999999999999999"},
        {"-1.2345678901234567890123456789", '*', "-9.876543210987654321098765432", "12.193263113702179522618503273"},
        {"922337203685477.5807", '*', "1000000.0001", "922337203777711301068.5477581"},
    };
    const std::map<char, decltype(&DecimalMais)> operations = {
        {'+', DecimalMais}, {'-', DecimalMenos}, {'*', DecimalVezes}, {'/', DecimalDividido}};
    for (const auto& [left, operation, right, expected] : cases) {
        DECIMAL value = DECIMAL::DeTexto(left);  // both operand and result
        const DECIMAL other = DECIMAL::DeTexto(right);
        EXPECT_EQ(operations.at(operation)(&value, &value, &other)->ParaTexto(), expected)
            << left << ' ' << operation << ' ' << right;
    }
}

TEST(Decimal, RoundsHalfToEvenAndCutsTowardZero) {
    const struct {
        DECIMAL value;
        const char* rounded;
        const char* cut;
    } cases[] = {{1.225_dec, "1.22", "1.22"},
                 {1.235_dec, "1.24", "1.23"},
                 {-1.2250000000000000000000000001_dec, "-1.23", "-1.22"},
                 {-0.004_dec, "0", "0"},
                 {99.999_dec, "100", "99.99"}};
    for (const auto& [value, rounded, cut] : cases) {
        DECIMAL result;
        EXPECT_EQ(DecimalArredondado(&result, &value)->ParaTexto(), rounded);
        EXPECT_EQ(DecimalTruncado(&result, &value)->ParaTexto(), cut);
    }
}

TEST(Decimal, ConvertsToAndFromCurrency) {
    EXPECT_EQ((0.00005_dec).ParaCurrency(), 0);
    EXPECT_EQ((-0.00015_dec).ParaCurrency(), -0.0002_cy);
    EXPECT_EQ((12_dec).ParaCurrency(), 12_cy);
    EXPECT_EQ((2.5_dec).ParaInteiro(), 2);
    EXPECT_EQ(DECIMAL::DeCurrency(INT64_MIN).ParaCurrency(), INT64_MIN);
    EXPECT_EQ((-DECIMAL::DeCurrency(INT64_MIN)).ParaCurrency(), 0);
}

TEST(Decimal, KeepsFifteenDigitsOfADouble) {
    const std::pair<double, const char*> cases[] = {{0.1 + 0.2, "0.3"},
                                                    {-2.0 / 3, "-0.666666666666667"},
                                                    {1e20, "100000000000000000000"},
                                                    {1e-40, "0"},
                                                    {1e29, "0"},
                                                    {NAN, "0"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(DECIMAL::DeDouble(value).ParaTexto(), expected);

    DECIMAL factor = 1.02_dec;
    const DECIMAL months = 12_dec;
    PotenciaDecimal(&factor, &factor, &months);
    EXPECT_EQ(factor.ParaTexto(), "1.26824179456255");
}

TEST(Decimal, ComparesByValue) {
    EXPECT_TRUE(1.50_dec == 1.5_dec && -0_dec == 0.00_dec);
    EXPECT_TRUE(-2_dec < -1.99_dec && -1.99_dec < 0_dec && 0.9999_dec < 1_dec);
}
