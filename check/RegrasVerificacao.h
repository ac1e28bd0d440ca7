#pragma once

// The rules of a checked record, as a table read by one engine (CCFCheckValores::AplicaRegras).
//
// HOW A FAMILY IS ADDED
//
// 1. Derive the family from CCFCheckValores and give it Executa: its section messages, the order of its files and what
//    a missing file means, all told by its own rules. The engine gives the file checks: VerificaArquivo for a table
//    whose record 0 is a zero header or for a single-record file, VerificaRegistros for a period file the family has
//    opened itself.
// 2. Write one table per stored record, over the record's own struct, in the order in which its rules run (which is
//    not always the order of the offsets). Each row is a label, a field and a rule:
//
//        #define C(campo) CF_CAMPO_GRAVADO(REG_CF_VERSAO, campo)
//        constexpr Regra kRegrasVersao[] = {
//            DataObrigatoria("Data de criação", C(ulDataCriacao)),
//            Faixa("Versão ECF", C(usVersaoECF), 0, 11),  // the range text follows the field's width
//            Reservado(C(cFiller)),
//        };
//        constexpr TabelaRegras kVersao = RegrasDe<REG_CF_VERSAO>(kRegrasVersao);
//
//    RegrasDe asserts at compile time that every field lies inside the record.
// 3. Only what is not a field needs code: a Bloco row names a member of the family that gives the child file (or
//    null, having reported why), as Bloco<&Familia::ArquivoFilhos>(label, first, count); a CodigoDe<&Familia::X>()
//    row names a member that gets the record's bytes, for a rule that reads
//    several fields, depends on another field, or asks a list of the system. References to other tables are rows
//    too (Referencia, with the table and whether zero is accepted).
// 4. Add the family to the facade's list of families (CFCheckFacade.cpp), with the level of its text faults.
//
// Levels: a row reports at level 0 unless it says otherwise; text and reference rows report at the check's
// NivelTexto. Each row is independent: one fault never stops the others.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string_view>

class CCFCheckValores;
class CCFArqEx;
class CCFArqDyn;

