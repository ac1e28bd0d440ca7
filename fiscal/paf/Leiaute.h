#pragma once

// The records of the tax files. A record is a table of fields, and a line is filled by the fields' names:
//
//     namespace Leiaute {
//     constexpr auto kX1 = Fixo("X1", {{"Data", Data, 8, Chave}, {"Peso", Valor, 9, Decimais{3}}, {"Obs", Texto, 5,
//     Opcional}}); static_assert(kX1.Largura() == 24);
//     }
//
//     linhas.Adiciona<Leiaute::kX1>("Data"_c = dia, "Peso"_c = peso);  // see CFLinhas.h
//
// The values come in any order, and a std::tuple of them counts as its elements. These do not compile: a name that the
// table lacks, a name given twice, a missing field that is not Opcional, and a value of the wrong kind for its field.

#include <algorithm>
#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "base/Tipos.h"

namespace Leiaute {

// A text wider than its field keeps its left part; a number wider than its field is an Excesso. Amounts are cut to
// their decimals, never rounded. A line end, a
// zero byte and the separator become blanks, so that no value can break its record.
enum Formato : uint8_t {
    // These fill their width.
    Texto,       // blanks on the right
    TextoZeros,  // a code without its '.', '/' and '-', with zeros on the left
    Letra,       // one character
    Numero,      // zeros on the left
    Valor,       // implied decimals, zeros on the left, no sign
    Data,        // yyyymmdd
    DataDMA,     // ddmmyyyy
    Hora,        // hhmmss

    // These are for delimited records, and take only what they need. Width 0 sets no limit.
    TextoLivre,
    TextoAparado,     // without outer blanks
    TextoSemMascara,  // without '.', '/' and '-'
    NumeroLivre,
    ValorVirgula,   // "1234,50", no sign
    ValorComSinal,  // "-1234,50"
};

enum Marca : uint8_t {
    Chave,     // lines are sorted by their keys, in the order of the table
    Opcional,  // when left out, it is empty in a delimited record, and blanks or zeros in a fixed one
};

// Of an amount; 2 unless stated.
struct Decimais {
    uint8_t quantidade;
};

struct Campo {
    constexpr Campo(std::string_view nome, Formato formato, uint16_t largura = 0, auto... opcoes)
        : nome(nome), formato(formato), largura(largura) {
        (Aplica(opcoes), ...);
    }

    std::string_view nome;
    Formato formato;
    uint16_t largura;
    uint8_t decimais = 2;
    bool chave = false;
    bool opcional = false;

private:
    constexpr void Aplica(Decimais casas) { decimais = casas.quantidade; }
    constexpr void Aplica(Marca marca) { (marca == Chave ? chave : opcional) = true; }
};

// The record's type opens every line and is not among the fields.
template <size_t N>
struct Tabela {
    std::string_view tipo;
    char separador;  // 0 in a fixed-width record
    std::array<Campo, N> campos;

    constexpr size_t Largura() const {
        size_t largura = tipo.size();
        for (const Campo& campo : campos)
            largura += campo.largura;
        return largura;
    }

    // N when there is no such field.
    constexpr size_t Indice(std::string_view nome) const {
        return std::ranges::find(campos, nome, &Campo::nome) - campos.begin();
    }
};

// Nothing between the fields.
template <size_t N>
consteval Tabela<N> Fixo(std::string_view tipo, const Campo (&campos)[N]) {
    for (const Campo& campo : campos) {
        if (campo.formato >= TextoLivre || campo.largura == 0)
            throw "every field of a fixed-width record fills a stated width";
    }
    return {tipo, '\0', std::to_array(campos)};
}

// "|type|field|field|"
template <size_t N>
consteval Tabela<N> Delimitado(std::string_view tipo, const Campo (&campos)[N]) {
    return {tipo, '|', std::to_array(campos)};
}

// An amount whose decimals depend on the line: "Quantidade"_c = ComDecimais{quantidade, casas}.
struct ComDecimais {
    CURRENCY valor;
    uint8_t decimais;
};

// A field that is left out unless the condition holds: "CNPJ"_c = Se(juridica, cnpj).
template <class T>
std::optional<T> Se(bool condicao, T valor) {
    return condicao ? std::optional<T>(std::move(valor)) : std::nullopt;
}

// A registration number without its '.', '/' and '-'.
std::string RemoveMascara(std::string_view texto);

// ---- What "Nome"_c = value is made of

// CURRENCY is a 64-bit integer, so that is what an amount must be.
enum class Especie : uint8_t { Texto, Inteiro, Inteiro64, Valor };

constexpr bool Aceita(Formato formato, Especie especie) {
    switch (formato) {
        case Texto:
        case TextoZeros:
        case TextoLivre:
        case TextoAparado:
        case TextoSemMascara: return especie == Especie::Texto;
        case Letra:
        case Data:
        case DataDMA:
        case Hora: return especie == Especie::Inteiro;
        case Numero:
        case NumeroLivre: return especie == Especie::Inteiro || especie == Especie::Inteiro64;
        case Valor:
        case ValorVirgula:
        case ValorComSinal: return especie == Especie::Inteiro64 || especie == Especie::Valor;
    }
    return false;
}

struct Conteudo {
    std::string texto;
    int64_t numero = 0;
    std::optional<uint8_t> decimais;
    bool presente = false;
};

template <size_t N>
struct Nome {
    consteval Nome(const char (&literal)[N]) { std::ranges::copy(literal, letras); }
    char letras[N];
};

template <Nome nome, Especie especie>
struct Dado : Conteudo {
    static constexpr std::string_view kNome = nome.letras;
    static constexpr Especie kEspecie = especie;
};

template <Nome nome>
struct Rotulo {
    Dado<nome, Especie::Texto> operator=(std::string_view texto) const {
        return {{.texto = std::string(texto), .presente = true}};
    }

