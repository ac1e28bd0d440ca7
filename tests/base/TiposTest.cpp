/*
 * Pins the four-decimal scale of `_cy` literals and message 1990 (0x7C6) becoming failure
 * 0x800407C6.
 */
#include <gtest/gtest.h>

#include "base/Tipos.h"

static_assert(12.5_cy == 125'000 && 0.0001_cy == 1 && -1'000_cy == -10'000'000);

TEST(Tipos, AMessageNumberBecomesAFailure) {
    EXPECT_EQ(Falha(1990), MakeResult(0x800407C6));
    EXPECT_TRUE(Failed(Falha(1990)));
}
