#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem FalhaAoGravarConfiguracao = 18;

// What the codes of the system and of the road to the host mean, for a failure that carries no message of its own.
inline constexpr NumeroMensagem HostNaoResponde = 990;
inline constexpr NumeroMensagem HostNaoIniciou = 989;
inline constexpr NumeroMensagem HostNaoRegistrado = 988;
inline constexpr NumeroMensagem HostDescartouServico = 987;
inline constexpr NumeroMensagem RespostaDoHostInvalida = 986;
inline constexpr NumeroMensagem FalhaSemCausa = 985;
inline constexpr NumeroMensagem FalhaInesperada = 984;
inline constexpr NumeroMensagem MemoriaInsuficiente = 983;
inline constexpr NumeroMensagem HostOcupado = 981;
inline constexpr NumeroMensagem ChamadaInterrompida = 1200;
}  // namespace Msg
