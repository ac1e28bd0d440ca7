// The daily-summary service.

#include "data/access/CFAcesso.h"
#include "data/access/CFOperacao.h"
#include "data/access/MsgAcessoDocumentos.h"
#include "data/services/maparesumo/IZQCF_MapaResumo.h"

using S = CServidorMapaResumo;

HRESULT CCFAcesso::BuscaPonteirosMapaResumo(const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro,
                                            CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS>* lista) {
    return Operacao().Chama<&S::BuscaPonteiros>(filtro, lista);
}

HRESULT CCFAcesso::GravaMapaResumo(uint64_t chaveEntrada, const CCFDadosMapaResumo* dados, uint64_t* chaveSaida) {
    return Operacao().Chama<&S::Grava>(chaveEntrada, dados, chaveSaida);
}

HRESULT CCFAcesso::GravaListaMapaResumo(CCFArray<CCFDadosMapaResumo>* lista) {
    return EnviaLista<&S::GravaLista>(Operacao().SoRemota(Msg::GravaListaMapaResumoSoNoServidor), lista);
}

HRESULT CCFAcesso::GravaListaMapaResumoSincronizacao(CCFArray<CCFDadosMapaResumo>* lista) {
    return EnviaLista<&S::GravaListaSincronizacao>(Operacao().SoRemota(Msg::GravaListaMapaResumoSoNoServidor), lista);
}

HRESULT CCFAcesso::BuscaStatusSincronizacao(CCFArray<CCFDadosMapaResumo>* lista) {
    return EnviaLista<&S::BuscaStatusSincronizacao>(Operacao().SoRemota(Msg::BuscaStatusSincronizacaoSoNoServidor),
                                                    lista);
}

HRESULT CCFAcesso::SetIntegracaoBaseServidorMapaResumo(const CCFArray<CCFDadosMapaResumo>* lista) {
    return Operacao().SoLocal(Msg::SetIntegracaoMapaResumoSoNaBaseLocal).Chama<&S::SetIntegracaoBaseServidor>(lista);
}

HRESULT CCFAcesso::BuscaMapaResumo(const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro, CCFArray<CCFDadosMapaResumo>* lista) {
    const uint8_t modo = m_conexaoLocal ? ModoSaida::Acrescenta : ModoSaida::SeHouver;
    return Operacao().Chama<&S::BuscaMapaResumo>(filtro, Saida(lista, modo));
}

HRESULT CCFAcesso::LePonteirosMapaResumo(std::span<const uint64_t> chaves, CCFArray<CCFDadosMapaResumo>* lista,
                                         uint16_t tipoLeitura) {
    return Operacao().Chama<&S::LePonteiros>(chaves, lista, tipoLeitura);
}

HRESULT CCFAcesso::AtualizaStatusIntegracaoMapaResumo(std::span<const _REG_CF_MAPA_RESUMO_STATUS_INTEGRACAOPS> status) {
    return Operacao().SoRemota(Msg::AtualizaStatusMapaResumoSoNoServidor).Chama<&S::AtualizaStatusIntegracao>(status);
}
