#pragma once

#include <algorithm>
#include <stdexcept>

#include "data/records/Blocos.h"

// Frees the blocks of a record that the ERP's library filled, at every depth. The library makes each with new[] of the
// type that the record's pointer names. The elements are visited only when they have blocks of their own: a count
// that says more than the block holds (a pre-sale item's batches, of which one travels) is then never followed.
template <class R>
void LiberaBlocosERP(R& registro) {
    [[maybe_unused]] const auto libera = [&](auto bloco) {
        auto* elementos = std::exchange(registro.*bloco.ponteiro, nullptr);
        const auto quantidade = std::exchange(registro.*bloco.contagem, 0);
        using Elemento = std::remove_pointer_t<decltype(elementos)>;
        if constexpr (std::is_class_v<Elemento> && std::tuple_size_v<decltype(Blocos<Elemento>::lista)> != 0) {
            for (size_t i = 0; elementos != nullptr && std::cmp_less(i, quantidade); ++i)
                LiberaBlocosERP(elementos[i]);
        }
        delete[] elementos;
    };
    std::apply([&](auto... blocos) { (libera(blocos), ...); }, Blocos<R>::lista);
}

// Hangs that many zeroed elements on a record that has none, made as the library makes its own; null for none. Throws
// std::length_error when the count is too narrow.
template <class C, class P>
P* AlocaListaERP(size_t tamanho, C& contagem, P*& ponteiro) {
    if (!std::in_range<C>(tamanho))
        throw std::length_error("a list is too long for its record");
    ponteiro = tamanho != 0 ? new P[tamanho]() : nullptr;
    contagem = static_cast<C>(tamanho);
    return ponteiro;
}

// The count includes the terminator; an empty text is no block.
template <class C>
void DefineTextoERP(std::string_view texto, C& contagem, char*& ponteiro) {
    std::ranges::copy(texto, AlocaListaERP(texto.empty() ? 0 : texto.size() + 1, contagem, ponteiro));
}

// A zeroed record for the ERP's library to fill. Whatever the library hangs on it is freed with it, whether the call
// succeeded or not.
template <class R>
class CCFDonoERP {
public:
    CCFDonoERP() = default;
    // For a record that the library answers in place. It must have no blocks.
    explicit CCFDonoERP(const R& inicial) : m_registro(inicial) {}
    CCFDonoERP(const CCFDonoERP&) = delete;
    CCFDonoERP& operator=(const CCFDonoERP&) = delete;
    ~CCFDonoERP() { LiberaBlocosERP(m_registro); }

    R* Get() { return &m_registro; }
    R* operator->() { return &m_registro; }

private:
    R m_registro{};
};
