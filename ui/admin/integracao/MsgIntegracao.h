#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem IntegracaoSemPermissao = 360;
inline constexpr NumeroMensagem IntranetSemPastaGravacao = 751;
inline constexpr NumeroMensagem IntranetAntesDoInicio = 752;
inline constexpr NumeroMensagem IntranetNadaExportado = 753;
inline constexpr NumeroMensagem IntranetArquivosGravadosNaPasta = 754;
inline constexpr NumeroMensagem IntegracaoSemModulo = 756;
inline constexpr NumeroMensagem ConfirmaIntegracaoMultipla = 757;
inline constexpr NumeroMensagem IntegracaoSemErros = 758;

}  // namespace Msg
