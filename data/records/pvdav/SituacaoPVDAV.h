#pragma once

#include <cstdint>

// The kind of a document. Bits, so that a filter can combine them.
namespace TipoPVDAV {
enum : uint8_t { PreVenda = 1, DAV = 2, DAVOS = 4 };
}

// A document is of exactly one kind.
constexpr bool TipoPVDAVValido(uint8_t tipo) {
    return tipo == TipoPVDAV::PreVenda || tipo == TipoPVDAV::DAV || tipo == TipoPVDAV::DAVOS;
}

// Bits of the state of a document.
namespace SituacaoPVDAV {
enum : uint8_t {
    Aberto = 1,       // stands alone, when no other bit is set
    ImpressoECF = 2,  // as a non-fiscal document
    ImpressoPDF = 4,
    Adquirido = 8,  // taken by a terminal, or already sold in a fiscal coupon
    Cancelado = 16,
    Final1 = 32,  // two more final states, set by the programs that edit the documents
    Final2 = 64,
};
}

// A document in such a state can be neither acquired nor written again.
constexpr bool PVDAVEncerrado(uint8_t situacao) {
    using namespace SituacaoPVDAV;
    return (situacao & (Adquirido | Cancelado | Final1 | Final2)) != 0;
}

// A state that a document's life can reach: open alone; or the marks of its printing with at most one of the states
// that end it; and the two values that older programs stored.
constexpr bool SituacaoPVDAVValida(uint8_t situacao) {
    using namespace SituacaoPVDAV;
    const unsigned finais = situacao & (Adquirido | Cancelado | Final1 | Final2);
    if (situacao == Aberto || situacao == 128 || situacao == 255)
        return true;
    return situacao != 0 && (situacao & (Aberto | 128)) == 0 && (finais & (finais - 1)) == 0;
}

// The state after the bits of the mask have been set or cleared. The 128 of older programs stands alone as open does,
// and goes as open goes: a document of that state that is acquired is acquired, 8, as any open one. Whether the result
// is a state at all is SituacaoPVDAVValida's to say.
constexpr uint8_t NovaSituacaoPVDAV(uint8_t situacao, uint8_t mascara, bool ligar) {
    const uint8_t anterior = situacao == 128 ? 0 : situacao & ~SituacaoPVDAV::Aberto;
    const uint8_t nova = ligar ? anterior | mascara : anterior & ~mascara;
    return nova != 0 ? nova : uint8_t{SituacaoPVDAV::Aberto};
}
