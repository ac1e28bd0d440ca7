#pragma once

// Owning maps. Look-ups cost the same at any size; only a walk over the entries pays for their order.
//
// That order shows in reports and tax files, so it is fixed: by the key's HashChave modulo the bucket count (17 unless
// the constructor is given another), and within a bucket the newest entry first.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/records/CFArray.h"

// The Park-Miller step. A key record has an overload of its own, and an operator==.
constexpr uint32_t HashChave(uint32_t chave) {
    const auto valor = static_cast<int32_t>(chave);
    const int32_t hash = 16807 * (valor % 127773) - 2836 * (valor / 127773);
    return hash < 0 ? hash + INT32_MAX : hash;
}

// Where a walk with GetNextAssoc stands; 0 after the last entry. Adding or removing a key ends the walk.
using PosicaoMapa = int64_t;

template <class K, class V>
class CCFMapa {
public:
    struct Par {
        const K& chave;
        V& valor;
    };

    CCFMapa() = default;
    explicit CCFMapa(uint32_t baldes) : m_baldes(std::max(baldes, 1u)) {}
    CCFMapa(const CCFMapa& origem) : m_baldes(origem.m_baldes) { Copia(origem); }
    CCFMapa(CCFMapa&&) noexcept = default;
    CCFMapa& operator=(CCFMapa&&) noexcept = default;
    CCFMapa& operator=(const CCFMapa& origem) {
        Copia(origem);
        return *this;
    }

    // The stored value, made empty first when the key is new. References stay valid until their entry is removed.
    V& operator[](const K& chave) {
        const auto [entrada, nova] = m_entradas.try_emplace(chave);
        if (nova) {
            entrada->second.sequencia = ++m_ultimaSequencia;
            m_ordem.clear();
        }
        return entrada->second.valor;
    }
    void SetAt(const K& chave, V valor) { (*this)[chave] = std::move(valor); }

    // Null when the key is absent.
    V* Busca(const K& chave) { return const_cast<V*>(std::as_const(*this).Busca(chave)); }
    const V* Busca(const K& chave) const {
        const auto entrada = m_entradas.find(chave);
        return entrada == m_entradas.end() ? nullptr : &entrada->second.valor;
    }
    bool Existe(const K& chave) const { return m_entradas.contains(chave); }
    bool Lookup(const K& chave, V& valor) const {
        const V* encontrado = Busca(chave);
        if (encontrado != nullptr)
            valor = *encontrado;
        return encontrado != nullptr;
    }

    int64_t GetCount() const { return static_cast<int64_t>(m_entradas.size()); }
    bool IsEmpty() const { return m_entradas.empty(); }

    bool RemoveKey(const K& chave) {
        const bool removida = m_entradas.erase(chave) != 0;
        if (removida)
            m_ordem.clear();
        return removida;
    }
    void RemoveAll() {
        m_ordem.clear();
        m_entradas.clear();
    }

    // Replaces the content by that of `origem`, inserted in its order.
    void Copia(const CCFMapa& origem) {
        if (&origem == this)
            return;
        RemoveAll();
        for (const Item* item : origem.Ordem())
            SetAt(item->first, item->second.valor);
    }

    // The entries in order: for (const auto& [chave, valor] : mapa.EmOrdem()).
    std::vector<Par> EmOrdem() {
        std::vector<Par> pares;
        pares.reserve(m_entradas.size());
        for (const Item* item : Ordem())
            pares.push_back({item->first, const_cast<V&>(item->second.valor)});
        return pares;
    }

    PosicaoMapa GetStartPosition() const { return GetCount(); }
    void GetNextAssoc(PosicaoMapa& posicao, K& chave, V& valor) const {
        if (posicao <= 0 || posicao > GetCount())
            LancaArgumentoInvalido("posição fora do mapa");
        const Item* item = Ordem()[GetCount() - posicao--];
        chave = item->first;
        valor = item->second.valor;
    }

private:
    struct Entrada {
        V valor{};
        int64_t sequencia = 0;
    };
    struct Hash {
        size_t operator()(const K& chave) const { return HashChave(chave); }
    };
    using Item = std::pair<const K, Entrada>;

    const std::vector<const Item*>& Ordem() const {
        if (m_ordem.empty()) {
            for (const Item& item : m_entradas)
                m_ordem.push_back(&item);
            std::ranges::sort(m_ordem, {}, [this](const Item* item) {
                return std::pair(HashChave(item->first) % m_baldes, -item->second.sequencia);
            });
        }
        return m_ordem;
    }

    std::unordered_map<K, Entrada, Hash> m_entradas;
    mutable std::vector<const Item*> m_ordem;  // empty until a walk needs it
    int64_t m_ultimaSequencia = 0;
    uint32_t m_baldes = 17;
};

// Holds its values by shared ownership: a copy of the map shares them.
template <class K, class V>
class CCFMapaPtr : public CCFMapa<K, std::shared_ptr<V>> {
    using Base = CCFMapa<K, std::shared_ptr<V>>;

public:
    using Base::Base;

    // A replaced entry counts as the newest.
    void SetAt(K chave, std::shared_ptr<V> valor) {
        this->RemoveKey(chave);
        Base::SetAt(chave, std::move(valor));
    }

    bool Lookup(const K& chave, V*& valor) const {
        const std::shared_ptr<V>* encontrado = this->Busca(chave);
        if (encontrado != nullptr)
            valor = encontrado->get();
        return encontrado != nullptr;
    }

    void GetNextAssoc(PosicaoMapa& posicao, K& chave, V*& valor) const {
        std::shared_ptr<V> partilhado;
        Base::GetNextAssoc(posicao, chave, partilhado);
        valor = partilhado.get();
    }
};

// Keyed by text, compared exactly, and walked in the order of the keys' bytes.
template <class V>
class CCFMapaString {
public:
    void SetAt(std::string_view chave, V valor) { m_entradas.insert_or_assign(std::string(chave), std::move(valor)); }

    bool Lookup(std::string_view chave, V& valor) const {
        const auto entrada = m_entradas.find(chave);
        if (entrada != m_entradas.end())
            valor = entrada->second;
        return entrada != m_entradas.end();
    }

    // True whether or not the key was there.
    bool RemoveKey(std::string_view chave) {
        m_entradas.erase(std::string(chave));
        return true;
    }
    void RemoveAll() { m_entradas.clear(); }
    void Copia(const CCFMapaString& origem) { m_entradas = origem.m_entradas; }

    int64_t GetCount() const { return static_cast<int64_t>(m_entradas.size()); }
    auto begin() const { return m_entradas.begin(); }
    auto end() const { return m_entradas.end(); }

private:
    std::map<std::string, V, std::less<>> m_entradas;
};
