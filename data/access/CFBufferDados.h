#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <typeindex>

#include "base/Progresso.h"
#include "data/access/CFAcesso.h"

// A facade whose caches are emptied when no buffered read has been made for a while: one minute, unless told otherwise.
class CCFBufferDadosBase : public CCFAcesso {
public:
    // With false, nothing ever expires.
    void SetRefresh(bool refresh);
    void SetMinutosInatividade(uint32_t minutos) { m_limiteInatividade = std::chrono::minutes(minutos); }
    virtual void LimparBuffer() = 0;

protected:
    void Refresh();

private:
    bool m_refresh = true;
    std::chrono::milliseconds m_leituraAnterior{0};
    std::chrono::milliseconds m_limiteInatividade = std::chrono::minutes(1);
};

// The facade that callers create. Each LeBuffer read answers from memory what it has read before for the same pointer
// and the same mode; a failed read is never kept. Writes do not touch the caches.
class CCFBufferDados : public CCFBufferDadosBase {
public:
    void LimparBuffer() override { m_cache.clear(); }
    // How many records the caches hold, of every kind: what the screens have read.
    size_t GetQuantidadeNoBuffer() const { return m_cache.size(); }

    HRESULT LeBufferMestre(CCFDadosMestre* dados);
    HRESULT LeBufferMestreFilial(uint32_t filial, CCFDadosMestreFilial* dados, uint16_t tipoLeitura);

    HRESULT LeBufferUsuarioPermissao(uint32_t usuario, CCFDadosUsuarioPermissao* dados);
    HRESULT LeBufferCliente(uint32_t ponteiro, CCFDadosCliente* dados);
    HRESULT LeBufferVendedor(uint32_t ponteiro, CCFDadosVendedor* dados);
    HRESULT LeBufferFilial(uint32_t ponteiro, CCFDadosFilial* dados);
    HRESULT LeBufferProdutoServico(uint32_t chaveProduto, CCFDadosProdutoServico* dados, uint16_t tipoLeitura);
    HRESULT LeBufferUnidadeMedida(uint32_t ponteiro, CCFDadosUnidadeMedida* dados);
    HRESULT LeBufferCondicaoPagto(uint32_t ponteiro, CCFDadosCondicaoPagto* dados, uint8_t tipoLeitura);
    HRESULT LeBufferEmissorECF(uint32_t ponteiro, CCFDadosEmissorECF* dados, uint8_t tipoLeitura);
    HRESULT LeBufferFormaPagto(uint32_t ponteiro, CCFDadosFormaPagto* dados);
    HRESULT LeBufferTabelaPreco(uint32_t ponteiro, CCFDadosTabelaPreco* dados, uint8_t tipoLeitura);
    HRESULT LeBufferUsuario(uint32_t usuario, CCFDadosUsuario* dados);
    HRESULT LeBufferPrecoUnitario(uint32_t chaveProduto, CCFDadosTabelaPrecoValor* dados, uint32_t filial,
                                  uint32_t tabelaPreco);
    HRESULT LeBufferConfiguracoes(CCFDadosConfiguracoes* dados);

    // The whole product without a copy, for the rules that look at every item of a sale. It lasts until the next
    // buffered read.
    HRESULT VeBufferProdutoServico(uint32_t chaveProduto, const CCFDadosProdutoServico** dados);

    // The buyer of a coupon: its registered customer, else the one typed at the till, else nobody.
    HRESULT GetDadosClienteFromCupomFiscal(const CCFDadosCupom& cupom, CCFDadosCupomDadosCliente* dados);

    // The one who waits for the long work that runs over this connection, for the work's loops to report to and to be
    // stopped by. Never null: until one is lent, and again once the loan ends with null, the one who waits for the
    // calling thread's work (ProgressoDaThread). The lender outlives the loan.
    CCFProgresso& GetProgresso() const { return m_progresso != nullptr ? *m_progresso : ProgressoDaThread(); }
    void SetProgresso(CCFProgresso* progresso) { m_progresso = progresso; }

protected:
    HRESULT OnInicializa() override;

private:
    // Each class of data object is a cache of its own. `condicao` is whatever else the answer depends on.
    template <class D, class Leitura>
    HRESULT LeBuffer(uint32_t ponteiro, uint64_t condicao, D* dados, Leitura leitura) {
        Refresh();
        const Chave chave{typeid(D), ponteiro};
        if (BuscaNoCache(chave, condicao, dados))
            return S_OK;
        const HRESULT hr = leitura();
        if (Succeeded(hr))
            m_cache[chave] = {std::make_unique<D>(*dados), condicao};
        return hr;
    }

    using Chave = std::pair<std::type_index, uint32_t>;
    struct Entrada {
        std::unique_ptr<CCFDadosRegBase> dados;
        uint64_t condicao = 0;
    };

    bool BuscaNoCache(const Chave& chave, uint64_t condicao, CCFDadosRegBase* dados) const;

    std::map<Chave, Entrada> m_cache;
    CCFProgresso* m_progresso = nullptr;
};
