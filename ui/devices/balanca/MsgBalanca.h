/*
 * Gives numbers to the messages about the scale: one group is raised by the settings dialog, the
 * other comes back as the library's last error. Both are shown through ExibeMensagem. 0 stays
 * free, since DadosValidos uses it for "no failure".
 */
#pragma once

#include "base/Tipos.h"

namespace Msg {

// The settings of the scale dialog.
inline constexpr NumeroMensagem BalancaSemPorta = 646;
inline constexpr NumeroMensagem BalancaSemBitsPorSegundo = 647;
inline constexpr NumeroMensagem BalancaSemBitsDeDados = 648;
inline constexpr NumeroMensagem BalancaSemParidade = 649;
inline constexpr NumeroMensagem BalancaSemBitsDeParada = 650;
inline constexpr NumeroMensagem BalancaSemTimeout = 651;
// This number and the next two belong to Testar, in the order of its checks.
inline constexpr NumeroMensagem BalancaNaoConfigurada = 652;
inline constexpr NumeroMensagem BalancaNaoAberta = 653;
inline constexpr NumeroMensagem BalancaNaoLeu = 654;

// What the scale's library answers through GetCodigoUltimoErro.
inline constexpr NumeroMensagem BalancaSemModelo = 656;
inline constexpr NumeroMensagem BalancaPortaInexistente = 657;
inline constexpr NumeroMensagem BalancaNaoResponde = 658;
inline constexpr NumeroMensagem BalancaConfiguracaoNaoGravada = 659;
inline constexpr NumeroMensagem BalancaNaoLiberada = 660;
inline constexpr NumeroMensagem BalancaFechada = 661;
inline constexpr NumeroMensagem BalancaSemBiblioteca = 662;

}  // namespace Msg
