#pragma once

// The wire form of flat records: the record's bytes with every pointer zeroed, then the content of each block in the
// order of its description, child records in the same form. No address ever leaves the process.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/records/Blocos.h"

// The bytes are not what they claim to be: cut short, or with a count that the message cannot back.
class CCFMensagemInvalida : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CCFEscritorMensagem {
public:
    void EscreveBytes(const void* bytes, size_t quantidade);
    void Escreve(const DescricaoRegistro& descricao, const void* registros, size_t quantidade);

    // A record, with its blocks, or a plain number.
    template <class R>
    void Escreve(const R& registro) {
        Escreve(Descreve<R>(), &registro, 1);
    }

    std::string& Bytes() { return m_bytes; }

private:
    std::string m_bytes;
};

// Reads a message that it does not own. Every read throws CCFMensagemInvalida rather than pass its end, and nothing is
// allocated for a count before the bytes behind it are known to be there.
class CCFLeitorMensagem {
public:
    explicit CCFLeitorMensagem(std::string_view bytes) : m_resto(bytes) {}

    std::string_view LeBytes(size_t quantidade);
    // Throws unless `quantidade` elements of that size can still be read.
    void Exige(size_t quantidade, size_t tamanho) const;
    // Throws when bytes are left over.
    void ExigeFim() const;
    // Overwrites the records. After a throw each of them is either untouched or fit to be released.
    void Le(const DescricaoRegistro& descricao, void* registros, size_t quantidade);

    // A record, with its blocks, or a plain number.
    template <class R>
    auto Le() {
        std::conditional_t<std::is_class_v<R>, CCFDono<R>, R> valor{};
        Le(Descreve<R>(), static_cast<R*>(&valor), 1);
        return valor;
    }

private:
    void LeRegistro(const DescricaoRegistro& descricao, std::byte* registro);

    std::string_view m_resto;
};
