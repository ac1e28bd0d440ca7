#pragma once

// The variable parts ("blocks") of the flat interface records.
//
// A record names its blocks once, in a specialisation of Blocos. Release, deep copy, comparison, the data objects and
// the wire form all work from that description. Every block comes from one allocator, whoever made it, and is freed by
// LiberaBlocos or by the CCFDono that holds the record. A null pointer is an empty block, whatever the count says.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// A zero-terminated text. The count includes the terminator; an empty text is count 0 and a null pointer.
template <class R, class C, class P>
struct Texto {
    C R::*contagem;
    P* R::*ponteiro;
};

// An array of child records, of plain numbers or of bytes.
template <class R, class C, class P>
struct Filhos {
    C R::*contagem;
    P* R::*ponteiro;
};

// A record held by value that has pointers of its own.
template <class R, class F>
struct Embutido {
    F R::*campo;
};

// A pointer that is never followed or sent. Those named pFiller or pFillerPtr need not be listed.
template <class R, class P>
struct Reservado {
    P* R::*ponteiro;
};

template <class R>
struct Blocos {
    static constexpr std::tuple<> lista{};
};

// The shape of every envelope that is `ulQuantidade` elements at `pLista`.
template <class R>
struct BlocosDeLista {
    static constexpr std::tuple lista{Filhos{&R::ulQuantidade, &R::pLista}};
};

// ---- The description as data, so that one body serves every record

struct DescricaoRegistro;

struct DescricaoBloco {
    size_t posicaoContagem;
    size_t bytesContagem;
    size_t contagemMaxima;  // a negative value in a signed count reads as more than this
    size_t posicaoPonteiro;
    bool ehTexto;
    const DescricaoRegistro* elemento;

    // The number of elements that are really there: 0 for a null pointer or a negative count.
    size_t Quantidade(const void* registro) const;
    // The count field as it stands.
    size_t Contagem(const void* registro) const;
    std::byte* Dados(const void* registro) const;
    // Sets both fields and frees nothing.
    void Aponta(void* registro, size_t quantidade, void* dados) const;
    // Frees the block and gives the record a zero-filled one; null for no elements. Throws std::invalid_argument, with
    // nothing changed, when the count field is too narrow.
    std::byte* Aloca(void* registro, size_t quantidade) const;
    void Libera(void* registro) const;
    std::string_view LeTexto(const void* registro) const;
    void DefineTexto(void* registro, std::string_view texto) const;
};

struct DescricaoRegistro {
    size_t tamanho;
    std::vector<DescricaoBloco> blocos;
    std::vector<size_t> posicoesReservadas;

    // The block whose pointer is, or lies within, the field at that offset.
    const DescricaoBloco& BlocoEm(size_t posicao, size_t bytes) const;
    void Embute(const DescricaoRegistro& filho, size_t posicao);
    // Zeroes the counts and pointers without freeing anything.
    void Esquece(void* registro) const;
    void Libera(void* registro) const;
    // Overwrites *destino. Should memory run out, what it has been given so far can still be released.
    void Copia(void* destino, const void* origem) const;
    bool Iguais(const void* primeiro, const void* segundo) const;
};

template <class R, class M>
size_t PosicaoDoCampo(M R::*campo) {
    alignas(8) R registro;
    return reinterpret_cast<const std::byte*>(&(registro.*campo)) - reinterpret_cast<const std::byte*>(&registro);
}

template <class R>
const DescricaoRegistro& Descreve();