    template <class T>
    requires std::integral<T> || std::is_enum_v<T> Dado < nome, std::same_as<T, int64_t>
    ? Especie::Inteiro64 : Especie::Inteiro > operator=(T numero) const {
        return {{.numero = static_cast<int64_t>(numero), .presente = true}};
    }

    Dado<nome, Especie::Valor> operator=(ComDecimais valor) const {
        return {{.numero = valor.valor, .decimais = valor.decimais, .presente = true}};
    }

    // Without a value, the field is written as one that was left out.
    template <class T>
    auto operator=(const std::optional<T>& valor) const {
        return valor ? (*this = *valor) : decltype(*this = *valor){};
    }
};

// A number wider than its field. No digit of a number is cut, since what was left would say another number: the
// line that holds it must not be written.
struct Excesso {
    std::string_view tipo;  // of the record
    std::string_view campo;
    std::string valor;  // as the field would have it
    uint16_t largura;
};

// A null content is a field that was left out. The first number that does not fit goes to `excesso`, when given and
// still empty.
std::string ComporLinha(std::string_view tipo, char separador, std::span<const Campo> campos,
                        std::span<const Conteudo* const> conteudos, std::optional<Excesso>* excesso);

template <const auto& tabela, class... Dados>
std::string ComporLinha(const std::tuple<Dados...>& dados, std::optional<Excesso>* excesso) {
    constexpr size_t kCampos = tabela.campos.size();
    constexpr std::array<size_t, sizeof...(Dados)> kIndices{tabela.Indice(std::remove_cvref_t<Dados>::kNome)...};
    static_assert(std::ranges::count(kIndices, kCampos) == 0, "the record has no field of that name");
    static_assert((Aceita(tabela.campos[tabela.Indice(std::remove_cvref_t<Dados>::kNome)].formato,
                          std::remove_cvref_t<Dados>::kEspecie) &&
                   ...),
                  "a value is of the wrong kind for its field");
    static_assert(
        [&] {
            for (size_t i = 0; i < kCampos; ++i) {
                const auto vezes = std::ranges::count(kIndices, i);
                if (vezes > 1 || (vezes == 0 && !tabela.campos[i].opcional))
                    return false;
            }
            return true;
        }(),
        "a field is missing, or given twice");

    std::array<const Conteudo*, kCampos> conteudos{};
    std::apply(
        [&](const auto&... dado) {
            [[maybe_unused]] size_t i = 0;
            ((conteudos[kIndices[i++]] = &dado), ...);
        },
        dados);
    return ComporLinha(tabela.tipo, tabela.separador, tabela.campos, conteudos, excesso);
}

template <class D>
std::tuple<const D&> Referencias(const D& dado) {
    return dado;
}

template <class... D>
std::tuple<const D&...> Referencias(const std::tuple<D...>& grupo) {
    return grupo;
}

// One line, without its end, and the first number that does not fit, if one does not.
template <const auto& tabela>
std::string Linha(std::optional<Excesso>& excesso, const auto&... dados) {
    return ComporLinha<tabela>(std::tuple_cat(Referencias(dados)...), &excesso);
}

}  // namespace Leiaute

template <Leiaute::Nome nome>
constexpr Leiaute::Rotulo<nome> operator""_c() {
    return {};
}
