#pragma once

// What holds for every record and data object. Each family's test file lists its types:
//
//     RECORD_SUITE(Family, DataObjectTest, CCFDadosA, CCFDadosB);
//     RECORD_SUITE(Family, WireFormTest, _REG_CF_APS, _REG_CF_LISTA_APS);

#include <gtest/gtest.h>

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

// Fills every fixed byte and gives every block, at every depth, a content that depends on the seed.
void FillRecord(const DescricaoRegistro& description, void* record, unsigned seed);

template <class R>
CCFDono<R> FilledRecord(unsigned seed) {
    CCFDono<R> record;
    FillRecord(Descreve<R>(), static_cast<R*>(&record), seed);
    return record;
}

// A data object's class, seen without its type so that the checks are compiled once.
struct DataObjectClass {
    const DescricaoRegistro& record;
    std::unique_ptr<CCFDadosRegBase> (*create)();
    std::unique_ptr<CCFDadosRegBase> (*clone)(const CCFDadosRegBase&);
    void (*assign)(CCFDadosRegBase& target, const CCFDadosRegBase& source);
    void (*read)(CCFDadosRegBase&, const void* record);
    void (*write)(const CCFDadosRegBase&, void* record);
    const void* (*inner)(const CCFDadosRegBase&);
};

void CheckDataObject(const DataObjectClass& type);
void CheckWireForm(const DescricaoRegistro& description);

template <class D>
class DataObjectTest : public testing::Test {};
TYPED_TEST_SUITE_P(DataObjectTest);

TYPED_TEST_P(DataObjectTest, Holds) {
    using D = TypeParam;
    using R = typename D::Registro;
    using Base = CCFDadosRegBase;
    CheckDataObject({
        Descreve<R>(),
        [] { return std::unique_ptr<Base>(std::make_unique<D>().release()); },
        [](const Base& source) {
            return std::unique_ptr<Base>(std::make_unique<D>(static_cast<const D&>(source)).release());
        },
        [](Base& target, const Base& source) { static_cast<D&>(target) = static_cast<const D&>(source); },
        [](Base& object, const void* record) { static_cast<D&>(object).CopiarDe(static_cast<const R*>(record)); },
        [](const Base& object, void* record) { static_cast<const D&>(object).CopiarPara(static_cast<R*>(record)); },
        [](const Base& object) -> const void* { return &static_cast<const D&>(object).GetDados(); },
    });
}
REGISTER_TYPED_TEST_SUITE_P(DataObjectTest, Holds);

template <class R>
class WireFormTest : public testing::Test {};
TYPED_TEST_SUITE_P(WireFormTest);

TYPED_TEST_P(WireFormTest, Holds) {
    CheckWireForm(Descreve<TypeParam>());
}
REGISTER_TYPED_TEST_SUITE_P(WireFormTest, Holds);

#define RECORD_SUITE(Family, Suite, ...)                      \
    using Family##Suite##Types = testing::Types<__VA_ARGS__>; \
    INSTANTIATE_TYPED_TEST_SUITE_P(Family, Suite, Family##Suite##Types)
