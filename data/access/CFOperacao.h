#pragma once

#include "base/EscopoChamada.h"
#include "data/access/Argumentos.h"
#include "data/access/CFAcessoBase.h"
#include "data/access/remote/Parametros.h"
#include "data/files/CFArqChamadas.h"

// The frame of every facade operation, on either road. Only the facade's source files use it:
//
//     HRESULT CCFAcesso::GravaAviso(uint32_t filial, const CCFDadosAviso* dados) {
//         return Operacao().SoRemota(Msg::GravaAvisoSoNoServidor).Chama<&CServidorAviso::Grava>(filial, dados);
//     }
//
// Argumentos.h says what may be passed for each kind of parameter.
class CCFOperacao {
public:
    // Clears *erro. `acesso` is null on a facade that is not connected. With `identificada`, a call that reaches a
    // service in this process goes with that identity (CCFAcesso::IdentificaProximaOperacao).
    CCFOperacao(CCFAcessoBase* acesso, bool local, CCFDadosErro* erro,
                std::optional<ChamadaIdentificada> identificada = {});

    // The other road refuses the operation with this message, and touches no argument.
    CCFOperacao& SoRemota(NumeroMensagem recusa) { return m_local ? Recusa(recusa) : *this; }
    CCFOperacao& SoLocal(NumeroMensagem recusa) { return m_local ? *this : Recusa(recusa); }
    bool Recusada() const { return m_recusada; }

    CCFOperacao& SemInicializa();
    // Which results are successes, where that is not "any that is not negative".
    CCFOperacao& ComSucesso(bool (*ehSucesso)(HRESULT));
    // The service's number in a failure, where it is not that of the service called.
    CCFOperacao& ComCodigoServidor(uint32_t codigoServidor);

    // A null pointer for any record, list or output is refused with E_INVALIDARG before the service is sought, so that
    // both roads answer it alike.
    template <auto Funcao, class... A>
    HRESULT Chama(A&&... argumentos) {
        return m_recusada ? S_OK : ChamaMetodo<Funcao>(Funcao, argumentos...);
    }

    // For a body that reads or writes the caller's pointers itself, before or after Chama: false, with the failure of
    // Chama in the error object, when one is null. S is the service; none for the ERP's library in this process. An
    // operation that the road refuses touches no argument, and passes.
    template <class S = void, class... P>
    bool Presentes(const P*... ponteiros) {
        if (m_recusada || ((ponteiros != nullptr) && ...))
            return true;
        if constexpr (std::is_void_v<S>)
            ArgumentoAusente(CodigoServidor::Mestre);
        else
            ArgumentoAusente(InterfaceDe<S>::classe.codigoServidor);
        return false;
    }

    // Reaches and starts the service as Chama would, for an operation that tells that failure from the call's.
    template <class S>
    HRESULT Alcanca() {
        GetDestino({InterfaceDe<S>::classe, &Cria<S>});
        return m_erro->GetHr();
    }

    // Runs `chamada` (a CConexaoTalvo&, then the error object to fill) on the ERP's library in this process, which the
    // report generator runs in. Returns the link's result: S_OK, or the failure that it left in the error object.
    // `ponteiros` are the caller's that `chamada` reads or writes.
    template <class F, class... P>
    HRESULT NaConexaoTalvo(F&& chamada, const P*... ponteiros) {
        if (m_recusada)
            return S_OK;
        if (!Presentes(ponteiros...))
            return m_erro->GetHr();
        CConexaoTalvo* conexao = GetConexaoTalvo();
        if (conexao == nullptr)
            return m_erro->GetHr();
        return chamada(*conexao, m_erro) ? S_OK : (Failed(m_erro->GetHr()) ? m_erro->GetHr() : E_FAIL);
    }

    // Stores a failure of the operation's own steps, and returns it.
    HRESULT Falhou(HRESULT hr, uint32_t codigoServidor);
    // After a call that filled `erro`: its number, field, kind and text become the caller's. Returns the result. A
    // failure is told with the operation's service number; with `servidorDoRegistro`, a record whose own hr failed
    // keeps the service number that it names, which is the service that met the failure.
    HRESULT ComErroDoServico(HRESULT hr, const _REG_CF_RETORNO_ERROPS& erro, bool servidorDoRegistro = false);

private:
    template <auto Funcao, class S, class... P, class... A>
    HRESULT ChamaMetodo(HRESULT (S::*)(P...), A&... argumentos) {
        static_assert(sizeof...(P) == sizeof...(A));
        if ((detalhe::EhNulo(argumentos) || ...))
            return ArgumentoAusente(InterfaceDe<S>::classe.codigoServidor);
        return [&]<size_t... I>(std::index_sequence<I...>) {
            [[maybe_unused]] detalhe::Contexto contexto;
            [[maybe_unused]] detalhe::EmOrdem<detalhe::Numerado<I, detalhe::Argumento<P, A>>...> todos{
                {{argumentos, contexto}}...};
            const HRESULT hr = Executa<Funcao, S, P...>(detalhe::Item<I>(todos).Passa()...);
            // What a change of one operation gave out is of data that its failure undid: none of it reaches the
            // caller, on either road.
            constexpr DescricaoMetodo metodo = BuscaMetodo<Funcao>(typename InterfaceDe<S>::Metodos());
            if (Failed(hr) && metodo.natureza == Natureza::Operacao)
                (detalhe::Item<I>(todos).Descarta(), ...);
            else
                (detalhe::Item<I>(todos).Conclui(hr == S_OK), ...);
            return hr;
        }
        (std::index_sequence_for<P...>());
    }

