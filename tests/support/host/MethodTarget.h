#pragma once

#include <cstdint>
#include <string_view>

#include "base/Tipos.h"
#include "data/access/Interface.h"

// A method of the host's table, by its class's CLSID and its number on the wire, named by the service's member:
//
//     const Target target = TargetOf<&CServidorPVDAV::Grava>();  // with data/services/pvdav/IZQCF_PVDAV.h
struct Target {
    std::string_view clsid;
    uint16_t method = 0;
    bool operator==(const Target&) const = default;
};

template <auto Method, class S, class... P>
Target TargetOf(HRESULT (S::*)(P...)) {
    return {InterfaceDe<S>::classe.clsid, BuscaMetodo<Method>(typename InterfaceDe<S>::Metodos()).numero};
}

template <auto Method>
Target TargetOf() {
    return TargetOf<Method>(Method);
}
