#pragma once

#include "erp/records/CFDonoERP.h"
#include "erp/records/RegistrosLigacao.h"
#include "sim/erp/Company.h"

// Making the records that the library returns. Every block is a new[] that the caller deletes. A block is hung on its
// record before it is filled, so that the caller also frees those of a call that fails halfway.
namespace sim::erp {

// Sets the fields that the object names; a member with a small first letter is not a field. Throws for a name that the
// record lacks or a value that doesn't suit it. The record must have no blocks yet.
template <class R>
void Read(const Json& object, R* record);

// A record of the simulator's own, with its blocks freed at the end of the scope.
template <class R>
struct Own : CCFDonoERP<R> {
    explicit Own(const Json& object) { Read(object, this->Get()); }
};

// Zeroed elements.
template <class C, class P>
P* SetList(size_t size, C* count, P** pointer) {
    return AlocaListaERP(size, *count, *pointer);
}

template <class C, class P>
void SetBytes(std::string_view bytes, C* count, P** pointer) {
    std::ranges::copy(bytes, SetList(bytes.size(), count, pointer));
}

template <class C>
void SetText(const std::string& text, C* count, char** pointer) {
    DefineTextoERP(text, *count, *pointer);
}

// Overwrites *copy. Children have no blocks of their own.
template <class R>
void Clone(const R& record, R* copy) {
    *copy = record;
    [[maybe_unused]] const auto clone = [&](auto block) {
        const size_t size = record.*block.contagem;
        std::copy_n(record.*block.ponteiro, size, SetList(size, &(copy->*block.contagem), &(copy->*block.ponteiro)));
    };
    std::apply([&](auto... blocks) { (clone(blocks), ...); }, Blocos<R>::lista);
}

// Fills the caller's list with up to a known number of elements.
template <class T>
class Answer {
public:
    Answer(REG_DFCF_LISTA<T>* list, size_t most)
        : list_(list), elements_(SetList(most, &list->Quantidade, &list->Lista), most) {
        list->Quantidade = 0;
    }

    // A zeroed element.
    T& Add() { return elements_[list_->Quantidade++]; }

private:
    REG_DFCF_LISTA<T>* list_;
    std::span<T> elements_;
};

}  // namespace sim::erp
