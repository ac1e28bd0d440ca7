/*
 * Copies, compares and frees records through descriptions instead of types. A DescricaoRegistro
 * gives a record's size and its blocks; each DescricaoBloco tells where the count and the pointer
 * lie and which description its elements follow, so the operations recurse into lists of records
 * that have lists. A record owns its blocks: Aloca replaces one, Libera frees and clears it, and
 * Esquece clears it without freeing, for bytes whose blocks belong to another record.
 */
#include "data/records/Blocos.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <forward_list>
#include <mutex>
#include <new>
#include <stdexcept>

// Records are packed, so counts and pointers are read and written as bytes.
static_assert(std::endian::native == std::endian::little);

namespace {

std::byte* Campo(void* registro, size_t posicao) {
    return static_cast<std::byte*>(registro) + posicao;
}

const std::byte* Campo(const void* registro, size_t posicao) {
    return static_cast<const std::byte*>(registro) + posicao;
}

// The fixed bytes with counts, pointers and reserved positions zeroed, so that two records with
// equal contents at different addresses compare equal. The blocks themselves are left to
// BlocosIguais.
std::vector<std::byte> ParteFixa(const DescricaoRegistro& descricao, const void* registro) {
    std::vector<std::byte> bytes(Campo(registro, 0), Campo(registro, descricao.tamanho));
    descricao.Esquece(bytes.data());
    for (const size_t posicao : descricao.posicoesReservadas)
        std::memset(&bytes[posicao], 0, sizeof(void*));
    return bytes;
}

bool BlocosIguais(const DescricaoBloco& bloco, const void* primeiro, const void* segundo) {
    // Texts are compared up to their first zero, whatever their counts say.
    if (bloco.ehTexto)
        return bloco.LeTexto(primeiro) == bloco.LeTexto(segundo);
    const size_t quantidade = bloco.Quantidade(primeiro);
    if (quantidade != bloco.Quantidade(segundo))
        return false;
    const size_t tamanho = bloco.elemento->tamanho;
    for (size_t i = 0; i < quantidade; ++i) {
        if (!bloco.elemento->Iguais(bloco.Dados(primeiro) + i * tamanho, bloco.Dados(segundo) + i * tamanho))
            return false;
    }
    return true;
}

}  // namespace

const DescricaoRegistro& detalhe::Guarda(DescricaoRegistro descricao) {
    // A union member is not destroyed by itself, so the descriptions outlive other static objects
    // that may still release records at exit. A forward_list does not move its elements, which
    // keeps the returned references valid.
    static union Acervo {
        Acervo() : descricoes() {}
        ~Acervo() {}
        std::forward_list<DescricaoRegistro> descricoes;
    } acervo;
    static std::mutex trava;
    const std::lock_guard guarda(trava);
    return acervo.descricoes.emplace_front(std::move(descricao));
}

void* detalhe::AlocaMemoria(size_t quantidade, size_t tamanho) noexcept {
    size_t bytes = 0;
    // SIZE_MAX is refused as well, because the extra byte would wrap it to 0.
    if (__builtin_mul_overflow(quantidade, tamanho, &bytes) || bytes == SIZE_MAX)
        return nullptr;
    // The extra byte is a zero beyond the counted data, so a text without a terminator still ends
    // inside the allocation.
    return std::calloc(bytes + 1, 1);
}

size_t DescricaoBloco::Contagem(const void* registro) const {
    size_t contagem = 0;
    // Only bytesContagem bytes are copied; on a little-endian machine they are the low ones, and
    // the rest stays 0.
    std::memcpy(&contagem, Campo(registro, posicaoContagem), bytesContagem);
    return contagem;
}

size_t DescricaoBloco::Quantidade(const void* registro) const {
    const size_t contagem = Contagem(registro);
    // A null pointer or a count above the maximum reads as an empty list, so loops over the
    // elements need no test of their own.
    return Dados(registro) != nullptr && contagem <= contagemMaxima ? contagem : 0;
}

std::byte* DescricaoBloco::Dados(const void* registro) const {
    std::byte* dados = nullptr;
    std::memcpy(&dados, Campo(registro, posicaoPonteiro), sizeof dados);
    return dados;
}

void DescricaoBloco::Aponta(void* registro, size_t quantidade, void* dados) const {
    std::memcpy(Campo(registro, posicaoContagem), &quantidade, bytesContagem);
    std::memcpy(Campo(registro, posicaoPonteiro), &dados, sizeof dados);
}

std::byte* DescricaoBloco::Aloca(void* registro, size_t quantidade) const {
    if (quantidade > contagemMaxima)
        throw std::invalid_argument("lista ou texto maior do que o registro comporta");
    void* dados = nullptr;
    // Allocates before releasing: when memory runs out, the record still has its old block. A
    // quantity of 0 leaves a null pointer.
    if (quantidade != 0 && (dados = detalhe::AlocaMemoria(quantidade, elemento->tamanho)) == nullptr)
        throw std::bad_alloc();
    Libera(registro);
    Aponta(registro, quantidade, dados);
    return static_cast<std::byte*>(dados);
}

void DescricaoBloco::Libera(void* registro) const {
    std::byte* dados = Dados(registro);
    // Elements with blocks of their own must release them before the memory that holds their
    // pointers goes.
    if (!elemento->blocos.empty()) {
        for (size_t i = 0, quantidade = Quantidade(registro); i < quantidade; ++i)
            elemento->Libera(dados + i * elemento->tamanho);
    }
    std::free(dados);
    // Clearing makes a second release harmless.
    Aponta(registro, 0, nullptr);
}

