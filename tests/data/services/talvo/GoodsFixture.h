#pragma once

#include <functional>

#include <gmock/gmock.h>

#include "data/services/talvo/ServidorConexaoTalvo.h"
#include "tests/data/services/talvo/RegistersFixture.h"

class GoodsFixture : public RegistersFixture, public testing::Test {
protected:
    explicit GoodsFixture(Road road = Road::Host) : RegistersFixture(road) {}
};

struct GoodsOnBothRoads : testing::WithParamInterface<Road>, GoodsFixture {
    GoodsOnBothRoads() : GoodsFixture(GetParam()) {}
};

#define INSTANTIATE_ON_BOTH_ROADS(Suite)                                          \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Road::Replica, Road::Host), \
                             [](const auto& road) { return road.param == Road::Host ? "Host" : "Replica"; })

// A product, unless it says otherwise, with one key. Gives the key's position.
uint32_t AddItem(StoredTables& tables, REG_CF_PRODUTO_SERVICO product, REG_CF_PRODUTO_SERVICO_CHAVE key = {});

inline constexpr uint32_t kErpShirt = 80;
inline constexpr uint16_t kErpMedium = 2, kErpUnknownSize = 9, kErpBlue = 3;

// The keys of a blue shirt: a medium one, and one of a size that the grade table lacks.
struct Shirts {
    uint32_t medium;
    uint32_t unknown;
};
Shirts AddShirts(StoredTables& tables);

template <class D, class Getter>
auto Column(const CCFArray<D>& list, Getter getter) {
    std::vector<std::invoke_result_t<Getter, const D&>> values;
    for (const D& element : list)
        values.push_back(std::invoke(getter, element));
    return values;
}
