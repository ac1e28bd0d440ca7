#pragma once

#include "base/Tipos.h"

namespace Msg {

inline constexpr NumeroMensagem FalhaNoLogin = 9;
inline constexpr NumeroMensagem EmpresaNaoAberta = 11;
inline constexpr NumeroMensagem HoraDigitadaInvalida = 49;
inline constexpr NumeroMensagem FilialNaoEncontrada = 100;
inline constexpr NumeroMensagem VendedorNaoEncontrado = 101;
inline constexpr NumeroMensagem TabelaPrecoNaoEncontrada = 104;
inline constexpr NumeroMensagem FormaPagtoNaoEncontrada = 107;
inline constexpr NumeroMensagem CondicaoPagtoNaoEncontrada = 108;
inline constexpr NumeroMensagem DataDigitadaInvalida = 109;
inline constexpr NumeroMensagem ListaEmpresasIndisponivel = 166;
inline constexpr NumeroMensagem MensagemNaoEncontrada = 200;
inline constexpr NumeroMensagem ArquivoOuPastaNaoEncontrado = 274;
inline constexpr NumeroMensagem DataInicialNaoInformada = 353;
inline constexpr NumeroMensagem DataFinalNaoInformada = 354;
inline constexpr NumeroMensagem MarcaNaoEncontrada = 420;
inline constexpr NumeroMensagem ModeloNaoEncontrado = 421;
inline constexpr NumeroMensagem EquipamentoNaoEncontrado = 422;
inline constexpr NumeroMensagem LocalSemSaldo = 632;
inline constexpr NumeroMensagem UsuarioNaoEncontrado = 715;
inline constexpr NumeroMensagem ClassificacaoNaoAceita = 755;
inline constexpr NumeroMensagem MesAnoInvalido = 927;
inline constexpr NumeroMensagem DataInexistente = 940;
inline constexpr NumeroMensagem SistemaNaoInstalado = 16217;
inline constexpr NumeroMensagem ServidorNaoResponde = 16220;
inline constexpr NumeroMensagem OperacaoNaoConcluida = 16221;

}  // namespace Msg