std::string_view DescricaoBloco::LeTexto(const void* registro) const {
    const std::byte* dados = Dados(registro);
    return dados != nullptr ? reinterpret_cast<const char*>(dados) : "";
}

void DescricaoBloco::DefineTexto(void* registro, std::string_view texto) const {
    const std::string copia(texto);  // the text may be a view of the block that is about to go
    // The count includes the terminator, so "ABC" counts 4; the zero is already there from the
    // allocation. An empty text has no block.
    if (std::byte* dados = Aloca(registro, copia.empty() ? 0 : copia.size() + 1))
        std::memcpy(dados, copia.data(), copia.size());
}

// Stores the name behind the text's terminator, where ordinary readers do not see it. "AB" with
// the name "XYZ" takes 2 + 1 + 3 + 1 = 7 bytes. When space is short the text is cut and not the
// name. The caller must keep the returned length, which LeNomeAposTexto needs.
size_t DefineTextoENome(void* registro, const DescricaoBloco& bloco, std::string_view texto, std::string_view nome) {
    constexpr size_t kMaiorNome = 4096;
    nome = nome.substr(0, std::min(nome.find('\0'), kMaiorNome));
    const size_t maiorTexto = bloco.contagemMaxima - 1 - (nome.empty() ? 0 : nome.size() + 1);
    std::string conteudo(texto.substr(0, std::min(texto.find('\0'), maiorTexto)));
    if (!nome.empty())
        conteudo.append(1, '\0').append(nome);
    bloco.DefineTexto(registro, conteudo);
    return nome.size();
}

std::string_view LeNomeAposTexto(const void* registro, const DescricaoBloco& bloco, size_t bytesNome) {
    const char* dados = reinterpret_cast<const char*>(bloco.Dados(registro));
    if (dados == nullptr || bytesNome == 0)
        return {};
    // The text reads up to its terminator, as every reader of the record reads it; the name must then fill the rest of
    // the counted block exactly, or the count and the reserved bytes disagree and neither is taken.
    const size_t fimTexto = std::string_view(dados).size();
    if (bloco.Quantidade(registro) != fimTexto + 1 + bytesNome + 1)
        return {};
    const std::string_view nome(dados + fimTexto + 1, bytesNome);
    return nome.find('\0') == std::string_view::npos && dados[fimTexto + 1 + bytesNome] == '\0' ? nome
                                                                                                : std::string_view{};
}

// Finds the block whose pointer starts within the given bytes. A miss means that the description
// lacks the field, which is a programming error.
const DescricaoBloco& DescricaoRegistro::BlocoEm(size_t posicao, size_t bytes) const {
    const auto bloco = std::ranges::find_if(blocos, [&](const DescricaoBloco& candidato) {
        return candidato.posicaoPonteiro >= posicao && candidato.posicaoPonteiro < posicao + bytes;
    });
    if (bloco == blocos.end())
        throw std::logic_error("campo ausente da descrição dos blocos do registro");
    return *bloco;
}

void DescricaoRegistro::Embute(const DescricaoRegistro& filho, size_t posicao) {
    // Taken by value, so the child's description is not altered. A pointer at 8 in a child
    // embedded at 100 becomes 108.
    for (DescricaoBloco bloco : filho.blocos) {
        bloco.posicaoContagem += posicao;
        bloco.posicaoPonteiro += posicao;
        blocos.push_back(bloco);
    }
    for (const size_t reservada : filho.posicoesReservadas)
        posicoesReservadas.push_back(reservada + posicao);
}

void DescricaoRegistro::Esquece(void* registro) const {
    for (const DescricaoBloco& bloco : blocos)
        bloco.Aponta(registro, 0, nullptr);
}

void DescricaoRegistro::Libera(void* registro) const {
    for (const DescricaoBloco& bloco : blocos)
        bloco.Libera(registro);
}

// The destination's old blocks are overwritten and not freed, so it must own none, and it may not
// be the origin itself.
void DescricaoRegistro::Copia(void* destino, const void* origem) const {
    std::memcpy(destino, origem, tamanho);
    // The copied bytes still point at the origin's blocks; without this, Aloca would free them.
    Esquece(destino);
    for (const DescricaoBloco& bloco : blocos) {
        const size_t quantidade = bloco.Quantidade(origem);
        if (quantidade == 0)
            continue;
        std::byte* dados = bloco.Aloca(destino, quantidade);
        const size_t passo = bloco.elemento->tamanho;
        if (bloco.elemento->blocos.empty()) {
            std::memcpy(dados, bloco.Dados(origem), quantidade * passo);
            continue;
        }
        // The new elements are zeroed, so if a later allocation throws, the part already copied
        // can still be released.
        for (size_t i = 0; i < quantidade; ++i)
            bloco.elemento->Copia(dados + i * passo, bloco.Dados(origem) + i * passo);
    }
}

bool DescricaoRegistro::Iguais(const void* primeiro, const void* segundo) const {
    // With no pointers or reserved positions the raw bytes decide, without building two copies.
    if (blocos.empty() && posicoesReservadas.empty())
        return std::memcmp(primeiro, segundo, tamanho) == 0;
    return ParteFixa(*this, primeiro) == ParteFixa(*this, segundo) &&
           std::ranges::all_of(blocos, [&](const auto& bloco) { return BlocosIguais(bloco, primeiro, segundo); });
}
