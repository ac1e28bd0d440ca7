/*
 * Names the numbered messages that the report dialogs show. Other message headers add to the same
 * namespace and are included beside this one, so a name must stay unique across them.
 */
#pragma once

#include "base/text/Mensagens.h"

namespace Msg {

inline constexpr NumeroMensagem ChaveFinalAntesInicial = 149;
inline constexpr NumeroMensagem MapaResumoNuncaImpresso = 363;
inline constexpr NumeroMensagem MapaResumoPulado = 364;
// Its text is formatted with the map's number, its date and the PDF path, in that order.
inline constexpr NumeroMensagem MapaResumoGravadoEm = 366;
inline constexpr NumeroMensagem DAVsNaoLidos = 382;
inline constexpr NumeroMensagem RelatorioGerencialImpresso = 383;
inline constexpr NumeroMensagem PastaTalvoNaoConfigurada = 483;
inline constexpr NumeroMensagem RelatorioNaoDisponivel = 730;
inline constexpr NumeroMensagem ImpressoraNaoEscolhida = 783;

}  // namespace Msg
