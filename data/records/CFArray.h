#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// Throws std::invalid_argument. Out of line, so that a checked access stays a comparison and a branch.
[[noreturn]] void LancaArgumentoInvalido(const char* motivo);

// The list of the data library: owns its elements and copies them deeply. An index outside the list throws
// std::invalid_argument and changes nothing. Growing invalidates references to elements.
template <class T>
class CCFArray {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    CCFArray() = default;
    CCFArray(std::initializer_list<T> elementos) : m_elementos(elementos) {}
    explicit CCFArray(std::vector<T> elementos) : m_elementos(std::move(elementos)) {}

    int64_t GetSize() const { return static_cast<int64_t>(m_elementos.size()); }
    int64_t GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_elementos.empty(); }

    T& GetAt(int64_t indice) { return m_elementos[Verifica(indice)]; }
    const T& GetAt(int64_t indice) const { return m_elementos[Verifica(indice)]; }
    T& operator[](int64_t indice) { return GetAt(indice); }
    const T& operator[](int64_t indice) const { return GetAt(indice); }
    T* GetData() { return m_elementos.data(); }
    const T* GetData() const { return m_elementos.data(); }

    // Empties the list, then gives it `quantidade` zeroed elements.
    void SetSize(int64_t quantidade) {
        if (quantidade < 0)
            LancaArgumentoInvalido("tamanho de lista negativo");
        m_elementos = std::vector<T>(static_cast<size_t>(quantidade));
    }

    CCFArray& Set(int64_t indice, const T& elemento) {
        GetAt(indice) = elemento;
        return *this;
    }

    CCFArray& Troca(int64_t primeiro, int64_t segundo) {
        if (Verifica(primeiro) != Verifica(segundo))
            std::swap(GetAt(primeiro), GetAt(segundo));
        return *this;
    }

    // The element may be one of this list.
    CCFArray& Adiciona(const T& elemento) {
        m_elementos.push_back(elemento);
        return *this;
    }
    CCFArray& Adiciona(T&& elemento) {
        m_elementos.push_back(std::move(elemento));
        return *this;
    }
    // Appends and gives the new element's index.
    int64_t Add(const T& elemento) { return Adiciona(elemento).GetSize() - 1; }
    int64_t Add(T&& elemento) { return Adiciona(std::move(elemento)).GetSize() - 1; }

    CCFArray& AdicionaLista(const CCFArray& outra) {
        if (&outra == this)
            LancaArgumentoInvalido("lista adicionada a si mesma");
        m_elementos.insert(m_elementos.end(), outra.begin(), outra.end());
        return *this;
    }

    void RemoveAt(int64_t indice) { m_elementos.erase(m_elementos.begin() + Verifica(indice)); }
    void RemoveAll() { m_elementos = std::vector<T>(); }

    bool operator==(const CCFArray& outra) const { return m_elementos == outra.m_elementos; }

    // What range-for, std::span and the standard algorithms need.
    iterator begin() { return m_elementos.begin(); }
    iterator end() { return m_elementos.end(); }
    const_iterator begin() const { return m_elementos.begin(); }
    const_iterator end() const { return m_elementos.end(); }
    size_t size() const { return m_elementos.size(); }

private:
    size_t Verifica(int64_t indice) const {
        if (static_cast<size_t>(indice) >= m_elementos.size())
            LancaArgumentoInvalido("índice fora da lista");
        return static_cast<size_t>(indice);
    }

    std::vector<T> m_elementos;
};

// Same elements in the same order. Two null lists are equal.
template <class T>
bool ListasIguais(const CCFArray<T>* primeira, const CCFArray<T>* segunda) {
    if (primeira == nullptr || segunda == nullptr)
        return primeira == segunda;
    return *primeira == *segunda;
}
