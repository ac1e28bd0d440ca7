#pragma once

// The progress of a long call to the host, and a stop for it, on the call's own stream.
//
// A client whose object is to carry them asks once with a request of kMetodoProgresso alone; a host that knows it
// answers S_OK. From then on, while a call of that object runs, the host may send, before the reply, any number of
// progress messages: kMarcaProgresso, the items done, the items in all (0 when not known) and the step's name. The
// client answers each with kMetodoProgresso and one byte, 1 to go on and 0 to stop, and the host's work waits for that
// answer, for at most the host's setting EsperaProgresso: an answer later than that finds the work stopped, as a stop
// would, and is followed by the reply. The reply comes last, as on any call. An answer that comes when no call asked
// for one changes nothing, and gets no reply. A client that never asks, or a host that refuses, sees its calls as they
// always were.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Progresso.h"
#include "base/Tipos.h"

class CCFFluxo;

// The first bytes of a progress message, where a reply has its result: no call returns it, as no message has that
// number.
inline constexpr HRESULT kMarcaProgresso = static_cast<HRESULT>(0x8004FFFE);

struct FigurasProgresso {
    std::string etapa;
    uint64_t feitos = 0;
    uint64_t total = 0;
};

std::string PedidoProgresso();
std::string MensagemProgresso(std::string_view etapa, uint64_t feitos, uint64_t total);
// Empty when the message is no progress message, or a malformed one.
std::optional<FigurasProgresso> LeMensagemProgresso(std::string_view mensagem);
std::string RespostaProgresso(bool prossegue);
// Whether the answer says to go on; empty when the message is no answer to a progress message.
std::optional<bool> LeRespostaProgresso(std::string_view mensagem);

// Sends `pedido` and waits for its reply, which the host accompanies with its progress. The calling thread meanwhile
// tells `progresso` each progress message and asks it whether to go on, and between them lets it wait (Aguarda), so
// that a screen goes on; the stream is used from another thread until the reply has come. With ProgressoNenhum, the
// host is told to go on at once, on the calling thread. False, as Envia and Recebe
// are, once the stream has ended. Throws std::bad_alloc as Recebe does.
bool TrocaComProgresso(CCFFluxo& fluxo, const std::string& pedido, std::string* resposta, CCFProgresso& progresso);
