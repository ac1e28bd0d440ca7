#pragma once

#include "data/records/Blocos.h"
#include "data/records/CFArray.h"

// Gives a flat record a list with one converted element for each of the ERP's.
template <class E, class R, class P>
void ConverteLista(const CCFArray<E>& elementos, R* destino, P* R::*ponteiro,
                   std::type_identity_t<void (*)(const E&, P*)> converte) {
    P* registro = AlocaLista(*destino, ponteiro, elementos.size()).data();
    for (const E& elemento : elementos)
        converte(elemento, registro++);
}
