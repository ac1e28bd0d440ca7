#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/access/Interface.h"
#include "data/access/remote/Parametros.h"
#include "data/services/Servidor.h"
#include "host/MemoriaChamadas.h"

// Reads a method's inputs, calls the service and writes its outputs. Throws CCFMensagemInvalida, without having called
// the service, for a request that is not well formed.
using Despacho = HRESULT (*)(CServidor& servidor, CCFLeitorMensagem& pedido, CCFEscritorMensagem& saidas);

struct MetodoHost {
    MetodoRemoto metodo;
    Despacho despacho;
    Natureza natureza = Natureza::Leitura;
    std::string_view nome;
};

// One class that the host serves.
struct ClasseServida {
    const ClasseHost& identidade;
    std::unique_ptr<CServidor> (*cria)();
    std::vector<MetodoHost> metodos;
    bool repassaFinaliza = true;  // when false, Finaliza succeeds without reaching the service
};

// What one stream talks to: a service object of its own, called one request at a time.
class CCFObjetoHost {
public:
    // Throws what the service's constructor throws. Without `memoria` it knows no identities of calls, as a host of an
    // older build.
    explicit CCFObjetoHost(const ClasseServida& classe, CCFMemoriaChamadas* memoria = nullptr)
        : m_classe(classe), m_memoria(memoria), m_servidor(classe.cria()) {}
    CCFObjetoHost(const CCFObjetoHost&) = delete;
    ~CCFObjetoHost() { DescartaServidor(); }

    // The reply to a request, whatever its bytes. After a grave fault every request gets RPC_E_DISCONNECTED.
    std::string Atende(std::string_view pedido);

private:
    std::string AtendeIdentificado(std::string_view pedido);
    std::string AtendeGuardando(const CabecalhoIdentificado& cabecalho, CCFMemoriaChamadas::Envio envio,
                                std::string_view chamada);
    std::string AtendeChamada(std::string_view pedido);
    HRESULT Executa(CCFLeitorMensagem& pedido, CCFEscritorMensagem& saidas);
    std::string RespostaDaFalhaAnterior() const;
    void DescartaServidor();

    const ClasseServida& m_classe;
    CCFMemoriaChamadas* const m_memoria;
    std::unique_ptr<CServidor> m_servidor;
    CCFDadosErro m_falhaAnterior;
};

// A reply that is a result alone.
std::string RespostaSemSaidas(HRESULT hr);

namespace detalhe {

template <auto Funcao, class S, class... P>
HRESULT Despacha(HRESULT (S::*)(P...), CServidor& servidor, CCFLeitorMensagem& pedido,
                 [[maybe_unused]] CCFEscritorMensagem& saidas) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
        [[maybe_unused]] Contexto contexto;
        [[maybe_unused]] EmOrdem<Numerado<I, Parametro<P>>...> todos{{{(void(I), pedido), contexto}}...};
        pedido.ExigeFim();
        const HRESULT hr = (static_cast<S&>(servidor).*Funcao)(Item<I>(todos).Passa()...);
        (Item<I>(todos).Responde(saidas), ...);
        return hr;
    }
    (std::index_sequence_for<P...>());
}

template <auto Funcao>
HRESULT DespachoDe(CServidor& servidor, CCFLeitorMensagem& pedido, CCFEscritorMensagem& saidas) {
    return Despacha<Funcao>(Funcao, servidor, pedido, saidas);
}

// Number 0 is no number on the wire, and may be listed for several methods.
consteval bool SaoDistintos(std::initializer_list<uint16_t> numeros) {
    return std::ranges::all_of(
        numeros, [&](uint16_t numero) { return numero == 0 || std::ranges::count(numeros, numero) == 1; });
}

// The methods that the wire has: those of number 0 are the in-process road's alone.
template <class... Metodos>
std::vector<MetodoHost> MetodosHost(ListaMetodos<Metodos...>) {
    static_assert(SaoDistintos({kMetodoInicializa, kMetodoFinaliza, kMetodoFalhaAnterior, kMetodoIdentificado,
                                kMetodoProgresso, kMetodoAdmissao, Metodos::numero...}),
                  "two methods have one number");
    std::vector<MetodoHost> metodos;
    ((Metodos::numero != 0 ? void(metodos.push_back({DescreveMetodo<Metodos>().Remoto(), &DespachoDe<Metodos::funcao>,
                                                     Metodos::natureza, NomeMetodo<Metodos::funcao>()}))
                           : void()),
     ...);
    return metodos;
}

}  // namespace detalhe

// The class of a service, from its InterfaceDe.
template <class Servico>
ClasseServida Serve(bool repassaFinaliza = true) {
    return {InterfaceDe<Servico>::classe, []() -> std::unique_ptr<CServidor> { return std::make_unique<Servico>(); },
            detalhe::MetodosHost(typename InterfaceDe<Servico>::Metodos()), repassaFinaliza};
}
