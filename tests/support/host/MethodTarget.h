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
    // What the interface states of the method; the class and number alone name it.
    Natureza natureza = Natureza::Leitura;
    bool operator==(const Target& other) const { return clsid == other.clsid && method == other.method; }
};

template <auto Method, class S, class... P>
Target TargetOf(HRESULT (S::*)(P...)) {
    constexpr DescricaoMetodo metodo = BuscaMetodo<Method>(typename InterfaceDe<S>::Metodos());
    return {InterfaceDe<S>::classe.clsid, metodo.numero, metodo.natureza};
}

template <auto Method>
Target TargetOf() {
    return TargetOf<Method>(Method);
}
