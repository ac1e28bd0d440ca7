// Daily summaries on their way from a terminal to the server, and from there to the ERP.

#include <optional>

#include "base/dates/CFChaveComposta.h"
#include "data/access/CFBufferDados.h"
#include "data/files/Tabelas.h"
#include "data/records/integracao/PedidoIntegracao.h"
#include "data/records/maparesumo/ContagemCRZ.h"
#include "data/records/mestre/ContadoresECF.h"
#include "data/services/maparesumo/ServidorMapaResumo.h"
#include "fiscal/exports/ControleIntegracaoIntranetZafirela.h"

namespace {

using Mapa = _REG_CF_MAPA_RESUMOPS;
using Reg = REG_CF_MAPA_RESUMO;
using Status = _REG_CF_MAPA_RESUMO_STATUS_INTEGRACAOPS;

bool EstaIdentificado(const Mapa& mapa) {
    return mapa.ulDataMovimentacao != 0 && mapa.ulPonteiroECF != 0;
}

// The stored summary of the same printer and day; key 0 and a zero record for none.
HRESULT BuscaChave(const Mapa& mapa, ModoArquivo modo, uint64_t& chave, Reg& reg, CCFArqBufferMapaResumo& tabela) {
    chave = 0;
    reg = {};
    CF_RETORNA_SE_FALHA(tabela.VerificaInicializacao());
    if (!tabela.ExisteArquivo(mapa.ulDataMovimentacao))
        return S_OK;
    CF_RETORNA_SE_FALHA(tabela.Abrir(mapa.ulDataMovimentacao, modo));
    uint32_t posicao = 0;
    CF_RETORNA_SE_FALHA(
        tabela.mapas.Procura([&](const Reg& lido) { return lido.ulPonteiroECF == mapa.ulPonteiroECF; }, posicao, reg));
    if (posicao != 0)
        chave = CCFChaveComposta::DoMapaResumo(mapa.ulDataMovimentacao, posicao);
    return S_OK;
}

void AplicaStatus(const Status& status, Reg& reg) {
    reg.ulChaveCompostaIntegracao = status.ulChaveCompostaIntegracao;
    if (status.cAtualizaIntegracaoFiscal)
        reg.cIntegradoFiscal = status.cIntegradoFiscal;
    if (status.cAtualizaIntegracaoContabil)
        reg.cIntegradoContabil = status.cIntegradoContabil;
    if (status.cAtualizaIntegracaoFinanceiro)
        reg.cIntegradoFinanceiro = status.cIntegradoFinanceiro;
    if (status.cAtualizaIntegracaoEstoque)
        reg.cIntegradoEstoque = status.cIntegradoEstoque;
}

}  // namespace

HRESULT CServidorMapaResumo::GravaLista(std::span<const Mapa> mapas, std::span<uint8_t> sincronizados) {
    std::ranges::fill(sincronizados, 0);
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    CCFArqBufferMapaResumo tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_MAPA_RESUMO, "CServidorMapaResumo::GravaLista"));
    std::vector<uint64_t> chaves;
    CF_RETORNA_SE_FALHA(GravaLote(mapas.size(), CF_MARCA_MAPA_RESUMO, {&tabela}, [&](size_t i) {
        if (EstaIdentificado(mapas[i])) {
            uint64_t chave = 0;
            Reg gravado;
            CF_RETORNA_SE_FALHA(BuscaChave(mapas[i], ModoArquivo::Gravacao, chave, gravado, tabela));
            CF_RETORNA_SE_FALHA(GravaMapa(chave, mapas[i], chave, tabela));
            chaves.push_back(chave);
            // Written, whatever becomes of its export.
            sincronizados[i] = 1;
            return EfetuaIntegracaoIntranetZafirela(mapas[i]);
        }
        sincronizados[i] = 1;
        return S_OK;
    }));
    EfetuaIntegracao(chaves);
    return S_OK;
}

// Runs under lock 6, and marks the coupons and dates the branch through this service's connection.
HRESULT CServidorMapaResumo::EfetuaIntegracaoIntranetZafirela(const Mapa& mapa) {
    CControleIntegracaoIntranetZafirela intranet;
    intranet.SetConexoes(GetConexoes());
    CF_RETORNA_SE_FALHA(intranet.Inicializa(GetDadosInicializa()));
    return intranet.EfetuaIntegracao(mapa, false);
}

void CServidorMapaResumo::EfetuaIntegracao(const std::vector<uint64_t>& chaves) {
    if (GetBaseLocal() || chaves.empty())
        return;
    CCFDono<_REG_CF_INTEGRACAO_MAPA_RESUMOPS> pedido;
    pedido.cIntegracaoContabil = pedido.cIntegracaoFiscal = 1;
    DefineLista(pedido, &_REG_CF_INTEGRACAO_MAPA_RESUMOPS::pListaChavesCompostas, chaves);
    CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS> erros;
    GetConexoes()->GeraIntegracaoMapaResumo(&pedido, &erros);
}

