#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Library.h"

// A zero-filled buffer for a maker's function to write a text into. Its text always ends, even when the function fills
// every byte. It has exactly that many bytes, no spare capacity, so that a function that writes past them is caught by
// the sanitizers.
class BufferResposta {
public:
    explicit BufferResposta(size_t tamanho, std::string_view conteudo = {}) : m_bytes(tamanho, '\0') {
        conteudo.copy(m_bytes.data(), tamanho);
    }

    char* Bytes() { return m_bytes.data(); }
    std::string Texto() const { return std::string(m_bytes.begin(), std::ranges::find(m_bytes, '\0')); }

private:
    std::vector<char> m_bytes;
};

// A printer maker's library in the installation folder. Functions are looked up by name at every call.
class BibliotecaFabricante {
public:
    // A library that cannot be loaded has no functions.
    explicit BibliotecaFabricante(std::string_view arquivo);

    bool EstaCarregada() const { return m_biblioteca.IsLoaded(); }
    bool TemFuncao(std::string_view nome) const { return m_biblioteca.Find<void()>(std::string(nome)) != nullptr; }

    // The function's return code; empty when there is no such function. Its C signature follows from the arguments:
    // a text is const char*, a BufferResposta char*, and int32_t and int32_t* are themselves. Nothing else compiles.
    template <class... Argumentos>
    std::optional<int32_t> Chama(std::string_view nome, Argumentos&&... argumentos) const {
        auto* funcao = m_biblioteca.Find<int32_t(decltype(EmC(argumentos))...)>(std::string(nome));
        return funcao ? std::optional(funcao(EmC(argumentos)...)) : std::nullopt;
    }

private:
    static const char* EmC(const char* texto) { return texto; }
    static const char* EmC(const std::string& texto) { return texto.c_str(); }
    static char* EmC(BufferResposta& buffer) { return buffer.Bytes(); }
    static int32_t* EmC(int32_t* numero) { return numero; }
    static int32_t EmC(std::same_as<int32_t> auto numero) { return numero; }

    platform::Library m_biblioteca;
};
