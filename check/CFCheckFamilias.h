#pragma once

#include <cstdint>
#include <memory>
#include <span>

class CCFCheckBase;

// The families of the value check, in the order of the report, and the check of one month of coupons. Adding a family
// is one line in CFCheckFamilias.cpp.
struct FamiliaCheck {
    std::unique_ptr<CCFCheckBase> (*cria)();
    uint8_t nivelTexto;  // the level of its text and reference faults
};

std::span<const FamiliaCheck> FamiliasCheckValores();

// Of the execution type (TipoExecucaoCheck); null for a type that checks no coupon.
const FamiliaCheck* FamiliaCheckCupomMes(uint8_t tipoExecucao);

template <class Check>
std::unique_ptr<CCFCheckBase> CriaCheck() {
    return std::make_unique<Check>();
}
