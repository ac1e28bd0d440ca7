#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem FalhaNoLogin = 9;
inline constexpr NumeroMensagem EmpresaNaoAberta = 11;
inline constexpr NumeroMensagem HoraDigitadaInvalida = 49;
inline constexpr NumeroMensagem DataDigitadaInvalida = 109;
inline constexpr NumeroMensagem ListaEmpresasIndisponivel = 166;
inline constexpr NumeroMensagem ArquivoOuPastaNaoEncontrado = 274;
inline constexpr NumeroMensagem ClassificacaoNaoAceita = 755;
inline constexpr NumeroMensagem SistemaNaoInstalado = 16217;
inline constexpr NumeroMensagem DadosNaoConvertidos = 16219;
inline constexpr NumeroMensagem ServidorNaoResponde = 16220;

}  // namespace Msg
