#include "data/services/ServidorDocumentos.h"

#include <atomic>
#include <map>
#include <mutex>

#include "data/access/CFBufferDados.h"
#include "data/files/CFControleArqReplicacao.h"
#include "data/files/MsgArquivos.h"
#include "data/records/CFArray.h"
#include "data/records/empresa/CFDadosFilial.h"

namespace {

// A compression covers every request made before it began, so terminals that store at the same time share one.
struct Publicacao {
    std::atomic<uint64_t> pedidos = 0;
    std::mutex vez;
    uint64_t atendidos = 0;  // guarded by `vez`
};

Publicacao& PublicacaoDe(const std::string& empresa) {
    static std::mutex mutex;
    static std::map<std::string, Publicacao> porEmpresa;
    const std::lock_guard trava(mutex);
    return porEmpresa[empresa];
}

}  // namespace

HRESULT CServidorDocumentos::OnInicializa() {
    CF_RETORNA_SE_FALHA(CServidor::OnInicializa());
    m_filiais.clear();
    CCFArray<CCFDadosFilial> filiais;
    if (const HRESULT hr = GetConexoes()->BuscaFiliais({}, &filiais); Failed(hr)) {
        // Nobody ends a service that did not start, and the next start may be for another user.
        CServidor::OnFinaliza();
        return hr;
    }
    for (const CCFDadosFilial& filial : filiais)
        m_filiais.insert(filial.GetPonteiroFilial());
    return S_OK;
}

HRESULT CServidorDocumentos::PublicaEstoque() const {
    if (GetBaseLocal())
        return S_OK;
    Publicacao& publicacao = PublicacaoDe(GetEmpresa());
    const uint64_t pedido = ++publicacao.pedidos;
    const std::lock_guard trava(publicacao.vez);
    if (publicacao.atendidos >= pedido)
        return S_OK;

    const uint64_t cobertos = publicacao.pedidos;
    CCFControleArqReplicacao replicacao;
    CF_RETORNA_SE_FALHA(replicacao.Inicializa(GetDadosInicializa()));
    if (!replicacao.CompactarArquivos(FlagCadastro::EstoqueProdutos))
        return Falha(Msg::FalhaNaCompactacao);
    publicacao.atendidos = cobertos;
    return S_OK;
}
