#pragma once

#include "base/Tipos.h"

// The reports and the ERP's report generator, which the local road does not serve. The other reports are refused with
// numbers that other operations name: 324, 339, 340, 341, 342, 343 and 344.
namespace Msg {
inline constexpr NumeroMensagem InicializaRelatorioSoNoServidor = 327;
inline constexpr NumeroMensagem AdicionaDetalheGeradorSoNoServidor = 337;
inline constexpr NumeroMensagem InicializaGeradorSoNoServidor = 532;
inline constexpr NumeroMensagem GetConfiguracaoGeradorSoNoServidor = 533;
inline constexpr NumeroMensagem GetCampoEscolhidoGeradorSoNoServidor = 534;
inline constexpr NumeroMensagem ExecutaComandoGeradorSoNoServidor = 535;
inline constexpr NumeroMensagem AdicionaStringGeradorSoNoServidor = 536;
inline constexpr NumeroMensagem EmiteRelatorioCuponsEmitidosSoNoServidor = 538;
}  // namespace Msg
