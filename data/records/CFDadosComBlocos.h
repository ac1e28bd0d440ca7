#pragma once

// Data objects with members beside their record: texts, child lists, and values that never cross.
//
//     class CCFDadosAviso : public CCFDadosComBlocos<CCFDadosAviso, _REG_CF_AVISOPS> {
//     public:
//         CF_OBJETO(CCFDadosAviso)
//         CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
//         CF_TEXTO(Texto)
//         CF_LISTA(Destino, CCFDadosAvisoDestino)
//         CF_VALOR(Lido, bool)
//
//         static constexpr std::tuple membros{Membro{&Dados::m_Texto, &Registro::pregTexto},
//                                             Membro{&Dados::m_Destino, &Registro::pListaDestinos}, &Dados::m_Lido};
//     };
//
// Every entry of `membros` is cleared, copied and compared; a Membro also crosses the flat record, as the block that it
// names. One source file says CF_DEFINE_OBJETO(CCFDadosAviso), so that the bodies are compiled once.

#include <span>
#include <string>
#include <tuple>

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"
#include "data/records/CFArray.h"

template <class D, class M, class R, class B>
struct Membro {
    M D::*membro;
    B R::*bloco;
};

// With R void, an object that has members and no record.
template <class D, class R = void>
class CCFDadosComMembros : public CCFDadosReg<R> {
protected:
    using Dados = D;

    void OnLimpar() override;
    void OnCopiar(const CCFDadosRegBase* origem) override;
    bool OnIgual(const CCFDadosRegBase* outro) const override;
};

template <class D, class R>
class CCFDadosComBlocos : public CCFDadosComMembros<D, R> {
public:
    // Throws std::invalid_argument, leaving *destino as it was, when a list or text is too long for its count field.
    void CopiarPara(R* destino) const override;
    void CopiarDe(const R* origem) override;
};

// Writes a list of data objects, or of plain values, into a block of a flat record.
template <class R, class P, class E>
void CopiarListaPara(std::type_identity_t<R>& destino, P* R::*ponteiro, const CCFArray<E>& lista) {
    P* registro = AlocaLista(destino, ponteiro, lista.size()).data();
    for (const E& elemento : lista) {
        if constexpr (std::is_base_of_v<CCFDadosRegBase, E>) {
            elemento.CopiarPara(registro++);
        } else {
            static_assert(sizeof(E) == sizeof(P));
            *registro++ = static_cast<P>(elemento);
        }
    }
}

// Replaces a list of data objects, or of plain values, by the content of a block.
template <class P, class E>
void CopiarListaDe(std::span<P> registros, CCFArray<E>* lista) {
    lista->SetSize(std::ssize(registros));
    E* elemento = lista->GetData();
    for (const P& registro : registros) {
        if constexpr (std::is_base_of_v<CCFDadosRegBase, E>) {
            (elemento++)->CopiarDe(&registro);
        } else {
            static_assert(sizeof(E) == sizeof(P));
            *elemento++ = static_cast<E>(registro);
        }
    }
}

#define CF_OBJETO(Classe)                 \
    Classe();                             \
    Classe(const Classe&);                \
    Classe(Classe&&) noexcept;            \
    Classe& operator=(const Classe&);     \
    Classe& operator=(Classe&&) noexcept; \
    ~Classe() override;

// A member m_<Nome> of any value type, with Get<Nome> and Set<Nome>.
#define CF_VALOR(Nome, Tipo)            \
private:                                \
    Tipo m_##Nome{};                    \
                                        \
public:                                 \
    Tipo Get##Nome() const {            \
        return m_##Nome;                \
    }                                   \
    void Set##Nome(const Tipo& valor) { \
        m_##Nome = valor;               \
    }

// A text of any length.
#define CF_TEXTO(Nome)                       \
private:                                     \
    std::string m_##Nome;                    \
                                             \
public:                                      \
    std::string Get##Nome() const {          \
        return m_##Nome;                     \
    }                                        \
    void Set##Nome(std::string_view texto) { \
        m_##Nome = texto;                    \
    }

// A child list. Get<Nome> and GetLista<Nome> copy deeply: loops use GetRef<Nome> and GetRefLista<Nome>.
#define CF_LISTA(Nome, Tipo)                                         \
private:                                                             \
    CCFArray<Tipo> m_##Nome;                                         \
                                                                     \
public:                                                              \
    void Adiciona##Nome(const Tipo& elemento) {                      \
        m_##Nome.Adiciona(elemento);                                 \
    }                                                                \
    void RemoveTodos##Nome() {                                       \
        m_##Nome.RemoveAll();                                        \
    }                                                                \
    int64_t GetQuantidade##Nome() const {                            \
        return m_##Nome.GetSize();                                   \
    }                                                                \
    Tipo Get##Nome(int64_t indice) const {                           \
        return m_##Nome[indice];                                     \
    }                                                                \
    const Tipo& GetRef##Nome(int64_t indice) const {                 \
        return m_##Nome[indice];                                     \
    }                                                                \
    void Set##Nome(int64_t indice, const Tipo& elemento) {           \
        m_##Nome.Set(indice, elemento);                              \
    }                                                                \
    void Deletar##Nome(int64_t indice) {                             \
        m_##Nome.RemoveAt(indice);                                   \
    }                                                                \
    CCFArray<Tipo> GetLista##Nome() const {                          \
        return m_##Nome;                                             \
    }                                                                \
    const CCFArray<Tipo>& GetRefLista##Nome() const {                \
        return m_##Nome;                                             \
    }                                                                \
    CCFArray<Tipo>* GetPtrLista##Nome() {                            \
        return &m_##Nome;                                            \
    }                                                                \
    void SetLista##Nome(const CCFArray<Tipo>& lista) {               \
        m_##Nome = lista;                                            \
    }                                                                \
    CCFArray<Tipo>& Troca##Nome(int64_t primeiro, int64_t segundo) { \
        return m_##Nome.Troca(primeiro, segundo);                    \
    }
