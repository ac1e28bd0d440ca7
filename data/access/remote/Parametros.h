#pragma once

// A call on the wire. The request is the method's number, the interface version where the method takes one, and each
// input in order. The reply is the result, followed by each output if the service ran. Interface.h says which
// parameters are which; Parametro<P> is both ends of one of them.

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "data/access/Argumentos.h"
#include "data/access/Interface.h"
#include "data/access/remote/CFObjetoRemoto.h"
#include "data/records/Transmissao.h"

// A run of bytes, preceded by its length.
void EscreveSequencia(CCFEscritorMensagem& mensagem, const void* bytes, size_t quantidade);
std::string_view LeSequencia(CCFLeitorMensagem& mensagem);

// Throws CCFMensagemInvalida for a request whose answer could not be sent.
void ExigeQueCaiba(size_t quantidade, size_t tamanho);

namespace detalhe {

struct SemEntrada {
    template <class P>
    static void Envia(CCFEscritorMensagem&, const P&) {}
};

struct SemSaida {
    template <class P>
    static void Recebe(CCFLeitorMensagem&, const P&) {}
    template <class P>
    static void Devolve(CCFEscritorMensagem&, const P&) {}
    void Responde(CCFEscritorMensagem&) {}
};

// The client calls Envia and Recebe. The host makes an object from the request, then calls Passa and Responde.
// Devolve writes what Responde would of a parameter that a call in this process was given, for an answer that is kept.
template <class P>
struct Parametro : SemSaida {
    static_assert(std::is_integral_v<P> || std::is_enum_v<P>, "not a kind of parameter that can cross");
    using NoFio = std::conditional_t<std::is_same_v<P, bool>, uint8_t, P>;

    static void Envia(CCFEscritorMensagem& pedido, P valor) { pedido.Escreve<NoFio>(valor); }
    Parametro(CCFLeitorMensagem& pedido, Contexto&) : m_valor(static_cast<P>(pedido.Le<NoFio>())) {}
    P Passa() { return m_valor; }

    P m_valor;
};

template <>
struct Parametro<std::string_view> : SemSaida {
    static void Envia(CCFEscritorMensagem& pedido, std::string_view texto) {
        EscreveSequencia(pedido, texto.data(), texto.size());
    }
    Parametro(CCFLeitorMensagem& pedido, Contexto&) : m_valor(LeSequencia(pedido)) {}
    std::string_view Passa() { return m_valor; }

    std::string_view m_valor;
};

template <class R>
struct Parametro<const R&> : SemSaida {
    static void Envia(CCFEscritorMensagem& pedido, const R& registro) { pedido.Escreve(registro); }
    Parametro(CCFLeitorMensagem& pedido, Contexto&) : m_valor(pedido.Le<R>()) {}
    const R& Passa() { return m_valor; }

    CCFDono<R> m_valor;
};

template <class R>
struct Parametro<R&> {
    static void Envia(CCFEscritorMensagem& pedido, const R& registro) { pedido.Escreve(registro); }
    static void Recebe(CCFLeitorMensagem& resposta, R& registro) {
        CCFDono<R> recebido = resposta.Le<R>();
        LiberaBlocos(&registro);
        recebido.Entrega(&registro);
    }
    Parametro(CCFLeitorMensagem& pedido, Contexto&) : m_valor(pedido.Le<R>()) {}
    R& Passa() { return m_valor; }
    static void Devolve(CCFEscritorMensagem& resposta, const R& registro) { resposta.Escreve<R>(registro); }
    void Responde(CCFEscritorMensagem& resposta) { Devolve(resposta, m_valor); }

    CCFDono<R> m_valor;
};

template <class T>
struct Parametro<T*> : SemEntrada {
    static void Recebe(CCFLeitorMensagem& resposta, T* saida) { resposta.Le(Descreve<T>(), saida, 1); }
    Parametro(CCFLeitorMensagem&, Contexto&) {}
    T* Passa() { return &m_valor; }
    static void Devolve(CCFEscritorMensagem& resposta, const T* saida) { resposta.Escreve<T>(*saida); }
    void Responde(CCFEscritorMensagem& resposta) { Devolve(resposta, Passa()); }

    std::conditional_t<std::is_class_v<T>, CCFDono<T>, T> m_valor{};
};

template <>
struct Parametro<std::vector<uint8_t>*> : SemEntrada {
    static void Recebe(CCFLeitorMensagem& resposta, std::vector<uint8_t>* saida) {
        const std::string_view bytes = LeSequencia(resposta);
        saida->assign(bytes.begin(), bytes.end());
    }
    Parametro(CCFLeitorMensagem&, Contexto&) {}
    std::vector<uint8_t>* Passa() { return &m_valor; }
    static void Devolve(CCFEscritorMensagem& resposta, const std::vector<uint8_t>* saida) {
        EscreveSequencia(resposta, saida->data(), saida->size());
    }
    void Responde(CCFEscritorMensagem& resposta) { Devolve(resposta, Passa()); }

