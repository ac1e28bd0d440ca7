#pragma once

// The identity of a call on the wire. A client gives each call of a service an identity, and gives it again, unchanged,
// when it sends the same call again after its answer was lost; the host remembers the answer of each client's last
// call, and keeps the identity and the answer in the data files with what the call wrote (CCFArqChamadas), and answers
// that identity with it instead of applying the call a second time. docs/server.md tells the rules.
//
// An identified call is the envelope method's number, the header below, then the call as it would go alone. The
// header of sequence 0 with nothing behind it asks for the host's incarnation, answered by S_OK and that number. A host
// that knows no identities answers the envelope with RPC_S_PROCNUM_OUT_OF_RANGE, and its client sends its calls alone.

#include <array>
#include <cstdint>

#include "base/Tipos.h"
#include "data/files/CFArqChamadas.h"

inline constexpr uint16_t kMetodoIdentificado = UINT16_MAX - 1;

// Made at random by the client, once for all the objects that it makes in turn for one service of one connection.
using ChaveCliente = std::array<uint8_t, 16>;

struct CabecalhoIdentificado {
    ChaveCliente chave;
    // 1 for the client's first call, then one more for each; 0 asks for the incarnation.
    uint64_t sequencia;
    // The host that the call first went to, when this is a sending again; 0 on its first.
    uint64_t encarnacao;
};
static_assert(sizeof(CabecalhoIdentificado) == 32);

// What comes before the call in its envelope.
inline constexpr size_t kEspacoIdentidade = sizeof kMetodoIdentificado + sizeof(CabecalhoIdentificado);
