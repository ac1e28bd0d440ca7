#pragma once

// How the records of the LFPD file write what several of them share.

#include <optional>
#include <string>

#include "base/text/LimpezaTexto.h"
#include "base/text/Texto.h"
#include "fiscal/paf/Leiaute.h"

namespace Lfpd {

inline constexpr size_t kTamanhoCnpj = 14;
inline constexpr size_t kTamanhoCpf = 11;

// Without its blanks and mask, and only when it has the length of its kind: a CNPJ-or-CPF field fills one of the two.
inline std::optional<std::string> DocumentoDe(std::string_view texto, size_t tamanho) {
    std::string limpo = Leiaute::RemoveMascara(Apara(texto, " "));
    const bool doTipo = limpo.size() == tamanho;
    return Leiaute::Se(doTipo, std::move(limpo));
}

inline auto CamposCnpjCpf(std::string_view documento) {
    return std::tuple("CNPJ"_c = DocumentoDe(documento, kTamanhoCnpj), "CPF"_c = DocumentoDe(documento, kTamanhoCpf));
}

// Cut to the first `quantidade` characters after the cleaning.
inline std::string Digitos(std::string_view texto, int64_t quantidade = INT64_MAX) {
    return Esquerda(SomenteNumeros(texto), quantidade);
}

}  // namespace Lfpd
