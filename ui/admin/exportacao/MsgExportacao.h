/*
 * Gives numbers to two warnings that the export code shows through ExibeMensagem.
 */
#pragma once

#include "base/Tipos.h"
#include "ui/fiscal/livros/MsgLivrosFiscais.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"

namespace Msg {

inline constexpr NumeroMensagem ExportacaoNaoEncontrada = 358;
inline constexpr NumeroMensagem TabelaPrecoNaoInformada = 359;

}  // namespace Msg
