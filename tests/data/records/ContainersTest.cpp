/*
 * Fixes the behaviour of the list and map classes that other code can come to depend on: what they
 * refuse, the order in which a map is walked, how keys hash and compare, and whether a copy shares
 * its values. The walking order follows from the hash, the number of buckets and the order of
 * insertion, so a change to any of these reorders whatever is written from a map.
 */
#include <gmock/gmock.h>

#include "data/records/CFArray.h"
#include "data/records/CFMapa.h"
#include "data/records/ChavesMapa.h"

using testing::ElementsAre;

namespace {

std::vector<uint32_t> Keys(const CCFMapa<uint32_t, int>& map) {
    std::vector<uint32_t> keys;
    // Position 0 means the end, both for an empty map and after the last entry; GetNextAssoc moves
    // the position on by itself.
    for (PosicaoMapa position = map.GetStartPosition(); position != 0;) {
        int value = 0;
        map.GetNextAssoc(position, keys.emplace_back(), value);
    }
    return keys;
}

}  // namespace

TEST(Array, RefusesWhatLiesOutsideAndStaysAsItWas) {
    CCFArray<int> list{1, 2, 3};
    EXPECT_THROW(list.GetAt(3), std::invalid_argument);
    EXPECT_THROW(list.Set(-1, 9), std::invalid_argument);
    EXPECT_THROW(list.Troca(0, 3), std::invalid_argument);
    EXPECT_THROW(list.RemoveAt(3), std::invalid_argument);
    EXPECT_THROW(list.SetSize(-1), std::invalid_argument);
    // A list cannot be appended to itself; the check below shows that this and the other refusals
    // left the elements alone.
    EXPECT_THROW(list.AdicionaLista(list), std::invalid_argument);
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
}

TEST(Array, KeepsOrderAndSetSizeStartsAfresh) {
    CCFArray<int> list{1, 2, 3};
    // Step by step: 1 2 3 4 5, then 5 2 3 4 1 after the exchange, then 5 3 4 1 after the removal.
    // Add therefore returns 4, the index of the new element.
    list.AdicionaLista({4, 5}).Troca(0, 4).RemoveAt(1);
    EXPECT_EQ(list.Add(6), 4);
    EXPECT_THAT(list, ElementsAre(5, 3, 4, 1, 6));
    list.SetSize(2);
    EXPECT_THAT(list, ElementsAre(0, 0));
}

TEST(Mapa, IsWalkedByBucketWithTheNewestFirst) {
    // 16807 is 11 modulo 17, so keys 1, 18 and 35 share bucket 11; 2 is in bucket 5 and 17 in bucket 0.
    CCFMapa<uint32_t, int> map;
    for (const uint32_t key : {1, 18, 2, 35, 17})
        map.SetAt(key, 0);
    // The key exists already, so only its value changes and it stays last in its bucket.
    map.SetAt(1, 7);
    EXPECT_THAT(Keys(map), ElementsAre(17, 2, 35, 18, 1));

    map.RemoveKey(18);
    // A key that was removed counts as new, so 18 now comes ahead of 35.
    map[18] = 1;
    EXPECT_THAT(Keys(map), ElementsAre(17, 2, 18, 35, 1));
    EXPECT_EQ(map.EmOrdem().back().valor, 7);

    PosicaoMapa end = 0;
    uint32_t key = 0;
    int value = 0;
    EXPECT_THROW(map.GetNextAssoc(end, key, value), std::invalid_argument);

    CCFMapa<uint32_t, int> wide(1021);  // 16807 is 471 modulo 1021
    for (const uint32_t wideKey : {1, 2, 3})
        wide[wideKey];
    // The buckets are 392 for key 3 (1413 - 1021), 471 for key 1 and 942 for key 2.
    EXPECT_THAT(Keys(wide), ElementsAre(3, 1, 2));
}

TEST(Mapa, HashesAreTheOnesThatOrderTheTaxFiles) {
    // The product is 3,361,400,000, too large for a signed 32-bit number, hence the 64-bit factor;
    // the remainder is 1,213,916,353.
    EXPECT_EQ(HashChave(200'000), 200'000ull * 16807 % INT32_MAX);
    // 20130704 is 0x01332B90. Shifted left by 12 bits and cut to 32 it is 0x32B90000, and 0x1005
    // adds only its low 12 bits.
    EXPECT_EQ(HashChave(_REG_CF_KEY_PERIODO_POSICAOPS{20130704, 0x1005}), 0x32B90005u);
    // The rate counts in tenths and the code without its point, each cut to one byte: 270 gives 14
    // and 5102 gives 238.
    EXPECT_EQ(HashChave(_REG_CF_KEY_REGISTRO_ANALITICOPS{27_cy, 60, "5.102"}), 60u << 16 | 270 % 256 << 8 | 5102 % 256);
    EXPECT_EQ(HashChave(_REG_CF_KEY_ALIQUOTAPS{18_cy, 'T'}), 180'000u << 8 | 'T');
}

TEST(Mapa, KeyRecordsCompareOnlyTheirFields) {
    CCFMapa<_REG_CF_KEY_REGISTRO_ANALITICOPS, int> map;
    map[{18_cy, 0, "5102"}] += 1;
    // The bytes behind the terminator and the filler are ignored, so this is the key above. The
    // point in the next one makes it a different key.
    map[{18_cy, 0, "5102\0tail", "filler"}] += 1;
    map[{18_cy, 0, "5.102"}] += 1;
    EXPECT_EQ(map.GetCount(), 2);
    EXPECT_EQ(*map.Busca({18_cy, 0, "5102"}), 2);
}

TEST(Mapa, CopiesOwnTheirValuesUnlessTheyAreShared) {
    CCFMapa<uint32_t, int> owning;
    owning[1] = 10;
    auto owningCopy = owning;
    owningCopy[1] = 20;
    EXPECT_EQ(owning[1], 10);

    CCFMapaPtr<uint32_t, int> sharing;
    sharing.SetAt(1, std::make_shared<int>(10));
    // Copying the map copies the shared pointers. The copy sees the new value and keeps it alive
    // after the first map is emptied.
    const auto sharingCopy = sharing;
    *sharing[1] = 20;
    sharing.RemoveAll();
    int* shared = nullptr;
    ASSERT_TRUE(sharingCopy.Lookup(1, shared));
    EXPECT_EQ(*shared, 20);

    CCFMapaString<int> byText;
    byText.SetAt("a", 1);
    byText.SetAt("a", 2);
    int value = 0;
    EXPECT_FALSE(byText.Lookup("A", value));
    EXPECT_TRUE(byText.Lookup("a", value));
    EXPECT_EQ(value, 2);
}
