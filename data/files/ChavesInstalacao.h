#pragma once

#include <span>
#include <string>
#include <string_view>

// The keys that stored data depend on. Each is a value of the product's registry key, with a fixed default. They must
// be the same on the server and on every terminal, and must not change once data were written with them.

// A text. Repeated to 1158 bytes, it is the block that follows the text of a keyed digest.
inline constexpr std::string_view kValorChaveResumo = "ChaveResumo";
std::string GetBlocoResumo();

// Numbers from 1 to 255, XORed with every byte; applying one twice gives the bytes back. Anything else stands for the
// default. A mask keeps a password from a casual look; only the rights on the file protect it.
inline constexpr std::string_view kValorMascaraSenha = "MascaraSenha";
inline constexpr std::string_view kValorMascaraNumeroSerie = "MascaraNumeroSerie";
void AplicaMascaraSenha(std::span<char> campo);
// Up to version 2 of the master files, ZQECF.ini held the printer's serial number in this form.
void AplicaMascaraNumeroSerie(std::span<char> texto);