namespace detalhe {

template <class R, class C, class P>
DescricaoBloco DescreveBloco(C R::*contagem, P* R::*ponteiro, bool ehTexto) {
    static_assert(std::is_integral_v<C> && sizeof(C) <= 4);
    constexpr size_t maxima = (size_t{1} << (8 * sizeof(C) - std::is_signed_v<C>)) - 1;
    return {PosicaoDoCampo(contagem), sizeof(C), maxima, PosicaoDoCampo(ponteiro), ehTexto, &Descreve<P>()};
}

template <class R, class C, class P>
void Inclui(DescricaoRegistro& descricao, Texto<R, C, P> bloco) {
    static_assert(sizeof(P) == 1);
    descricao.blocos.push_back(DescreveBloco(bloco.contagem, bloco.ponteiro, true));
}

template <class R, class C, class P>
void Inclui(DescricaoRegistro& descricao, Filhos<R, C, P> bloco) {
    descricao.blocos.push_back(DescreveBloco(bloco.contagem, bloco.ponteiro, false));
}

template <class R, class F>
void Inclui(DescricaoRegistro& descricao, Embutido<R, F> bloco) {
    descricao.Embute(Descreve<F>(), PosicaoDoCampo(bloco.campo));
}

template <class R, class P>
void Inclui(DescricaoRegistro& descricao, Reservado<R, P> bloco) {
    descricao.posicoesReservadas.push_back(PosicaoDoCampo(bloco.ponteiro));
}

template <class R>
DescricaoRegistro MontaDescricao() {
    static_assert(std::is_trivially_copyable_v<R> && !std::is_pointer_v<R>);
    DescricaoRegistro descricao{sizeof(R)};
    std::apply([&](auto... blocos) { (Inclui(descricao, blocos), ...); }, Blocos<R>::lista);
    if constexpr (requires { &R::pFiller; })
        Inclui(descricao, Reservado{&R::pFiller});
    if constexpr (requires { &R::pFillerPtr; })
        Inclui(descricao, Reservado{&R::pFillerPtr});
    return descricao;
}

// Keeps a description until the process is gone: owners with static storage and late threads still need it.
const DescricaoRegistro& Guarda(DescricaoRegistro descricao);

// Zero-filled, with one spare zero byte so that a text is always terminated. Null when memory has run out.
void* AlocaMemoria(size_t quantidade, size_t tamanho) noexcept;

}  // namespace detalhe

template <class R>
const DescricaoRegistro& Descreve() {
    static const DescricaoRegistro& descricao = detalhe::Guarda(detalhe::MontaDescricao<R>());
    return descricao;
}

template <class R, class M>
const DescricaoBloco& BlocoDe(M R::*campo) {
    return Descreve<R>().BlocoEm(PosicaoDoCampo(campo), sizeof(M));
}

// ---- Whole records

// Frees every block, at every depth, and zeroes the counts and pointers. The fixed fields stay.
template <class R>
void LiberaBlocos(R* registro) {
    Descreve<R>().Libera(registro);
}

// Equal in every fixed byte and in the content of every block; reserved pointers aside.
template <class R>
bool RegistrosIguais(const R& primeiro, const std::type_identity_t<R>& segundo) {
    return Descreve<R>().Iguais(&primeiro, &segundo);
}

// A flat record that frees its blocks when it goes out of scope. It starts zeroed and is used as the record itself.
template <class R>
struct CCFDono : R {
    CCFDono() noexcept { std::memset(Base(), 0, sizeof(R)); }
    // A deep copy.
    explicit CCFDono(const R& origem) : CCFDono() { Descreve<R>().Copia(Base(), &origem); }
    // A data object, written out.
    template <class D>
    requires std::is_same_v<typename D::Registro, R>
    explicit CCFDono(const D& dados) : CCFDono() { dados.CopiarPara(Base()); }

    CCFDono(const CCFDono& origem) : CCFDono(static_cast<const R&>(origem)) {}
    CCFDono(CCFDono&& origem) noexcept { origem.Entrega(Base()); }
    CCFDono& operator=(CCFDono origem) noexcept {
        LiberaBlocos(Base());
        origem.Entrega(Base());
        return *this;
    }
    ~CCFDono() { LiberaBlocos(Base()); }

    // Overwrites *destino, which takes over the blocks, and leaves this record zeroed.
    void Entrega(R* destino) noexcept {
        std::memcpy(destino, Base(), sizeof(R));
        std::memset(Base(), 0, sizeof(R));
    }

