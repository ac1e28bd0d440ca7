/*
 * Gives compile-time names to message numbers for integration operations, with no logic or state.
 * Being inline, the constants may be included in many translation units without a duplicate
 * definition.
 */
#pragma once

#include "base/Tipos.h"

// A replica has no integration service.
namespace Msg {
inline constexpr NumeroMensagem LeRegistroIntegracaoSoNoServidor = 523;
inline constexpr NumeroMensagem GeraNotaFiscalSoNoServidor = 525;
inline constexpr NumeroMensagem IntegraPVDAVSoNoServidor = 526;
inline constexpr NumeroMensagem IntegraMapaResumoSoNoServidor = 527;
inline constexpr NumeroMensagem IntegraCupomSoNoServidor = 529;
inline constexpr NumeroMensagem Convenio5795SoNoServidor = 545;
inline constexpr NumeroMensagem Cotepe0908SoNoServidor = 546;
inline constexpr NumeroMensagem IntegracaoMultiplaSoNoServidor = 552;
inline constexpr NumeroMensagem GerarXMLEstoqueSoNoServidor = 560;
inline constexpr NumeroMensagem GeraNFCeSoNoServidor = 561;
// A gap in this list is not a free number: 562 is taken in MsgAcessoTalvo.h and 565 in
// MsgAcessoProdutos.h.
inline constexpr NumeroMensagem GerarXMLReducaoZSoNoServidor = 563;
inline constexpr NumeroMensagem AssinarXMLReducaoZSoNoServidor = 564;
inline constexpr NumeroMensagem EnviarXMLReducaoZSoNoServidor = 566;
inline constexpr NumeroMensagem EnviarXMLEstoqueSoNoServidor = 567;
}  // namespace Msg