    template <auto Funcao, class S, class... P>
    HRESULT Executa(P... parametros) {
        const DescricaoServico servico{InterfaceDe<S>::classe, &Cria<S>};
        const DestinoOperacao destino = GetDestino(servico);
        constexpr DescricaoMetodo metodo = BuscaMetodo<Funcao>(typename InterfaceDe<S>::Metodos());
        static_assert(metodo.listado, "the service's interface does not list this method, with its nature");
        if (destino.servidor != nullptr) {
            const CCFEscopoChamada chamada;
            S& servidor = *static_cast<S*>(destino.servidor);
            // As the host runs it: the method's nature holds within the same scope on both roads.
            CCFEscopoMetodo escopo(metodo.natureza, metodo.nome);
            // A method that the host serves is the one kind whose answer has a form to keep.
            if constexpr (metodo.numero != 0) {
                if (m_identificada)
                    return Julga(ChamaIdentificada<Funcao, S, P...>(servidor, *m_identificada, escopo, parametros...),
                                 servico);
            }
            return Julga(escopo.Termina((servidor.*Funcao)(parametros...)), servico);
        }
        if (destino.objeto == nullptr)
            return m_erro->GetHr();
        if constexpr (metodo.numero == 0)
            return Julga(E_NOTIMPL, servico);
        else
            return Julga(ChamaRemoto<P...>(*destino.objeto, metodo.Remoto(), parametros...), servico);
    }

    // As the host serves an identified call: the answer that is kept is the one that the host would send, so a call
    // found applied before gets its outputs from it.
    template <auto Funcao, class S, class... P>
    static HRESULT ChamaIdentificada(S& servidor, const ChamadaIdentificada& chamada, CCFEscopoMetodo& escopo,
                                     P... parametros) {
        HRESULT hr = S_OK;
        std::string resposta;
        const auto desfecho = CCFArqChamadas::Atende(
            chamada,
            [&] {
                hr = escopo.Termina((servidor.*Funcao)(parametros...));
                CCFEscritorMensagem saidas;
                saidas.Escreve(hr);
                (detalhe::Parametro<P>::Devolve(saidas, parametros), ...);
                return std::move(saidas.Bytes());
            },
            resposta);
        if (desfecho == CCFArqChamadas::Desfecho::Propria)
            return hr;
        return detalhe::LeResposta(resposta, [&]([[maybe_unused]] CCFLeitorMensagem& saidas) {
            (detalhe::Parametro<P>::Recebe(saidas, parametros), ...);
        });
    }

    template <class S>
    static std::unique_ptr<CServidor> Cria() {
        return std::make_unique<S>();
    }

    CCFOperacao& Recusa(NumeroMensagem recusa);
    HRESULT ArgumentoAusente(uint32_t codigoServidor);
    DestinoOperacao GetDestino(const DescricaoServico& servico);
    CConexaoTalvo* GetConexaoTalvo();
    HRESULT Julga(HRESULT hr, const DescricaoServico& servico);

    CCFAcessoBase* m_acesso;
    bool m_local;
    CCFDadosErro* m_erro;
    bool m_recusada = false;
    Partida m_partida = Partida::Inicializa;
    bool (*m_ehSucesso)(HRESULT) = Succeeded;
    uint32_t m_codigoServidor = 0;
    std::optional<ChamadaIdentificada> m_identificada;
};

// A list write that answers with a flag for each element.
// Marks the elements that the server accepted, also when a later one failed.
template <auto Funcao, class D>
HRESULT EnviaLista(CCFOperacao operacao, CCFArray<D>* lista) {
    if (lista != nullptr && lista->IsEmpty())
        return S_OK;
    std::vector<uint8_t> aceitos;
    const HRESULT hr = operacao.Chama<Funcao>(lista, &aceitos);
    for (size_t i = 0; i < aceitos.size(); ++i) {
        if (aceitos[i])
            lista->GetAt(i).SetIntegradoBaseCentral(1);
    }
    return hr;
}