    void Limpa() { *this = CCFDono(); }

private:
    R* Base() { return this; }
};

template <class R>
void LiberaBlocos(CCFDono<R>* registro) {
    LiberaBlocos(static_cast<R*>(registro));
}

// ---- One block, named by its pointer field: LeLista(cupom, &_REG_CF_CUPOMPS::pListaItens)
//
// The writers free what the block held, keep its count, and throw std::invalid_argument when the count field is too
// narrow. For a text in an embedded record, name the embedded field.

template <class R, class M>
std::string_view LeTexto(const std::type_identity_t<R>& registro, M R::*campo) {
    return BlocoDe(campo).LeTexto(&registro);
}

template <class R, class M>
void DefineTexto(std::type_identity_t<R>& registro, M R::*campo, std::string_view texto) {
    BlocoDe(campo).DefineTexto(&registro, texto);
}

// A name that rides in a text's block behind the text's terminator, where a reader of the text alone stops, so that a
// record carries it between builds of every age alike. The text is cut so that both fit in `maiorBloco` bytes, its
// terminator counted; a name of more than 4096 bytes is cut too. Returns the name's length as written, which the
// record keeps in its reserved bytes: a reader takes a name only from a record that says it holds one.
size_t DefineTextoENome(void* registro, const DescricaoBloco& bloco, std::string_view texto, std::string_view nome);
// Empty unless the block holds, behind its text, a name of `bytesNome` bytes and its terminator, and ends there. The
// block's count alone is not trusted: a caller may give a count that its block does not have.
std::string_view LeNomeAposTexto(const void* registro, const DescricaoBloco& bloco, size_t bytesNome);

// The length of the name behind a text, as the record's reserved bytes keep it.
template <size_t N>
void GuardaTamanhoNome(char (&reservado)[N], size_t bytes) {
    static_assert(N >= sizeof(uint16_t));
    const auto tamanho = static_cast<uint16_t>(bytes);
    std::memcpy(reservado, &tamanho, sizeof tamanho);
}
template <size_t N>
size_t LeTamanhoNome(const char (&reservado)[N]) {
    uint16_t tamanho = 0;
    std::memcpy(&tamanho, reservado, sizeof tamanho);
    return tamanho;
}

template <class R, class P>
std::span<P> LeLista(const std::type_identity_t<R>& registro, P* R::*ponteiro) {
    const DescricaoBloco& bloco = BlocoDe(ponteiro);
    return {reinterpret_cast<P*>(bloco.Dados(&registro)), bloco.Quantidade(&registro)};
}

// Gives the record a list of zeroed elements to fill.
template <class R, class P>
std::span<P> AlocaLista(std::type_identity_t<R>& registro, P* R::*ponteiro, size_t quantidade) {
    return {reinterpret_cast<P*>(BlocoDe(ponteiro).Aloca(&registro, quantidade)), quantidade};
}

// Gives the record deep copies of the elements, which must not be its own.
template <class R, class P>
void DefineLista(std::type_identity_t<R>& registro, P* R::*ponteiro,
                 std::type_identity_t<std::span<const P>> elementos) {
    P* destino = AlocaLista(registro, ponteiro, elementos.size()).data();
    for (const P& elemento : elementos)
        Descreve<P>().Copia(destino++, &elemento);
}

// Moves the elements, with their blocks, into the record.
template <class R, class P>
void DefineLista(std::type_identity_t<R>& registro, P* R::*ponteiro, std::vector<CCFDono<P>>&& elementos) {
    P* destino = AlocaLista(registro, ponteiro, elementos.size()).data();
    for (CCFDono<P>& elemento : elementos)
        elemento.Entrega(destino++);
}

// A zero-filled block for a caller that sets the count itself. False, and a null pointer, when memory has run out.
template <class P>
bool AlocaListaCoTaskMem(P** ponteiro, size_t quantidade) {
    void* dados = detalhe::AlocaMemoria(quantidade, sizeof(P));
    std::memcpy(ponteiro, &dados, sizeof dados);
    return dados != nullptr;
}
