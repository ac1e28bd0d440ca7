#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Tipos.h"
#include "base/dates/CFDataEx.h"
#include "base/text/CampoTexto.h"
#include "base/text/Texto.h"
#include "printer/RegistrosImpressora.h"

// The forms in which the drivers hand values to the makers' libraries and read their replies. No reply is too short.
namespace FormatoImpressora {

// "1234,56": decimals are cut, not rounded.
std::string FormataValor(CURRENCY valor, int decimais = 2);
// "1250" for 12,50, and "0" for nothing.
std::string FormataValorCentavos(CURRENCY valor);
// Cuts a number that is too wide: for one that comes from outside use CCFImpressora::FormataInteiro.
std::string FormataZeros(int64_t valor, int largura);
// "0700" for 7 %.
std::string FormataPercentual(CURRENCY aliquota);

// The tax code of an item.
std::string FormataAliquota(std::string_view codigo, char situacao, CURRENCY aliquota, bool comAliquota);
std::string FormataAliquota(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item);  // without the rate
std::string FormataAliquotaCV0909(std::string_view codigo, char situacao, char produtoOuServico);

bool EhCPFCNPJNulo(std::string_view documento);

// The first characters of a record's text.
template <size_t N>
std::string TruncaTexto(const char (&campo)[N], int tamanho) {
    return Esquerda(VeCampo(campo), tamanho);
}

// Empty pieces are dropped.
std::vector<std::string> SeparaTexto(std::string_view texto, char separador);

// Take the first characters off the text; the first trims them.
std::string RetiraCampo(std::string_view& texto, size_t tamanho);
std::string RetiraCampoSemTrim(std::string_view& texto, size_t tamanho);

// Digits whose last ones are decimals.
CURRENCY ConverteTextoDecimaisParaCY(std::string_view texto, int decimais = 2);
// yyyymmdd from ddmmyy or ddmmyyyy.
uint32_t ConverteTextoParaData(std::string_view texto);
// From ddmmyyyyhhmmss.
CCFDataEx ConverteTextoParaDataHora(std::string_view texto);
// Empty unless the whole text is hexadecimal digits.
std::optional<uint32_t> ConverteHexa(std::string_view texto);

// What a maker's library answers for a counter or an amount: digits, perhaps after a minus sign. Any other text was
// damaged on its way, and the number read from it would not be the printer's.
bool EhNumeroDaResposta(std::string_view texto);
// A counter or a total of the printer: digits, perhaps between blanks, and not nothing. The facade and the fiscal
// records take such a text for the printer's own number.
bool EhContadorDaResposta(std::string_view texto);

// A counter, or money with two implied decimals. What does not fit gives 0.
void LeCampoResposta(std::string_view texto, uint16_t& numero);
void LeCampoResposta(std::string_view texto, uint32_t& numero);
void LeCampoResposta(std::string_view texto, int32_t& numero);
void LeCampoResposta(std::string_view texto, CURRENCY& valor);

// Whether one of the pieces, read as a number, is that one.
bool TemNumero(const std::vector<std::string>& pedacos, size_t numero);

// A rate whose code is its number, in two digits.
REG_PXPRINT_ALIQUOTA MontaAliquota(CURRENCY aliquota, size_t numero, bool issqn);

}  // namespace FormatoImpressora
