#pragma once

// Turns each argument of a facade operation into the parameter that the service's method takes, and back.
//
//     the service takes      the operation passes
//     const R&               R, a data object, or a pointer to either
//     std::span<const R>     a span, or a CCFArray of data objects or values (or a pointer to one)
//     R*                     a data object or a CCFDono<R>, by pointer; a pointer to a plain R or a number
//     List*                  a CCFArray of data objects or values, by pointer
//     std::span<R>           a CCFArray of data objects, by pointer; a std::vector<R>, by pointer
//
// An output is emptied first and filled on success. Saida(output, ...) says otherwise. Descarta, in place of Conclui,
// leaves each output as it was before the call, emptied as it was first: nothing of what the service gave reaches it.

#include <span>
#include <variant>
#include <vector>

#include "data/records/CFDadosComBlocos.h"

namespace ModoSaida {
enum : uint8_t {
    Normal = 0,
    SemLimpar = 1,   // keeps its content until there is an answer to replace it
    SeHouver = 2,    // a list that keeps its content unless the answer has rows
    Acrescenta = 4,  // a list that keeps its content, and gets the rows after it
    NaFalha = 8,     // gets whatever the service returned with a failure too
};
}

template <class T>
struct Saida {
    Saida(T* destino, uint8_t modo = ModoSaida::Normal) : destino(destino), modo(modo) {}

    T* destino;
    uint8_t modo;
};

namespace detalhe {

template <class D, class R>
concept ObjetoDe = std::is_same_v<typename D::Registro, R>;

// Contiguous flat records that own their blocks.
template <class R>
class Registros {
public:
    Registros() = default;
    Registros(const Registros&) = delete;
    ~Registros() {
        for (R& registro : m_registros)
            LiberaBlocos(&registro);
    }

    // Zeroed; called once.
    std::span<R> Cria(size_t quantidade) {
        m_registros.resize(quantidade);
        return m_registros;
    }
    std::span<R> Todos() { return m_registros; }

private:
    std::vector<R> m_registros;
};

// What the arguments of one call share: an output span is as long as the input span before it.
struct Contexto {
    size_t quantidade = 0;
};

// A tuple whose items are built in place and from left to right, which std::tuple does not promise.
template <class... Itens>
struct EmOrdem : Itens... {};

template <size_t I, class T>
struct Numerado {
    T item;
};

template <size_t I, class T>
T& Item(Numerado<I, T>& numerado) {
    return numerado.item;
}

template <class T>
const T& Valor(const T& argumento) {
    return argumento;
}

template <class T>
const T& Valor(T* argumento) {
    return *argumento;
}

// Whether the caller gave a null pointer where the operation takes a record, a list or an output.
template <class T>
bool EhNulo(const T&) {
    return false;
}

template <class T>
bool EhNulo(T* argumento) {
    return argumento == nullptr;
}

template <class T>
bool EhNulo(const Saida<T>& saida) {
    return saida.destino == nullptr;
}

template <class T>
struct DestinoDe;

template <class T>
struct DestinoDe<T*> {
    using type = T;
};

template <class T>
struct DestinoDe<Saida<T>> {
    using type = T;
};

template <class P, class E>
void EntregaLista(std::span<P> registros, const Saida<CCFArray<E>>& saida) {
    if (saida.modo & ModoSaida::Acrescenta) {
        CCFArray<E> novos;
        CopiarListaDe(registros, &novos);
        for (E& elemento : novos)
            saida.destino->Adiciona(std::move(elemento));
    } else if (!registros.empty() || !(saida.modo & ModoSaida::SeHouver)) {
        CopiarListaDe(registros, saida.destino);
    }
}

constexpr bool DeveLimpar(uint8_t modo) {
    return (modo & (ModoSaida::SemLimpar | ModoSaida::SeHouver | ModoSaida::Acrescenta)) == 0;
}

constexpr bool DeveEntregar(uint8_t modo, bool sucesso) {
    return sucesso || (modo & ModoSaida::NaFalha) != 0;
}

// Each Argumento is made before the service is sought, gives its parameter with Passa, and ends with Conclui.

// Numbers, texts, and records that go in and out.
template <class P, class A>
struct Argumento {
    Argumento(A& argumento, Contexto&) : m_valor(argumento) {}
    P Passa() { return m_valor; }
    void Conclui(bool) {}
    void Descarta() {}

