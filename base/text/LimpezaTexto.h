#pragma once

#include <string>
#include <string_view>

// Making typed text fit for searches, printers and XML.

std::string CaracterParaTexto(char caracter);
std::string SomenteNumeros(std::string_view texto);

// Accented letters become their base letters.
std::string RemoveAcentos(std::string_view texto);

// Whether each blank-separated word of the filter occurs in the text, in any case and with or without accents.
bool ContemPalavras(std::string_view texto, std::string_view filtro);

// Drops accents, line ends, tabs, the signs that the tax office refuses, and repeated and outer blanks.
[[nodiscard]] std::string LimpaTextoXML(std::string_view texto);

// The same after typographic quotes, dashes, hard blanks and line feeds have become plain ones. For a writer that does
// its own escaping.
[[nodiscard]] std::string NormalizaTextoXML(std::string_view texto);

// NormalizaTextoXML, then escaped. For markup that is put together by hand.
[[nodiscard]] std::string FormataTextoXML(std::string_view texto);