HRESULT CServidorMapaResumo::GravaListaSincronizacao(std::span<const Mapa> mapas, std::span<uint8_t> sincronizados) {
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    for (size_t i = 0; i < mapas.size(); ++i) {
        if (EstaIdentificado(mapas[i])) {
            // The caller's record stays as it was sent, on this road as on the host's, which sends it one way.
            Mapa mapa = mapas[i];  // its blocks stay the caller's
            CF_RETORNA_SE_FALHA(AjustaCOOInicial(mapa));
            uint64_t chave = 0;
            CF_RETORNA_SE_FALHA(Grava(0, mapa, &chave));
        }
        sincronizados[i] = 1;
    }
    return S_OK;
}

// A day's operations begin right after the previous reduction, the COO after its own. That is nearly always
// yesterday's, so the search runs backwards. A new round's CRZ 1 follows the round before's 9999; a printer's very first reduction follows none.
HRESULT CServidorMapaResumo::AjustaCOOInicial(Mapa& mapa) {
    const uint32_t anterior = CRZAnterior(mapa.ulCRZ);
    if (anterior == 0)
        return S_OK;
    const _REG_CF_FILTRO_MAPA_RESUMOPS filtro{.ulPonteiroECF = mapa.ulPonteiroECF, .ulCRZ = anterior};
    CCFArqBufferMapaResumo tabela(*this, GetBaseLocal());
    std::vector<uint32_t> dias;
    CF_RETORNA_SE_FALHA(ListaDias(filtro, dias, tabela));

    std::optional<uint32_t> cooAnterior;
    const auto anota = [&](uint64_t, const Reg& reg, auto&) {
        cooAnterior = reg.ulCOOReducaoZ;
        return S_OK;
    };
    for (auto dia = dias.rbegin(); dia != dias.rend() && !cooAnterior; ++dia)
        CF_RETORNA_SE_FALHA(PercorreDia(filtro, *dia, anota, tabela));
    // At or after that reduction's COO as the printer counts, from its last on to 1 too.
    if (cooAnterior && ContadorSegue(ContadorECF::COO, *cooAnterior, mapa.ulCOOInicial))
        mapa.ulCOOInicial = ContadorAdiante(ContadorECF::COO, *cooAnterior, 1);
    return S_OK;
}

HRESULT CServidorMapaResumo::BuscaStatusSincronizacao(std::span<const Mapa> mapas, std::span<uint8_t> sincronizados) {
    std::ranges::fill(sincronizados, 0);
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    CCFArqBufferMapaResumo tabela(*this, GetBaseLocal());
    for (size_t i = 0; i < mapas.size(); ++i) {
        if (!EstaIdentificado(mapas[i])) {
            sincronizados[i] = 1;
            continue;
        }
        uint64_t chave = 0;
        Reg gravado;
        CF_RETORNA_SE_FALHA(BuscaChave(mapas[i], ModoArquivo::Leitura, chave, gravado, tabela));
        sincronizados[i] = gravado.cOrigem;
    }
    return S_OK;
}

HRESULT CServidorMapaResumo::SetIntegracaoBaseServidor(std::span<const Mapa> mapas) {
    CF_RETORNA_SE_FALHA(VerificaNaBaseLocal());
    CCFArqBufferMapaResumo tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_MAPA_RESUMO, "CServidorMapaResumo::SetIntegracaoBaseServidor"));
    for (const Mapa& enviado : mapas) {
        if (!enviado.cIntegradoBaseCentral)
            continue;
        CF_RETORNA_SE_FALHA(AbreChave(enviado.ulChaveCompostaMapaResumo, ModoArquivo::Gravacao, tabela));
        CF_RETORNA_SE_FALHA(tabela.mapas.Altera(CCFChaveComposta::GetPosicao(enviado.ulChaveCompostaMapaResumo),
                                                [](Reg& reg) { reg.cIntegradoBaseCentral = 1; }));
    }
    return tabela.Conclui();
}

HRESULT CServidorMapaResumo::AtualizaStatusIntegracao(std::span<const Status> status) {
    CCFArqBufferMapaResumo tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_MAPA_RESUMO, "CServidorMapaResumo::AtualizaStatusIntegracao"));
    const auto atualiza = [&](const Status& novo) {
        CF_RETORNA_SE_FALHA(AbreChave(novo.ulChaveCompostaMapaResumo, ModoArquivo::Gravacao, tabela));
        return tabela.mapas.Altera(CCFChaveComposta::GetPosicao(novo.ulChaveCompostaMapaResumo),
                                   [&](Reg& reg) { AplicaStatus(novo, reg); });
    };
    HRESULT primeiraFalha = S_OK;
    for (const Status& novo : status) {
        if (const HRESULT hr = atualiza(novo); Succeeded(primeiraFalha))
            primeiraFalha = hr;
    }
    const HRESULT hr = tabela.Conclui();
    return Failed(primeiraFalha) ? primeiraFalha : hr;
}