    P m_valor;
};

template <class R, class A>
struct Argumento<const R&, A> {
    using Origem = std::remove_cvref_t<decltype(Valor(std::declval<A&>()))>;

    Argumento(A& argumento, Contexto&) : m_valor(Valor(argumento)) {}
    const R& Passa() { return m_valor; }
    void Conclui(bool) {}
    void Descarta() {}

    std::conditional_t<ObjetoDe<Origem, R>, CCFDono<R>, const R&> m_valor;
};

template <class R, class A>
struct Argumento<std::span<const R>, A> {
    Argumento(A& argumento, Contexto& contexto) {
        const auto& lista = Valor(argumento);
        contexto.quantidade = lista.size();
        if constexpr (ObjetoDe<typename std::remove_cvref_t<decltype(lista)>::value_type, R>) {
            R* registro = m_registros.Cria(lista.size()).data();
            for (const auto& elemento : lista)
                elemento.CopiarPara(registro++);
            m_valor = m_registros.Todos();
        } else {
            m_valor = {lista.begin(), lista.end()};
        }
    }
    std::span<const R> Passa() { return m_valor; }
    void Conclui(bool) {}
    void Descarta() {}

    Registros<R> m_registros;
    std::span<const R> m_valor;
};

template <class R, class A>
struct Argumento<R*, A> {
    using Destino = typename DestinoDe<std::remove_cv_t<A>>::type;
    static constexpr bool kDireto = std::is_base_of_v<R, Destino> || std::is_same_v<R, Destino>;

    Argumento(A& argumento, Contexto&) : m_saida(argumento) {
        if constexpr (kDireto)
            *m_saida.destino = Destino{};
        else if (DeveLimpar(m_saida.modo))
            Limpa(m_saida.destino);
    }

    R* Passa() {
        if constexpr (kDireto)
            return m_saida.destino;
        else
            return &m_registro;
    }

    void Conclui(bool sucesso) {
        if constexpr (ObjetoDe<Destino, R>) {
            if (DeveEntregar(m_saida.modo, sucesso))
                m_saida.destino->CopiarDe(&m_registro);
        } else if constexpr (!kDireto) {
            if (DeveEntregar(m_saida.modo, sucesso))
                EntregaLista(LeLista(m_registro, std::get<0>(Blocos<R>::lista).ponteiro), m_saida);
        }
    }

    // What the service wrote to a direct output is put back as the output was made ready.
    void Descarta() {
        if constexpr (kDireto)
            *m_saida.destino = Destino{};
    }

    static void Limpa(CCFDadosRegBase* dados) { dados->Limpar(); }
    template <class E>
    static void Limpa(CCFArray<E>* lista) {
        lista->RemoveAll();
    }

    Saida<Destino> m_saida;
    std::conditional_t<kDireto, std::monostate, CCFDono<R>> m_registro;
};

template <class R, class A>
requires(!std::is_const_v<R>) struct Argumento<std::span<R>, A> {
    using Destino = typename DestinoDe<std::remove_cv_t<A>>::type;
    static constexpr bool kDireto = std::is_same_v<Destino, std::vector<R>>;

    Argumento(A& argumento, Contexto& contexto) : m_saida(argumento) {
        if constexpr (kDireto) {
            m_saida.destino->assign(contexto.quantidade, R{});
        } else {
            m_registros.Cria(contexto.quantidade);
            if (DeveLimpar(m_saida.modo))
                m_saida.destino->RemoveAll();
        }
    }

    std::span<R> Passa() {
        if constexpr (kDireto)
            return *m_saida.destino;
        else
            return m_registros.Todos();
    }

    void Conclui(bool sucesso) {
        if constexpr (!kDireto) {
            if (DeveEntregar(m_saida.modo, sucesso))
                EntregaLista(m_registros.Todos(), m_saida);
        }
    }

    void Descarta() {
        if constexpr (kDireto)
            std::ranges::fill(*m_saida.destino, R{});
    }

    Saida<Destino> m_saida;
    Registros<R> m_registros;
};

}  // namespace detalhe
