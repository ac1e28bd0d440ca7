/*
 * Holds the Portuguese wording of the check's messages as compile-time constants with printf-style
 * conversions for the caller to fill. The texts work at three levels: progress, faults of a whole
 * file, and faults of one record, which begin with the record's position. Where several texts say
 * nearly the same thing, they differ in the width or sign of the value they print. A changed
 * conversion therefore has to be matched in the arguments given with that text.
 */
#pragma once

#include <string_view>

// What the integrity check of the record files reports, as formats for Formata.
namespace TextoVerificacao {

// Progress.
inline constexpr std::string_view InicioSecao = "Início seção %s.";
// Carries its own line break, which no other text here does.
inline constexpr std::string_view FimSecao = "Fim seção %s.\n";
inline constexpr std::string_view InicioArquivo = "Início arquivo %s.";
inline constexpr std::string_view FimArquivo = "Fim arquivo %s.";
// The month is a %s, so the caller passes it already formatted, after the kind of file; the two
// monthly texts take the same pair.
inline constexpr std::string_view InicioArquivosMes = "Início arquivos %s mês %s.";
inline constexpr std::string_view FimArquivosMes = "Fim arquivos %s mês %s.";
// The day goes in as a plain number and comes out as stored, with no separators: 20240131 gives
// "Movimentos do dia 20240131."
inline constexpr std::string_view MovimentosDia = "Movimentos do dia %lu.";
inline constexpr std::string_view MovimentosMes = "Movimentos do mês %lu.";

// Faults of a whole file.
inline constexpr std::string_view FalhaInicializacao = "Falha na inicialização dos arquivos.";
inline constexpr std::string_view FalhaAbertura = "Falha ao abrir arquivo.";
// A file that the check opens by itself, with its name and the cause in words.
inline constexpr std::string_view FalhaAberturaDoArquivo = "Falha ao abrir arquivo %s: %s";
inline constexpr std::string_view FalhaLeitura = "Falha ao ler registro na posição %I64d.";
// Unsigned, unlike FalhaLeitura. A position of -1 prints as -1 there and would print as
// 18446744073709551615 here.
inline constexpr std::string_view FalhaLeituraTexto = "Falha ao ler registro na posição %I64u.";
// Suits a file whose one record is record 0. RegistroZeroPreenchido states the opposite rule, for
// a file whose record zero must stay blank, so a file can be held to just one of the two.
inline constexpr std::string_view SomenteUmRegistro = "Este arquivo deve ter somente um registro.";
inline constexpr std::string_view RegistroZeroPreenchido = "Arquivo possui informações no registro zero.";
// For example, with records of 128 bytes a file of 1000 bytes holds 7 whole records (896 bytes)
// and leaves 104 over.
inline constexpr std::string_view TamanhoNaoMultiplo = "Tamanho do arquivo não é múltiplo do tamanho do registro.";
inline constexpr std::string_view ArquivoInexistente = "Arquivo %s não existe.";
inline constexpr std::string_view ArquivoVazio = "Arquivo está vazio.";
// A compressed copy that the terminals download in place of its table: its name, then the cause or the table's name.
inline constexpr std::string_view CopiaDanificada = "Cópia compactada %s não pôde ser expandida: %s";
// The copy's name comes first and the table's second. CopiaRecente takes the same two in the same
// order, so the choice between them does not change the arguments.
inline constexpr std::string_view CopiaDivergente = "Cópia compactada %s não corresponde ao arquivo %s.";
inline constexpr std::string_view CopiaRecente =
    "Cópia compactada %s difere do arquivo %s, alterado há menos de um minuto: pode estar sendo refeita.";
// The second number is a count of records left unread, not a position as in the record texts.
inline constexpr std::string_view LimiteDeFalhas =
    "Arquivo atingiu o limite de %lu falhas: seus %I64d registros seguintes não foram verificados.";

// Faults of one record. The arguments are its position, the field's label where the text quotes one, and then the value
// and its bounds.
inline constexpr std::string_view FillerPreenchido = "Registro na posição %I64d possui informações no filler.";
inline constexpr std::string_view MD5Invalido = "Registro na posição %I64d está com MD5 inválido.";
inline constexpr std::string_view DataZerada = "Registro na posição %I64d possui campo \"%s\" zerada.";
inline constexpr std::string_view DataInvalida = "Registro na posição %I64d possui campo \"%s\" inválida.";
inline constexpr std::string_view HoraZerada = "Registro na posição %I64d possui campo \"%s\" zerada.";
inline constexpr std::string_view HoraInvalida = "Registro na posição %I64d possui campo \"%s\" inválida.";
inline constexpr std::string_view CampoZerado = "Registro na posição %I64d possui campo \"%s\" zerado.";
inline constexpr std::string_view CampoInvalido = "Registro na posição %I64d possui campo \"%s\" inválido (%lu).";
// Five arguments: position, label, value, lowest, highest. Value 0 with bounds 1 and 999 ends in
// "(0). Valor deve estar entre 1 e 999." This width is signed; the 32, 16 and 8-bit texts print
// unsigned, so -1 held in 32 bits would show as 4294967295.
inline constexpr std::string_view ForaDaFaixa64 =
    "Registro na posição %I64d possui campo \"%s\" fora dos valores permitidos (%I64d). Valor deve estar entre %I64d e "
    "%I64d.";
inline constexpr std::string_view ForaDaFaixa32 =
    "Registro na posição %I64d possui campo \"%s\" fora dos valores permitidos (%lu). Valor deve estar entre %lu e "
    "%lu.";
inline constexpr std::string_view ForaDaFaixa16 =
    "Registro na posição %I64d possui campo \"%s\" fora dos valores permitidos (%hu). Valor deve estar entre %hu e "
    "%hu.";
inline constexpr std::string_view ForaDaFaixa8 =
    "Registro na posição %I64d possui campo \"%s\" fora dos valores permitidos (%u). Valor deve estar entre %u e %u.";
// Gives no bounds, which fits a set with gaps: if 1, 2 and 4 are allowed, 3 is wrong although it
// lies between the ends.
inline constexpr std::string_view ValorNaoPermitido =
    "Registro na posição %I64d possui campo \"%s\" fora dos valores permitidos (%u).";
inline constexpr std::string_view TextoObrigatorio = "Registro na posição %I64d campo \"%s\" deve ser informado.";
inline constexpr std::string_view TextoNaoNumerico =
    "Registro na posição %I64d campo \"%s\" deve ter somente números(%s).";
// Does not quote the content: a %s stops at the first null character, so the bytes at fault would
// not show.
inline constexpr std::string_view DadosAposFimDoTexto =
    "Registro na posição %I64d campo \"%s\" possui informações após caractere de fim de texto.";
// The field's name is part of the text here and in the Casas Decimais, Tela, Comando, Tecla and
// Chave texts, so the arguments are the position and the value, with no label between them.
inline constexpr std::string_view TipoProdutoServicoInvalido =
    "Registro na posição %I64d possui campo Tipo Produto Serviço fora dos valores permitidos (%u).";
inline constexpr std::string_view TipoValorPercentualInvalido =
    "Registro na posição %I64d possui campo Tipo Valor/Percentual fora dos valores permitidos (%u).";
inline constexpr std::string_view CasasDecimaisInvalidas =
    "Registro na posição %I64d possui campo Casas Decimais fora dos valores permitidos (%u).";
inline constexpr std::string_view QuantidadeForaDaFaixa =
    "Registro na posição %I64d possui campo Quantidade %s fora dos valores permitidos (%hu).";
inline constexpr std::string_view TelaInvalida =
    "Registro na posição %I64d possui campo Tela fora dos valores permitidos (%u).";
inline constexpr std::string_view ComandoInvalido =
    "Registro na posição %I64d possui campo Comando fora dos valores permitidos (%u).";
inline constexpr std::string_view TeclaInvalida =
    "Registro na posição %I64d possui campo Tecla fora dos valores permitidos (%u).";
inline constexpr std::string_view ChaveInvalida = "Registro na posição %I64d possui campo Chave inválida (%I64d).";
// The last two arguments are ready-made text, so the caller words the comparison and formats any
// figure in it.
inline constexpr std::string_view TotalDivergente = "Registro na posição %I64d possui campo \"%s\" %s %s.";
inline constexpr std::string_view CampoNegativo = "Registro na posição %I64d possui campo \"%s\" negativo.";
// The 16-bit form of CampoInvalido. By printf's rules %hu keeps 16 bits, so 65537 would print as
// 1; wider values belong with the other text.
inline constexpr std::string_view CampoInvalido16 = "Registro na posição %I64d possui campo \"%s\" inválido (%hu).";
inline constexpr std::string_view CampoVazio = "Registro na posição %I64d possui campo \"%s\" vazio.";
inline constexpr std::string_view TextoInvalido = "Registro na posição %I64d possui campo \"%s\" inválido (%s).";
// The position, the COO, the printer's position, the position of the coupon that holds it first and the file's name.
inline constexpr std::string_view COORepetido =
    "Registro na posição %I64d repete o COO %lu do ECF %lu, já gravado na posição %I64d do arquivo %s.";
// The position, the printer's position, the position of the printer's first summary of the day and the file's name.
inline constexpr std::string_view MapaRepetido =
    "Registro na posição %I64d repete o mapa resumo do ECF %lu, já gravado na posição %I64d do arquivo %s.";

}  // namespace TextoVerificacao
