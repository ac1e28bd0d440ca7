#pragma once

#include "base/Tipos.h"

namespace Msg {
inline constexpr NumeroMensagem MarcaGeralOcupada = 1980;
inline constexpr NumeroMensagem MarcaOcupada = 1981;
inline constexpr NumeroMensagem VersaoIncompativel = 1982;
inline constexpr NumeroMensagem EmpresaSemDiretorio = 1983;
inline constexpr NumeroMensagem BaseLocalSemDiretorio = 1984;
inline constexpr NumeroMensagem ErroArquivoDesconhecido = 1989;
inline constexpr NumeroMensagem RegistroExcluido = 1991;
inline constexpr NumeroMensagem DadosInvalidos = 1992;
inline constexpr NumeroMensagem FalhaNaCompactacao = 2003;
inline constexpr NumeroMensagem PosicaoInvalidaNoArquivo = 16012;
inline constexpr NumeroMensagem FimDeArquivo = 16021;
inline constexpr NumeroMensagem FalhaNoDisco = 16039;
inline constexpr NumeroMensagem ArquivoNaoEncontrado = 16055;
inline constexpr NumeroMensagem CaminhoInvalido = 16063;
inline constexpr NumeroMensagem MuitosArquivosAbertos = 16071;
inline constexpr NumeroMensagem AcessoNegadoAoArquivo = 16080;
inline constexpr NumeroMensagem ArquivoSomenteLeitura = 16081;
inline constexpr NumeroMensagem ArquivoInvalido = 16098;
inline constexpr NumeroMensagem ArquivoEmUso = 16110;
inline constexpr NumeroMensagem ArquivoBloqueado = 16128;
inline constexpr NumeroMensagem DiscoCheio = 16136;
inline constexpr NumeroMensagem ErroDeArquivo = 16144;
inline constexpr NumeroMensagem AberturaInvalida = 16179;
inline constexpr NumeroMensagem NaoEhArquivo = 16180;
inline constexpr NumeroMensagem AtalhosEmLaco = 16181;
inline constexpr NumeroMensagem ArquivoGrandeDemais = 16190;
inline constexpr NumeroMensagem ArquivoIncompleto = 16191;
inline constexpr NumeroMensagem ArquivoForaDaArea = 16192;
// A data file whose layout is newer than the version that the version file gives its family.
inline constexpr NumeroMensagem LeiauteMaisNovo = 1060;
// An intent record whose notes go on past one that fails its check: the operation it holds cannot be undone whole.
inline constexpr NumeroMensagem RegistroIntencaoDanificado = 1170;
}  // namespace Msg