    std::vector<uint8_t> m_valor;
};

template <class T>
struct Parametro<std::span<const T>> : SemSaida {
    static void Envia(CCFEscritorMensagem& pedido, std::span<const T> lista) {
        pedido.Escreve<uint64_t>(lista.size());
        pedido.Escreve(Descreve<T>(), lista.data(), lista.size());
    }
    Parametro(CCFLeitorMensagem& pedido, Contexto& contexto) {
        contexto.quantidade = pedido.Le<uint64_t>();
        pedido.Exige(contexto.quantidade, sizeof(T));
        pedido.Le(Descreve<T>(), m_valor.Cria(contexto.quantidade).data(), contexto.quantidade);
    }
    std::span<const T> Passa() { return m_valor.Todos(); }

    Registros<T> m_valor;
};

// The bytes of a file that a client sends stay in the request, which outlives its call: a copy of them would add a
// third of what a large write holds in the host.
template <>
struct Parametro<std::span<const uint8_t>> : SemSaida {
    static void Envia(CCFEscritorMensagem& pedido, std::span<const uint8_t> bytes) {
        EscreveSequencia(pedido, bytes.data(), bytes.size());
    }
    Parametro(CCFLeitorMensagem& pedido, Contexto& contexto) {
        const std::string_view bytes = LeSequencia(pedido);
        contexto.quantidade = bytes.size();
        m_valor = {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
    }
    std::span<const uint8_t> Passa() { return m_valor; }

    std::span<const uint8_t> m_valor;
};

template <class T>
struct Parametro<std::span<T>> : SemEntrada {
    static void Recebe(CCFLeitorMensagem& resposta, std::span<T> saida) {
        resposta.Le(Descreve<T>(), saida.data(), saida.size());
    }
    Parametro(CCFLeitorMensagem&, Contexto& contexto) {
        ExigeQueCaiba(contexto.quantidade, sizeof(T));
        m_valor.Cria(contexto.quantidade);
    }
    std::span<T> Passa() { return m_valor.Todos(); }
    static void Devolve(CCFEscritorMensagem& resposta, std::span<const T> saida) {
        resposta.Escreve(Descreve<T>(), saida.data(), saida.size());
    }
    void Responde(CCFEscritorMensagem& resposta) { Devolve(resposta, Passa()); }

    Registros<T> m_valor;
};

// An identified request leaves room in front for its identity (CCFObjetoRemoto::TrocaIdentificada).
CCFEscritorMensagem IniciaPedido(MetodoRemoto metodo, uint16_t versao = kVersaoInterface, bool identificado = false);
HRESULT ConcluiPedido(CCFObjetoRemoto& objeto, CCFEscritorMensagem& pedido,
                      const std::function<void(CCFLeitorMensagem&)>& leSaidas, bool identificado = false);
// The result of a reply, with its outputs read by `leSaidas`: those of a call that succeeded, or that came with its
// failure. RPC_X_BAD_STUB_DATA for bytes that are not such a reply.
HRESULT LeResposta(std::string_view bytes, const std::function<void(CCFLeitorMensagem&)>& leSaidas);
// The same for a call on an object, whose failure in the host comes with the file that it met (ArquivoDaFalha).
HRESULT ConcluiChamada(CCFObjetoRemoto& objeto, CCFEscritorMensagem& pedido,
                       const std::function<void(CCFLeitorMensagem&)>& leSaidas, bool identificado = false);

}  // namespace detalhe

// The outputs must arrive zeroed, and are the caller's to release whatever the result. Every call of the service goes
// identified; the start and the end of an object belong to that object alone.
template <class... P>
HRESULT ChamaRemoto(CCFObjetoRemoto& objeto, MetodoRemoto metodo, std::type_identity_t<P>... parametros) {
    const bool identificado = metodo.numero != kMetodoInicializa && metodo.numero != kMetodoFinaliza;
    CCFEscritorMensagem pedido = detalhe::IniciaPedido(metodo, kVersaoInterface, identificado);
    (detalhe::Parametro<P>::Envia(pedido, parametros), ...);
    return detalhe::ConcluiChamada(
        objeto, pedido,
        [&]([[maybe_unused]] CCFLeitorMensagem& resposta) {
            (detalhe::Parametro<P>::Recebe(resposta, parametros), ...);
        },
        identificado);
}
