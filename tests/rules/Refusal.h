#pragma once

#include <utility>

#include "data/access/CFBufferDados.h"
#include "rules/CFTrataDados.h"

// A message number and the field that it points at.
using Refusal = std::pair<NumeroMensagem, int>;
inline constexpr Refusal kAccepted{0, -1};

// What a rule that has just given that answer left in its connection.
inline Refusal RefusalOf(CCFTrataDados& rules, bool answer) {
    const CCFDadosErro& error = *rules.GetConexoes()->GetUltimoErro();
    return answer ? kAccepted : Refusal{error.GetCodigoErro(), error.GetCampoErro()};
}
