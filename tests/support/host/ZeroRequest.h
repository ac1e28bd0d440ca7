/*
 * Builds the bytes of a request to a host's method with zero inputs, from the method's signature
 * alone; the method itself is not called.
 */
#pragma once

#include <string>

#include "data/access/remote/Parametros.h"

// A zero value of an input; outputs send nothing, whatever they are given.
template <class P>
struct Zero {
    static P Value() { return P{}; }
};
template <class R>
struct Zero<const R&> {
    static CCFDono<R> Value() { return {}; }
};
template <class R>
struct Zero<R&> {
    static CCFDono<R> Value() { return {}; }
};
template <class T>
struct Zero<T*> {
    static T* Value() { return nullptr; }
};

template <class S, class... P>
std::string ZeroRequest(uint16_t number, bool withVersion, HRESULT (S::*)(P...)) {
    // The comma fold sends the parameters from left to right, in the signature's order.
    CCFEscritorMensagem request = detalhe::IniciaPedido({number, withVersion});
    (detalhe::Parametro<P>::Envia(request, Zero<P>::Value()), ...);
    return request.Bytes();
}