namespace Verificacao {

// Where a field lies in its record.
struct Campo {
    uint16_t inicio = 0;
    uint16_t largura = 0;
    constexpr uint32_t Fim() const { return uint32_t{inicio} + largura; }
};

// Bytes a to b of a record, both included.
constexpr Campo Bytes(uint16_t a, uint16_t b) {
    return {a, static_cast<uint16_t>(b - a + 1)};
}

#define CF_CAMPO_GRAVADO(Registro, membro)                                          \
    ::Verificacao::Campo {                                                          \
        offsetof(Registro, membro), static_cast<uint16_t>(sizeof(Registro::membro)) \
    }

// The values 0 to 255 that a set accepts.
struct Valores {
    std::array<uint64_t, 4> bits{};
    constexpr bool Contem(uint64_t valor) const { return valor < 256 && (bits[valor / 64] >> (valor % 64) & 1) != 0; }
};
constexpr Valores Lista(std::initializer_list<uint8_t> lista) {
    Valores valores;
    for (const uint8_t valor : lista)
        valores.bits[valor / 64] |= uint64_t{1} << (valor % 64);
    return valores;
}
constexpr Valores Entre(uint8_t primeiro, uint8_t ultimo) {
    Valores valores;
    for (unsigned valor = primeiro; valor <= ultimo; ++valor)
        valores.bits[valor / 64] |= uint64_t{1} << (valor % 64);
    return valores;
}

constexpr Valores operator|(Valores a, const Valores& b) {
    for (size_t i = 0; i < a.bits.size(); ++i)
        a.bits[i] |= b.bits[i];
    return a;
}

enum class Forma : uint8_t {
    Faixa,             // outside [minimo, maximo]: the range text of the field's width; 64-bit values are signed
    FaixaSemSinal,     // the same, every width compared unsigned
    Conjunto,          // not among `valores`: "fora dos valores permitidos (%u)."
    Zerado,            // zero: "zerado", or the row's own text
    Data,              // not zero and not a valid date
    DataObrigatoria,   // zero: "zerada"; then as Data
    Hora,              // not zero and hours, minutes or seconds out of range
    HoraObrigatoria,   // zero: "zerada"; then as Hora
    DataHora,          // a date at `campo` and a time at `outro`, both zero or both as the required forms
    MesAno,            // yyyymm: not zero and yyyymm01 not a valid date
    Texto,             // bytes after the end of the text
    TextoObrigatorio,  // and an empty text
    Digitos,           // the text holds something other than digits
    Reservado,         // a byte not zero, in the field or in `outro`: one message for the row
    Selo,              // the MD5 seal of the whole record
    Chave,             // a composite key that is not valid
    ChaveOpcional,     // the same, but zero passes
    Referencia,        // a pointer to a record of another table (Tabela)
    Bloco,             // a first child at `campo`, a count at `outro`, children in the file that `filho` gives
    PonteiroFilho,     // a position at `campo` in the file that `filho` gives; zero passes; unreadable: "inválido"
    FilhoUnico,        // the same, but an unreadable child is a failed read, as a block of one
    ChaveTexto,        // a 64-bit text key at `campo` in the file that `textos` gives; zero passes
    Codigo,            // `codigo` gets the record's bytes
};

// The tables that a pointer may name, each with its reference check.
enum class Tabela : uint8_t {
    Filial,
    TabelaPreco,
    CondicaoPagto,
    FormaPagto,
    MarcaModelo,
    ProdutoServicoChave,
    ECF,
    Equipamento,
    UnidadeMedida,
    Usuario,
    Vendedor,
    Mensagem,
    Categoria,
    Cliente,
    CupomFiscal,    // position at `campo`, its day at `outro`
    LogCOO,         // position at `campo`, its day at `outro`
    PosicaoLogCOO,  // COO number at `campo`, its day at `outro`
};

// Of a row: Padrao is 0, or NivelTexto for text and reference rows.
enum class Nivel : uint8_t { Erro = 0, Aviso = 1, DoTexto = 0xFE, Padrao = 0xFF };

using Filho = CCFArqEx* (*)(CCFCheckValores& check);
using Textos = CCFArqDyn* (*)(CCFCheckValores& check);
using Codigo = void (*)(CCFCheckValores& check, const uint8_t* registro);

template <class M>
struct ClasseDe;
template <class Classe, class Tipo>
struct ClasseDe<Tipo Classe::*> {
    using Tipo_ = Classe;
};

// Calls a member of the family on the check, which is of that family.
template <auto kMembro, class... Argumentos>
auto ChamaMembro(CCFCheckValores& check, Argumentos... argumentos) {
    using Familia = typename ClasseDe<decltype(kMembro)>::Tipo_;
    return (static_cast<Familia&>(check).*kMembro)(argumentos...);
}

struct Regra {
    Forma forma;
    std::string_view rotulo;
    Campo campo;
    Campo outro{};
    int64_t minimo = 0;
    int64_t maximo = 0;
    Valores valores{};
    Nivel nivel = Nivel::Padrao;
    std::string_view texto{};  // in place of the form's text: it takes the position, then the value
    Tabela tabela{};
    bool obrigatorio = false;
    Filho filho = nullptr;
    Codigo codigo = nullptr;
    Textos textos = nullptr;
};

struct TabelaRegras {
    uint32_t tamanhoRegistro;
    std::span<const Regra> regras;
};

template <class Registro, size_t N>
consteval TabelaRegras RegrasDe(const Regra (&regras)[N]) {
    for (const Regra& regra : regras) {
        if (regra.campo.Fim() > sizeof(Registro) || regra.outro.Fim() > sizeof(Registro))
            throw "a field lies outside its record";
        if (regra.forma == Forma::Selo && regra.campo.Fim() != sizeof(Registro))
            throw "the seal ends its record";
    }
    return {sizeof(Registro), regras};
}

inline constexpr int64_t kMaximo64 = std::numeric_limits<int64_t>::max();

// ---- The rows

constexpr Regra Faixa(std::string_view rotulo, Campo campo, int64_t minimo, int64_t maximo,
                      Nivel nivel = Nivel::Padrao) {
    return {
        .forma = Forma::Faixa, .rotulo = rotulo, .campo = campo, .minimo = minimo, .maximo = maximo, .nivel = nivel};
}
// A byte 0 or 1.
constexpr Regra Sinalizador(std::string_view rotulo, Campo campo, Nivel nivel = Nivel::Padrao) {
    return Faixa(rotulo, campo, 0, 1, nivel);
}
// Money (10,000 = 1) that may not be negative, or must be at least 1.
constexpr Regra ValorPositivo(std::string_view rotulo, Campo campo) {
    return Faixa(rotulo, campo, 0, kMaximo64);
}
constexpr Regra ValorMaiorQueZero(std::string_view rotulo, Campo campo) {
    return Faixa(rotulo, campo, 1, kMaximo64);
}
// Compared unsigned, so that a negative value fails too.
constexpr Regra FaixaSemSinal(std::string_view rotulo, Campo campo, int64_t minimo, int64_t maximo) {
    return {.forma = Forma::FaixaSemSinal, .rotulo = rotulo, .campo = campo, .minimo = minimo, .maximo = maximo};
}
// With `texto`, a message of its own that takes the position and the value.
constexpr Regra Conjunto(std::string_view rotulo, Campo campo, Valores valores, Nivel nivel = Nivel::Padrao,
                         std::string_view texto = {}) {
    return {
        .forma = Forma::Conjunto, .rotulo = rotulo, .campo = campo, .valores = valores, .nivel = nivel, .texto = texto};
}
// A range whose fault has a message of its own, which takes the position and the value.
constexpr Regra FaixaComTexto(std::string_view texto, Campo campo, int64_t minimo, int64_t maximo,
                              Nivel nivel = Nivel::Padrao) {
    return {.forma = Forma::Faixa, .campo = campo, .minimo = minimo, .maximo = maximo, .nivel = nivel, .texto = texto};
}
constexpr Regra Zerado(std::string_view rotulo, Campo campo, std::string_view texto = {}) {
    return {.forma = Forma::Zerado, .rotulo = rotulo, .campo = campo, .texto = texto};
}
constexpr Regra Data(std::string_view rotulo, Campo campo) {
    return {.forma = Forma::Data, .rotulo = rotulo, .campo = campo};
}
constexpr Regra DataObrigatoria(std::string_view rotulo, Campo campo) {
    return {.forma = Forma::DataObrigatoria, .rotulo = rotulo, .campo = campo};
}
constexpr Regra Hora(std::string_view rotulo, Campo campo) {
    return {.forma = Forma::Hora, .rotulo = rotulo, .campo = campo};
}
constexpr Regra HoraObrigatoria(std::string_view rotulo, Campo campo) {
    return {.forma = Forma::HoraObrigatoria, .rotulo = rotulo, .campo = campo};
}
// A moment that may be wholly absent: a date and a time both zero pass, and otherwise each is required.
constexpr Regra DataHora(std::string_view rotuloData, Campo data, std::string_view rotuloHora, Campo hora) {
    return {.forma = Forma::DataHora, .rotulo = rotuloData, .campo = data, .outro = hora, .texto = rotuloHora};
}
constexpr Regra MesAno(std::string_view rotulo, Campo campo) {
    return {.forma = Forma::MesAno, .rotulo = rotulo, .campo = campo};
}
constexpr Regra Texto(std::string_view rotulo, Campo campo, Nivel nivel = Nivel::DoTexto) {
    return {.forma = Forma::Texto, .rotulo = rotulo, .campo = campo, .nivel = nivel};
}
constexpr Regra TextoObrigatorio(std::string_view rotulo, Campo campo, Nivel nivel = Nivel::DoTexto) {
    return {.forma = Forma::TextoObrigatorio, .rotulo = rotulo, .campo = campo, .nivel = nivel};
}
// Reported as a warning.
constexpr Regra Digitos(std::string_view rotulo, Campo campo) {
    return {.forma = Forma::Digitos, .rotulo = rotulo, .campo = campo, .nivel = Nivel::Aviso};
}
// One message for both ranges.
constexpr Regra Reservado(Campo campo, Campo outro = {}) {
    return {.forma = Forma::Reservado, .campo = campo, .outro = outro};
}
constexpr Regra Selo(Campo campo) {
    return {.forma = Forma::Selo, .campo = campo};
}
constexpr Regra Chave(Campo campo) {
    return {.forma = Forma::Chave, .campo = campo};
}
constexpr Regra ChaveOpcional(Campo campo) {
    return {.forma = Forma::ChaveOpcional, .campo = campo};
}
// `obrigatorio` matters only for the checks that take the flag; `outro` is the day of a coupon or COO log entry.
constexpr Regra Referencia(Tabela tabela, Campo campo, bool obrigatorio = false, Campo outro = {}) {
    return {.forma = Forma::Referencia, .campo = campo, .outro = outro, .tabela = tabela, .obrigatorio = obrigatorio};
}
// `kFilho` is a member of the family: CCFArqEx* Familia::Filho().
template <auto kFilho>
constexpr Regra Bloco(std::string_view rotulo, Campo primeiro, Campo quantidade) {
    return {
        .forma = Forma::Bloco, .rotulo = rotulo, .campo = primeiro, .outro = quantidade, .filho = &ChamaMembro<kFilho>};
}
// A single child record: `kFilho` as for a block. Zero passes. An unreadable child is reported as the pointer's
// "inválido" fault at the level of the references, or with FilhoUnico as a failed read of that position.
template <auto kFilho>
constexpr Regra PonteiroFilho(std::string_view rotulo, Campo posicao) {
    return {.forma = Forma::PonteiroFilho, .rotulo = rotulo, .campo = posicao, .filho = &ChamaMembro<kFilho>};
}
template <auto kFilho>
constexpr Regra FilhoUnico(std::string_view rotulo, Campo posicao) {
    return {.forma = Forma::FilhoUnico, .rotulo = rotulo, .campo = posicao, .filho = &ChamaMembro<kFilho>};
}
// `kTextos` is a member of the family: CCFArqDyn* Familia::Textos(), null having said why.
template <auto kTextos>
constexpr Regra ChaveTexto(Campo chave) {
    return {.forma = Forma::ChaveTexto, .campo = chave, .textos = &ChamaMembro<kTextos>};
}
// `kCodigo` is a member of the family: void Familia::Codigo(const uint8_t* registro).
template <auto kCodigo>
constexpr Regra CodigoDe() {
    return {.forma = Forma::Codigo, .codigo = &ChamaMembro<kCodigo, const uint8_t*>};
}

}  // namespace Verificacao
