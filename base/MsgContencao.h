#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem ExcecaoSemCodigo = 60001;
inline constexpr NumeroMensagem ExcecaoDeArquivo = 60003;
inline constexpr NumeroMensagem ExcecaoSemMemoria = 60004;
inline constexpr NumeroMensagem ExcecaoPadrao = 60005;
inline constexpr NumeroMensagem ExcecaoDesconhecida = 60006;

inline constexpr NumeroMensagem FalhaGraveAcessoInvalido = 60101;
inline constexpr NumeroMensagem FalhaGraveLimiteDeVetor = 60102;
inline constexpr NumeroMensagem FalhaGravePontoDeParada = 60103;
inline constexpr NumeroMensagem FalhaGraveDesalinhamento = 60104;
inline constexpr NumeroMensagem FalhaGraveRealDenormal = 60105;
inline constexpr NumeroMensagem FalhaGraveRealDivisaoPorZero = 60106;
inline constexpr NumeroMensagem FalhaGraveRealInexato = 60107;
inline constexpr NumeroMensagem FalhaGraveRealInvalido = 60108;
inline constexpr NumeroMensagem FalhaGraveRealGrandeDemais = 60109;
inline constexpr NumeroMensagem FalhaGraveRealPilha = 60110;
inline constexpr NumeroMensagem FalhaGraveRealPequenoDemais = 60111;
inline constexpr NumeroMensagem FalhaGravePaginaProtegida = 60112;
inline constexpr NumeroMensagem FalhaGraveInstrucaoInvalida = 60113;
inline constexpr NumeroMensagem FalhaGravePaginaIlegivel = 60114;
inline constexpr NumeroMensagem FalhaGraveDivisaoPorZero = 60115;
inline constexpr NumeroMensagem FalhaGraveInteiroGrandeDemais = 60116;
inline constexpr NumeroMensagem FalhaGraveTratamentoInvalido = 60117;
inline constexpr NumeroMensagem FalhaGraveRecursoInvalido = 60118;
inline constexpr NumeroMensagem FalhaGraveSemContinuacao = 60119;
inline constexpr NumeroMensagem FalhaGraveInstrucaoPrivilegiada = 60120;
inline constexpr NumeroMensagem FalhaGravePassoAPasso = 60121;
inline constexpr NumeroMensagem FalhaGraveEstouroDePilha = 60122;
inline constexpr NumeroMensagem FalhaGraveDesempilhamento = 60123;
inline constexpr NumeroMensagem FalhaGraveDesconhecida = 60999;
}  // namespace Msg
